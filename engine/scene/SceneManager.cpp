/*
 * Owns the scenes and moves objects between them, with queued loads and unloads handled one at a
 * time by Process. A queued load reads its file, builds its trees in the staging scene over one or
 * more calls, waits for permission and then goes through Activate, which the immediate LoadScene
 * also uses. Three scenes exist from the start: staging for objects that must not run, a
 * persistent one, and a placeholder that is active until a real scene arrives. Callers follow a
 * queued request through the AsyncOperation they share with it.
 */
#include "engine/scene/SceneManager.h"

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

// Objects built per frame by an asynchronous load.
constexpr int kBuildBudget = 64;

// One request. stage tracks a queued load: 0 reads the file, 1 builds, 2 waits for
// allowSceneActivation. buildIndex stays -1 for a path outside the build list.
struct SceneManager::Pending {
  enum class Kind { Load, Unload } kind;
  std::shared_ptr<AsyncOperation> op;
  std::string path;
  int buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Additive;
  Scene* target = nullptr;
  std::unique_ptr<SceneBuilder> builder;
  int stage = 0;
};

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (Transform* t : roots_) out.push_back(t->gameObject());
  return out;
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  staging_ = &CreateScene("[Staging]");
  staging_->staging_ = true;
  staging_->isLoaded_ = false;
  persistent_ = &CreateScene("DontDestroyOnLoad");
  active_ = placeholder_ = &CreateScene("Untitled");
}

// Defined here because destroying the queue needs the complete Pending type.
SceneManager::~SceneManager() = default;

Scene& SceneManager::CreateScene(std::string name) {
  auto s = std::make_unique<Scene>();
  s->handle_ = nextHandle_++;
  s->name_ = std::move(name);
  s->isLoaded_ = true;
  Scene& ref = *s;
  scenes_.push_back(std::move(s));
  return ref;
}

bool SceneManager::LoadBuildList(const std::string& file) {
  try {
    Json j = engine_.assets().ReadJson(file);
    ReadContext ctx;
    ctx.file = engine_.assets().FullPath(file);
    auto it = j.find("scenes");
    if (it == j.end() || !it->is_array()) ctx.Fail("an object with a list \"scenes\"");
    std::vector<std::string> list;
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_string()) {
        ReadContext::Scope s(ctx, "scenes/" + std::to_string(i));
        ctx.Fail("a scene path");
      }
      list.push_back((*it)[i].get<std::string>());
    }
    // Replaced only after every entry has passed, so a bad file leaves the earlier list in use.
    buildList_ = std::move(list);
    return true;
  } catch (const DataError& e) {
    Debug::LogError(e.what());
    return false;
  }
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.isLoaded_ || &scene == persistent_ || scene.staging_) return false;
  Scene* old = active_;
  active_ = &scene;
  if (old != &scene) activeSceneChanged.Raise(*old, scene);
  return true;
}

// The start-up placeholder counts as loaded; the persistent and staging scenes are left out. The
// result is a separate list, so callers may remove scenes while walking it.
std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->isLoaded_ && s.get() != persistent_ && !s->staging_) out.push_back(s.get());
  return out;
}

Scene* SceneManager::GetSceneAt(int index) const {
  auto all = loadedScenes();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (auto* s : loadedScenes())
    if (s->buildIndex_ == buildIndex) return s;
  return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (auto* s : loadedScenes())
    if (s->name_ == name) return s;
  return nullptr;
}

std::string SceneManager::ResolvePath(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) return {};
  return buildList_[static_cast<std::size_t>(buildIndex)];
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  std::string path = ResolvePath(buildIndex);
  auto op = std::make_shared<AsyncOperation>();
  if (path.empty()) {
    // The operation is returned already done and is never queued, so completed isn't raised for
    // it; the caller finds the failure in its state.
    op->error_ = "Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it is not in the build list";
    Debug::LogError(op->error_);
    op->isDone_ = true;
    return op;
  }
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Load;
  p->op = op;
  p->path = path;
  p->buildIndex = buildIndex;
  p->mode = mode;
  pending_.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& path, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Load;
  p->op = op;
  p->path = path;
  // For a path listed twice the last index wins: in the list a, b, a the path a gets 2.
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == path) p->buildIndex = static_cast<int>(i);
  p->mode = mode;
  pending_.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Unload;
  p->op = op;
  // The scene may be gone by the time the request is processed, so Process looks for the pointer
  // in scenes_ before using it.
  p->target = &scene;
  pending_.push_back(std::move(p));
  return op;
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  std::string path = ResolvePath(buildIndex);
  if (path.empty()) throw DataError("build.json", "/scenes/" + std::to_string(buildIndex), "a scene at this build index");
  Scene& s = LoadScene(path, mode);
  s.buildIndex_ = buildIndex;
  return s;
}

Scene& SceneManager::LoadScene(const std::string& path, LoadSceneMode mode) {
  Pending p;
  p.kind = Pending::Kind::Load;
  p.op = std::make_shared<AsyncOperation>();
  p.path = path;
  p.mode = mode;
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == path) p.buildIndex = static_cast<int>(i);
  Json doc = engine_.assets().ReadJson(path);
  ReadContext ctx;
  ctx.file = engine_.assets().FullPath(path);
  if (!doc.is_object() || !doc.contains("objects")) ctx.Fail("a scene object with a list \"objects\"");
  p.builder = std::make_unique<SceneBuilder>(engine_, std::move(doc["objects"]), ctx.file, "objects");
  // Building finishes before Activate touches the loaded scenes, so a bad file throws and leaves
  // them as they were.
  while (!p.builder->Step(1 << 20)) {}
  Activate(p);
  return *p.op->scene_;
}

void SceneManager::Activate(Pending& p) {
  // Unloading the last scene puts a fresh placeholder in active_, which the check below then
  // replaces with the new scene.
  if (p.mode == LoadSceneMode::Single)
    for (Scene* s : loadedScenes()) UnloadScene(*s);
  std::string name = std::filesystem::path(p.path).stem().string();
  Scene& scene = CreateScene(name);
  scene.path_ = p.path;
  scene.buildIndex_ = p.buildIndex;
  auto roots = p.builder->TakeRoots();
  p.builder.reset();
  for (GameObject* go : roots) {
    go->transform()->DetachFromParent();
    go->ForEachInTree([&](GameObject& g) { g.scene_ = &scene; });
    scene.roots_.push_back(go->transform());
  }
  // The start-up placeholder gives way to the first real scene unless something was put in it.
  const bool replacePlaceholder = placeholder_ && placeholder_ == active_ && placeholder_->roots_.empty();
  // Done before ActivateTrees so that objects waking up see the new scene as the active one. The
  // old placeholder must outlast this call, because activeSceneChanged passes it to listeners.
  if (p.mode == LoadSceneMode::Single || replacePlaceholder) SetActiveScene(scene);
  if (replacePlaceholder) {
    RemoveScene(*placeholder_);
    placeholder_ = nullptr;
  }
  engine_.ActivateTrees(roots);
  p.op->scene_ = &scene;
  p.op->progress_ = 1.f;
  p.op->isDone_ = true;
  sceneLoaded.Raise(scene, p.mode);
  p.op->completed.Raise(*p.op);
}

void SceneManager::UnloadScene(Scene& scene) {
  if (&scene == persistent_ || scene.staging_) return;
  // The list is a copy, because destroying a root changes the scene's own.
  for (GameObject* go : scene.GetRootGameObjects()) engine_.DestroyImmediate(go);
  // Cleared first so that loadedScenes no longer offers this scene as the next active one.
  scene.isLoaded_ = false;
  if (active_ == &scene) {
    auto rest = loadedScenes();
    active_ = rest.empty() ? (placeholder_ = &CreateScene("Untitled")) : rest.front();
  }
  // Raised while the Scene object still exists; RemoveScene frees it, and references to it end
  // there.
  sceneUnloaded.Raise(scene);
  RemoveScene(scene);
}

void SceneManager::RemoveScene(Scene& scene) {
  if (placeholder_ == &scene) placeholder_ = nullptr;
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

// Moves the whole tree from its root down, because only roots can change scenes.
void SceneManager::DontDestroyOnLoad(GameObject& go) {
  Transform* root = go.transform()->root();
  MoveGameObjectToScene(*root->gameObject(), *persistent_);
}

void SceneManager::MoveGameObjectToScene(GameObject& go, Scene& scene) {
  if (go.transform()->parent()) {
    Debug::LogError("Only root objects can move to another scene");
    return;
  }
  if (go.scene_ == &scene) return;
  // Taken before the move, to compare the old state with the new scene. A tree leaving staging is
  // activated, an active one entering it is deactivated, and an active one moved between two live
  // scenes gets neither call.
  const bool wasActive = go.activeInHierarchy();
  go.transform()->DetachFromParent();
  go.ForEachInTree([&](GameObject& g) { g.scene_ = &scene; });
  scene.roots_.push_back(go.transform());
  const bool live = scene.isLoaded_ && !scene.staging_;
  if (!wasActive && live) engine_.ActivateTrees({&go});
  else if (wasActive && !live) engine_.DeactivateTree(go);
}

// Works on the front request only, so later ones wait, even behind a load held back by
// allowSceneActivation.
void SceneManager::Process() {
  if (pending_.empty()) return;
  Pending& p = *pending_.front();
  // Copies op before the erase, which destroys p. The event comes last, so a listener finds the
  // request already off the queue.
  auto finishFailed = [&](const std::string& error) {
    Debug::LogError(error);
    p.op->error_ = error;
    p.op->isDone_ = true;
    auto op = p.op;
    pending_.erase(pending_.begin());
    op->completed.Raise(*op);
  };
  if (p.kind == Pending::Kind::Unload) {
    auto owned = std::move(pending_.front());
    pending_.erase(pending_.begin());
    bool exists = false;
    for (auto& s : scenes_) exists |= s.get() == owned->target;
    auto op = owned->op;
    if (exists) UnloadScene(*owned->target);
    op->progress_ = 1.f;
    op->isDone_ = true;
    op->completed.Raise(*op);
    return;
  }
  try {
    switch (p.stage) {
      case 0: {
        Json doc = engine_.assets().ReadJson(p.path);
        ReadContext ctx;
        ctx.file = engine_.assets().FullPath(p.path);
        if (!doc.is_object() || !doc.contains("objects")) ctx.Fail("a scene object with a list \"objects\"");
        p.builder = std::make_unique<SceneBuilder>(engine_, std::move(doc["objects"]), ctx.file, "objects");
        p.op->progress_ = 0.05f;
        p.stage = 1;
        break;
      }
      case 1:
        if (p.builder->Step(kBuildBudget)) p.stage = 2;
        // Building covers 0.05 to 0.9: with 100 objects the first call does 64 of 200 units,
        // giving 0.05 + 0.85 * 0.32 = 0.322.
        p.op->progress_ = 0.05f + 0.85f * p.builder->progress();
        if (p.stage == 2) p.op->progress_ = 0.9f;
        break;
      default:
        if (p.op->allowSceneActivation) {
          // Owned locally while Activate runs, since its listeners and waking objects may change
          // the queue.
          auto owned = std::move(pending_.front());
          pending_.erase(pending_.begin());
          Activate(*owned);
        }
        break;
    }
  } catch (const DataError& e) {
    finishFailed(e.what());
  }
}

void SceneManager::DestroyAll() {
  // Dropped first: builders still at work destroy their half-built trees in their destructors.
  pending_.clear();
  for (Scene* s : loadedScenes())
    for (GameObject* go : s->GetRootGameObjects()) engine_.DestroyImmediate(go);
  for (GameObject* go : persistent_->GetRootGameObjects()) engine_.DestroyImmediate(go);
  for (GameObject* go : staging_->GetRootGameObjects()) engine_.DestroyImmediate(go);
}

}  // namespace engine
