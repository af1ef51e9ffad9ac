/*
 * Drives the frame and the lifecycle of objects and behaviours. Step advances the clock, then runs
 * starts, fixed steps, modules, updates, routines, rendering, destruction and scene work in a
 * fixed order. EnableBehaviour and DisableBehaviour decide which callback lists a behaviour sits
 * in, and activation, deactivation and destruction go through them. Callbacks may destroy or
 * disable other objects, so batches are held as Refs and checked again before each use.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Engine* current = nullptr;

// A function-local static exists from its first use, so hooks can be registered during static
// initialization in any order.
std::vector<std::function<void()>>& TeardownHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

std::string DefaultAssetsRoot() {
  // The environment variable wins over the compiled-in path; an empty one counts as unset.
  if (const char* env = std::getenv("GRAVELMARCH_ASSETS_DIR"); env && *env) return env;
#ifdef GRAVELMARCH_ASSETS_DIR
  return GRAVELMARCH_ASSETS_DIR;
#else
  return "assets";
#endif
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = current;
  // Set before the subsystems are built, so code run by their constructors already finds this
  // engine through Current().
  current = this;
  clock_.fixedDeltaTime = SecondsToTicks(config_.fixedDeltaTime);
  routines_ = std::make_unique<RoutineScheduler>(clock_);
  scenes_ = std::make_unique<SceneManager>(*this);
  assets_ = std::make_unique<AssetDatabase>(*this, config_.assetsRoot.empty() ? DefaultAssetsRoot() : config_.assetsRoot);
}

Engine::~Engine() {
  // Teardown runs OnDestroy and similar callbacks, which reach the engine through the static
  // facades, so this one must be current even if another was.
  current = this;
  routines_->StopAll();
  scenes_->DestroyAll();
  // Catches routines that callbacks started while the scenes were being destroyed.
  routines_->StopAll();
  objects_.clear();
  modules_.clear();
  assets_.reset();
  scenes_.reset();
  routines_.reset();
  auto hooks = std::move(TeardownHooks());
  // The list is emptied before the hooks run, so a hook that registers another leaves it for the
  // next teardown.
  TeardownHooks().clear();
  for (auto& h : hooks) h();
  current = previous_;
}

Engine* Engine::Current() { return current; }

// Numbers are shared by all engines in the process, so one engine's module index can have null
// gaps.
std::size_t Engine::NextModuleTypeId() {
  static std::size_t next = 0;
  return next++;
}

Engine& Engine::Get() {
  if (!current) {
    Debug::LogError("No engine is running");
    std::abort();
  }
  return *current;
}

void Engine::AtTeardown(std::function<void()> reset) { TeardownHooks().push_back(std::move(reset)); }

BehaviourList::Key Engine::KeyOf(const Behaviour& b) { return {b.executionOrder(), b.creationIndex()}; }

// ---------------------------------------------------------------- frame

void Engine::Step(double dt) {
  Ticks d = std::max<Ticks>(0, SecondsToTicks(dt));
  clock_.frameCount++;
  clock_.unscaledDeltaTime = d;
  clock_.unscaledTime += d;
  clock_.realtimeSinceStartup += d;
  // The cap applies before scaling, and only to scaled time. A 1 s frame at timeScale 0.5 gives
  // min(1'000'000, 333'333) * 0.5, rounded to 166'667 ticks, while unscaledTime still moves by the
  // full 1'000'000.
  Ticks scaled = static_cast<Ticks>(std::llround(static_cast<double>(std::min(d, clock_.maximumDeltaTime)) * clock_.timeScale));
  clock_.deltaTime = scaled;
  clock_.time += scaled;

  // Behaviours enabled since the last frame get Start before their first FixedUpdate.
  RunPendingStarts();
  // Fixed steps catch up with scaled time; none run while time is stopped.
  while (clock_.fixedDeltaTime > 0 && clock_.fixedTime + clock_.fixedDeltaTime <= clock_.time) FixedStep();

  ForEachModule([](EngineModule& m) { m.SampleInput(); });
  ForEachModule([dt = TicksToSeconds(clock_.deltaTime)](EngineModule& m) { m.PreUpdate(dt); });
  // A second pass, for behaviours enabled by the fixed steps or modules just run, so that Start
  // comes before their first Update.
  RunPendingStarts();
  update_.ForEach([](Behaviour* b) { Guard(*b, "Update", [b] { b->Update(); }); });
  routines_->RunFrameWaits();
  lateUpdate_.ForEach([](Behaviour* b) { Guard(*b, "LateUpdate", [b] { b->LateUpdate(); }); });
  ForEachModule([](EngineModule& m) { m.PreRender(); });
  ForEachModule([](EngineModule& m) { m.Render(); });
  routines_->RunEndOfFrameWaits();
  // Queued objects stay alive through rendering and the end-of-frame routines, and are freed here.
  ProcessDestroys();
  scenes_->Process();
}

// Time left over carries to the next frame. With 50 ms frames and 20 ms steps, the first frame
// runs steps ending at 20 and 40 ms, and the second those ending at 60, 80 and 100 ms.
void Engine::FixedStep() {
  clock_.fixedTime += clock_.fixedDeltaTime;
  clock_.fixedStepCount++;
  // While this is set, delays and scaled waits count from fixedTime, since clock_.time already
  // stands at the whole frame's value.
  clock_.inFixedStep = true;
  fixedUpdate_.ForEach([](Behaviour* b) { Guard(*b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
  ForEachModule([dt = TicksToSeconds(clock_.fixedDeltaTime)](EngineModule& m) { m.FixedStep(dt); });
  routines_->RunFixedStepWaits();
  clock_.inFixedStep = false;
}

void Engine::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunFor(double seconds, double dt) {
  const Ticks end = clock_.unscaledTime + SecondsToTicks(seconds);
  while (clock_.unscaledTime < end) Step(dt);
}

// ---------------------------------------------------------------- lifecycle

void Engine::List(Behaviour& b) {
  // The bits in listed_ record which lists hold the behaviour, so listing it twice adds nothing
  // and Unlist knows where to look.
  const auto flags = b.GetType().callbacks;
  const auto key = KeyOf(b);
  if ((flags & kHasFixedUpdate) && !(b.listed_ & kHasFixedUpdate)) fixedUpdate_.Add(&b, key);
  if ((flags & kHasUpdate) && !(b.listed_ & kHasUpdate)) update_.Add(&b, key);
  if ((flags & kHasLateUpdate) && !(b.listed_ & kHasLateUpdate)) lateUpdate_.Add(&b, key);
  b.listed_ = static_cast<std::uint8_t>(flags & (kHasFixedUpdate | kHasUpdate | kHasLateUpdate));
}

void Engine::Unlist(Behaviour& b) {
  const auto key = KeyOf(b);
  if (b.listed_ & kHasFixedUpdate) fixedUpdate_.Remove(&b, key);
  if (b.listed_ & kHasUpdate) update_.Remove(&b, key);
  if (b.listed_ & kHasLateUpdate) lateUpdate_.Remove(&b, key);
  b.listed_ = 0;
  // Before Start has run, a behaviour waits in pendingStart_ rather than in the callback lists.
  if (!b.started_) pendingStart_.Remove(&b, key);
}

// The flag is set before the callback, so a repeated call does nothing and a disable from within
// OnEnable is noticed. A first enable queues the behaviour for Start; later ones list it directly.
void Engine::EnableBehaviour(Behaviour& b) {
  if (b.enabledCalled_) return;
  b.enabledCalled_ = true;
  Guard(b, "OnEnable", [&b] { b.OnEnable(); });
  if (!b.enabledCalled_) return;  // disabled again from its own OnEnable
  if (!b.started_) pendingStart_.Add(&b, KeyOf(b));
  else List(b);
}

// Unlisting comes before OnDisable, so the current walk already skips the behaviour. Routines stop
// last, which also ends any that OnDisable started.
void Engine::DisableBehaviour(Behaviour& b) {
  if (!b.enabledCalled_) return;
  b.enabledCalled_ = false;
  Unlist(b);
  Guard(b, "OnDisable", [&b] { b.OnDisable(); });
  b.StopAllRoutines();
}

void Engine::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  // Works on a snapshot: a behaviour first enabled by one of these Start calls waits for the next
  // pass.
  std::vector<Ref<Behaviour>> batch;
  for (Behaviour* b : pendingStart_.Snapshot()) batch.emplace_back(b);
  for (auto& ref : batch) {
    Behaviour* b = ref.get();
    if (!b || b->started_ || !b->enabledCalled_) continue;
    pendingStart_.Remove(b, KeyOf(*b));
    b->started_ = true;
    Guard(*b, "Start", [b] { b->Start(); });
    // Start may have destroyed or disabled its own behaviour; then it must not be listed.
    if ((b = ref.get()) && b->enabledCalled_) List(*b);
  }
}

void Engine::OnComponentAdded(Component& c) {
  GameObject* go = c.gameObject();
  // On an inactive object the component stays unawoken until ActivateTrees reaches it.
  if (!go->activeInHierarchy_) return;
  c.awoken_ = true;
  auto* b = ComponentCast<Behaviour>(&c);
  if (!b) return;
  Ref<Behaviour> ref(b);
  Guard(*b, "Awake", [b] { b->Awake(); });
  if (ref && b->enabled_ && go->activeInHierarchy_) EnableBehaviour(*b);
}

// Marks the whole tree active before any callback runs, so Awake sees the final flags. A branch
// that is already active is skipped with all its children.
void Engine::CollectActivation(GameObject& go, bool parentActive, std::vector<Component*>& out) {
  const bool active = parentActive && go.activeSelf_;
  if (!active || go.activeInHierarchy_) return;
  go.activeInHierarchy_ = true;
  for (auto& c : go.components_) out.push_back(c.get());
  for (Transform* child : go.transform_->children_) CollectActivation(*child->gameObject(), true, out);
}

// A root has no parent to ask, so it counts as active only in a scene that is loaded and not
// staging.
static bool ParentActive(const GameObject& go) {
  Transform* p = go.transform()->parent();
  if (p) return p->gameObject()->activeInHierarchy();
  const Scene* s = go.scene();
  return s && s->isLoaded() && !s->isStaging();
}

void Engine::ActivateTrees(const std::vector<GameObject*>& roots) {
  std::vector<Component*> batch;
  for (GameObject* root : roots) CollectActivation(*root, ParentActive(*root), batch);
  if (batch.empty()) return;
  // Order holds across all the trees in the batch: a component of order -10 on the last root wakes
  // before one of order 0 on the first.
  std::stable_sort(batch.begin(), batch.end(), [](Component* a, Component* b) {
    const int oa = a->GetType().executionOrder, ob = b->GetType().executionOrder;
    if (oa != ob) return oa < ob;
    return a->creationIndex() < b->creationIndex();
  });
  std::vector<Ref<Component>> refs(batch.begin(), batch.end());
  for (auto& ref : refs) {
    Component* c = ref.get();
    // An earlier callback in this batch may have destroyed the component or deactivated its
    // object.
    if (!c || !c->gameObject()->activeInHierarchy_) continue;
    auto* b = ComponentCast<Behaviour>(c);
    if (!c->awoken_) {
      c->awoken_ = true;
      if (b) Guard(*b, "Awake", [b] { b->Awake(); });
    }
    // OnEnable follows directly after the component's own Awake, so it can run before components
    // later in the batch have woken. A component that woke earlier only gets this part.
    if (b && (c = ref.get()) && b->enabled_ && b->gameObject()->activeInHierarchy_) EnableBehaviour(*b);
  }
}

// Clears the flags of the whole tree before any OnDisable runs, and collects only behaviours that
// are currently enabled.
void Engine::CollectDeactivation(GameObject& go, std::vector<Behaviour*>& out) {
  if (!go.activeInHierarchy_) return;
  go.activeInHierarchy_ = false;
  for (auto& c : go.components_)
    if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->enabledCalled_) out.push_back(b);
  for (Transform* child : go.transform_->children_) CollectDeactivation(*child->gameObject(), out);
}

void Engine::DeactivateTree(GameObject& root) {
  std::vector<Behaviour*> batch;
  CollectDeactivation(root, batch);
  std::vector<Ref<Behaviour>> refs(batch.begin(), batch.end());
  for (auto& ref : refs)
    if (Behaviour* b = ref.get()) DisableBehaviour(*b);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::NewGameObject(std::string name, Scene& scene, Transform* parent, const TypeInfo* transformType) {
  auto owned = std::make_unique<GameObject>();
  GameObject* go = owned.get();
  go->SetName(std::move(name));
  // A parent's scene takes precedence over the `scene` argument.
  go->scene_ = parent ? parent->gameObject()->scene_ : &scene;
  // Remembers the position in objects_, so freeing needs no search.
  go->storeIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (transformType) go->AddComponent(*transformType);
  else go->AddComponent<Transform>();
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    go->scene_->roots_.push_back(go->transform_);
  }
  go->transform_->MarkHierarchyChanged();
  // Comes last because ParentActive reads the links made above.
  ActivateTrees({go});
  return go;
}

void Engine::Destroy(Object* object, double delay) {
  if (!object) return;
  if (delay > 0) {
    timedDestroys_.push_back({Ref<Object>(object), ScaledNow() + SecondsToTicks(delay)});
    return;
  }
  // Further requests for the same object are dropped, so it is queued once.
  if (object->destroyRequested_) return;
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) DestroyGameObjectNow(*go);
  else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(*c);
  else assets_->Remove(object);
}

void Engine::ProcessDestroys() {
  if (!timedDestroys_.empty()) {
    const Ticks now = clock_.time;
    std::vector<TimedDestroy> keep;
    for (auto& t : timedDestroys_) {
      if (!t.object) continue;
      // With no delay left this moves the object to destroyQueue_, which is drained below in the
      // same call.
      if (t.at <= now) Destroy(t.object.get(), 0);
      else keep.push_back(t);
    }
    timedDestroys_.swap(keep);
  }
  // Repeats because OnDestroy may queue more objects; taking the queue out first keeps those
  // additions from disturbing the loop.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue)
      if (Object* o = ref.get()) DestroyImmediate(o);
  }
}

// Goes in phases over the whole tree: OnDisable for all, then OnDestroy for those that have woken,
// then freeing. The destroying_ marks make a nested call on any object of the tree return at once.
void Engine::DestroyGameObjectNow(GameObject& go) {
  if (go.destroying_) return;
  Ref<GameObject> self(&go);
  std::vector<GameObject*> tree;
  go.ForEachInTree([&](GameObject& g) { tree.push_back(&g); });
  for (GameObject* g : tree) g->destroying_ = true;
  if (go.activeInHierarchy_) DeactivateTree(go);
  for (GameObject* g : tree)
    for (auto& c : g->components_)
      if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->awoken_) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
  if (!self) return;
  go.transform_->DetachFromParent();
  // Children first, so no freed object is ever reached through its parent.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) FreeGameObject(**it);
}

void Engine::FreeGameObject(GameObject& go) {
  for (auto& c : go.components_)
    if (auto* b = ComponentCast<Behaviour>(c.get())) {
      b->StopAllRoutines();
      Unlist(*b);
    }
  const std::size_t i = go.storeIndex_;
  if (i >= objects_.size() || objects_[i].get() != &go) return;
  std::unique_ptr<GameObject> doomed = std::move(objects_[i]);
  // The last object fills the gap. Freeing A from [A, B, C] leaves [C, B], with C's storeIndex_
  // now 0.
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->storeIndex_ = i;
  }
  objects_.pop_back();
  // Destructors run only after the table is consistent again.
  doomed.reset();
}

void Engine::DestroyComponentNow(Component& c) {
  if (ComponentCast<Transform>(&c)) {
    Debug::LogError("Can't destroy Transform component of '" + c.name() + "'. Destroy the game object instead.");
    return;
  }
  GameObject* go = c.gameObject();
  if (auto* b = ComponentCast<Behaviour>(&c)) {
    Ref<Behaviour> ref(b);
    DisableBehaviour(*b);
    if (ref && b->awoken_) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
    if (!ref) return;
    // Clears up after OnDestroy, which may have started routines or enabled the behaviour again.
    b->StopAllRoutines();
    Unlist(*b);
  }
  go->RemoveComponent(&c);
}

// ---------------------------------------------------------------- application

std::vector<Ref<Behaviour>> Engine::Behaviours(bool activeOnly) const {
  std::vector<Ref<Behaviour>> out;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->awoken_ && (!activeOnly || b->isActiveAndEnabled()))
        out.emplace_back(b);
  return out;
}

// Disabled behaviours are told too, as long as they have woken. quitting_ stops a callback that
// calls Quit from starting over, and quitRequested_ turns true only after all callbacks have run.
void Engine::Quit() {
  if (quitting_) return;
  quitting_ = true;
  for (auto& r : Behaviours(false))
    if (Behaviour* b = r.get()) Guard(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  quitRequested_ = true;
}

void Engine::SendApplicationPause(bool paused) {
  for (auto& r : Behaviours(true))
    if (Behaviour* b = r.get()) Guard(*b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  for (auto& r : Behaviours(true))
    if (Behaviour* b = r.get()) Guard(*b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
}

}  // namespace engine

namespace engine {
// Does nothing when no engine is current.
void Object::Destroy(Object* object, float delay) {
  if (Engine* e = Engine::Current()) e->Destroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
  if (Engine* e = Engine::Current()) e->DestroyImmediate(object);
}
}  // namespace engine
