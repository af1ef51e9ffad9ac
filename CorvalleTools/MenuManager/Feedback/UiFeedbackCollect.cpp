/*
 * Launches streams of icons between UI elements, world points and moving objects. The public
 * overloads reduce their arguments to an icon count and two End values and pass them to Start,
 * which picks the data and camera and plays the Spawning routine. That routine turns each end into
 * a transform on the overlay, launches icons at intervals, waits for the last one to land and then
 * calls onEnd. World ends are represented by pooled placeholders, which go back to the pool
 * however the routine finishes.
 */
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/Feedback/UiCollectObject.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "CorvalleTools/MenuManager/Utils/UiPool.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

using CF = UiFeedback::CollectFeedback;

namespace {

// The caller's data takes precedence over the overlay's default. The result is null when neither
// is available, so callers have to check it.
const UiCollectData* DataOr(const UiCollectData* data) {
  if (data) return data;
  UiFeedback* overlay = UiFeedback::Instance();
  return overlay ? overlay->_defautCollectData.get() : nullptr;
}

UiPool* OverlayPool() {
  UiFeedback* overlay = UiFeedback::Instance();
  return overlay ? overlay->Pool() : nullptr;
}

// The overlay points a flight made, back to the pool when it ends, however it ends.
struct Placeholders {
  std::vector<engine::Ref<engine::GameObject>> made;
  void Return() {
    // The destructor can also run while the engine is shutting down, when there may be no current
    // engine; the pool is then left alone.
    UiPool* pool = engine::Engine::Current() ? OverlayPool() : nullptr;
    for (auto& ref : made)
      if (engine::GameObject* go = ref.get(); go && pool) pool->Remove(*go);
    // Emptying the list makes a second Return harmless, as happens when the destructor follows the
    // explicit call in Spawning.
    made.clear();
  }
  ~Placeholders() { Return(); }
};

// Puts an overlay point on the overlay position of a world point.
void Place(engine::Transform& point, engine::Vector3 world, engine::Camera* camera) {
  UiFeedback* overlay = UiFeedback::Instance();
  auto* rt = dynamic_cast<engine::RectTransform*>(&point);
  if (!overlay || !rt) return;
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  rt->SetAnchoredPosition(overlay->GetPosition(world, camera));
}

// The UI element itself, or a new placeholder on the world point or object.
engine::Transform* Resolve(const CF::End& end, Placeholders& placeholders, engine::Camera* camera) {
  // A UI end is used directly, so icons follow it if it moves and no placeholder is taken from the
  // pool.
  if (end.ui) return end.ui.get();
  UiFeedback* overlay = UiFeedback::Instance();
  engine::RectTransform* templ = overlay ? overlay->_pointPlaceholder.get() : nullptr;
  UiPool* pool = OverlayPool();
  if (!templ || !pool) {
    engine::Debug::LogError("UiFeedback has no point placeholder for a collect flight from or to the world!");
    return nullptr;
  }
  engine::GameObject* point = pool->Create(*templ->gameObject());
  // Recorded as soon as it is created, so the point is returned even if the other end cannot be
  // resolved.
  placeholders.made.emplace_back(point);
  Place(*point->transform(), end.moving ? end.moving->position() : end.world, camera);
  return point->transform();
}

// Does nothing for UI ends and fixed points. If the moving object is gone, its placeholder stays
// where it was last put.
void Follow(const CF::End& end, engine::Transform* point, engine::Camera* camera) {
  if (end.moving && point) Place(*point, end.moving->position(), camera);
}

void SpawnOne(UiFeedback& overlay, const UiCollectData& data, const CF::Options& options, engine::Transform& from,
              engine::Transform& to) {
  UiPool* pool = overlay.Pool();
  if (!pool) return;
  engine::GameObject* object = pool->Create(*data.Template());
  auto* icon = object->GetComponent<UiCollectObject>();
  if (!icon) {
    pool->Remove(*object);
    return;
  }
  if (options.overrideSprite) icon->SetOverrideSprite(options.overrideSprite);
  // The position must be set before MoveTo, because the flight takes the icon's position as its
  // starting point.
  object->transform()->SetPosition(from.position());
  // Assigned on every launch, since RemoveCollectObject clears it when an icon goes back to the
  // pool.
  icon->MoveEnd = options.onEachObjectMoveEnd;
  icon->MoveTo(to, data, [](UiCollectObject& o) {
    if (UiFeedback* current = UiFeedback::Instance()) current->RemoveCollectObject(o);
  }, overlay.Size());
  overlay.AddObject(*object);
}

// Arguments are taken by value because the routine outlives the call that started it. Data and
// camera are held as Refs, which can be tested after a wait.
engine::Routine Spawning(int count, CF::End fromEnd, CF::End toEnd, CF::Options options, engine::Ref<UiCollectData> data,
                         engine::Ref<engine::Camera> camera) {
  Placeholders placeholders;
  const bool moving = fromEnd.moving || toEnd.moving;
  engine::Transform *from = nullptr, *to = nullptr;
  // Fixed ends are resolved before the initial delay, so a world point is projected as the camera
  // sees it at the start. Flights with a moving end wait until after the delay, so that the
  // placeholders begin where the objects are by then.
  if (!moving) {
    from = Resolve(fromEnd, placeholders, camera.get());
    to = Resolve(toEnd, placeholders, camera.get());
  }
  // Nothing to launch: the flight ends without calling onEnd. This also keeps the count below from
  // being a zero divisor.
  if (count <= 0) co_return;
  if (data->InitialDelay() > 0.f) co_await engine::WaitForSecondsRealtime(data->InitialDelay());
  if (moving) {
    from = Resolve(fromEnd, placeholders, camera.get());
    to = Resolve(toEnd, placeholders, camera.get());
  }
  // Spreads the launches over the spawn time: 0.5 s for 10 icons is one every 0.05 s. The wait
  // also follows the last icon, so the loop takes about the full spawn time.
  const float delay = data->SpawnDuration() / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    UiFeedback* overlay = UiFeedback::Instance();
    // An end that could not be resolved stops the flight here, as does the loss of the overlay or
    // the data; onEnd is not called.
    if (!overlay || !data || !from || !to) co_return;
    Follow(fromEnd, from, camera.get());
    Follow(toEnd, to, camera.get());
    SpawnOne(*overlay, *data, options, *from, *to);
    // With a spawn time of zero, icons leave one per frame instead of all at once.
    if (delay > 0.f) co_await engine::WaitForSecondsRealtime(delay);
    else co_await engine::NextFrame();
  }
  if (!data) co_return;
  if (moving) {
    // The last icons are still in the air and read their target's position every frame, so the
    // placeholders must keep following for one more flight time.
    for (float elapsed = 0.f; elapsed < data->Duration(); elapsed += engine::Time::unscaledDeltaTime()) {
      Follow(fromEnd, from, camera.get());
      Follow(toEnd, to, camera.get());
      co_await engine::NextFrame();
      if (!data) co_return;
    }
  } else {
    co_await engine::WaitForSecondsRealtime(data->Duration());
  }
  // Points go back before the callback runs, so a flight started from onEnd can already reuse
  // them.
  placeholders.Return();
  if (options.onEnd) options.onEnd();
}

}  // namespace

// Missing data gives a count of 0; Start looks up the same data and gives up as well.
int CF::CountOf(float currency, const UiCollectData* collectData) {
  const UiCollectData* data = DataOr(collectData);
  return data ? data->GetObjectsCount(currency) : 0;
}

void CF::Start(int count, End from, End to, Options options) {
  UiFeedback* overlay = UiFeedback::Instance();
  const UiCollectData* data = DataOr(options.collectData);
  if (!overlay || !data) return;
  // Checked once here because SpawnOne dereferences the template for every icon.
  if (!data->Template()) {
    engine::Debug::LogError("Collect data " + data->name() + " has no icon template!");
    return;
  }
  overlay->transform()->SetAsLastSibling();
  // Only world points need a camera.
  const bool world = !from.ui || !to.ui;
  // A camera given in the options takes precedence. Between two UI elements it may stay null,
  // which saves the search for a main camera.
  engine::Ref<engine::Camera> camera(options.fromCamera || !world ? options.fromCamera : overlay->MainCamera());
  AnimationService::Play(Spawning(count, std::move(from), std::move(to), std::move(options),
                              engine::Ref<UiCollectData>(const_cast<UiCollectData*>(data)), camera));
}

// The float overloads convert the currency to an int count, which selects the int overload of the
// same name. The options may be moved from before CountOf reads collectData, as argument order is
// not fixed, but moving a raw pointer merely copies it, so the value is still there.
void CF::Play(float currency, engine::RectTransform& fromUi, engine::RectTransform& toUi, Options options) {
  Play(CountOf(currency, options.collectData), fromUi, toUi, std::move(options));
}
void CF::Play(int amount, engine::RectTransform& fromUi, engine::RectTransform& toUi, Options options) {
  // Each End sets a single member: Resolve tests ui first, then moving, and otherwise uses the
  // fixed world point.
  Start(amount, End{.ui = &fromUi}, End{.ui = &toUi}, std::move(options));
}
void CF::PlayFromWorld(float currency, engine::Vector3 worldPoint, engine::RectTransform& toUi, Options options) {
  PlayFromWorld(CountOf(currency, options.collectData), worldPoint, toUi, std::move(options));
}
void CF::PlayFromWorld(int amount, engine::Vector3 worldPoint, engine::RectTransform& toUi, Options options) {
  Start(amount, End{.world = worldPoint}, End{.ui = &toUi}, std::move(options));
}
void CF::PlayToWorld(float currency, engine::RectTransform& fromUi, engine::Vector3 worldPoint, Options options) {
  PlayToWorld(CountOf(currency, options.collectData), fromUi, worldPoint, std::move(options));
}
void CF::PlayToWorld(int amount, engine::RectTransform& fromUi, engine::Vector3 worldPoint, Options options) {
  Start(amount, End{.ui = &fromUi}, End{.world = worldPoint}, std::move(options));
}
void CF::PlayFromTransform(float currency, engine::Transform& fromTransform, engine::RectTransform& toUi,
                           Options options) {
  PlayFromTransform(CountOf(currency, options.collectData), fromTransform, toUi, std::move(options));
}
void CF::PlayFromTransform(int amount, engine::Transform& fromTransform, engine::RectTransform& toUi, Options options) {
  // The transform itself is passed on, not its position now, so the placeholder can follow it
  // during the flight.
  Start(amount, End{.moving = &fromTransform}, End{.ui = &toUi}, std::move(options));
}
void CF::PlayToTransform(float currency, engine::RectTransform& fromUi, engine::Transform& toTransform,
                         Options options) {
  PlayToTransform(CountOf(currency, options.collectData), fromUi, toTransform, std::move(options));
}
void CF::PlayToTransform(int amount, engine::RectTransform& fromUi, engine::Transform& toTransform, Options options) {
  Start(amount, End{.ui = &fromUi}, End{.moving = &toTransform}, std::move(options));
}
void CF::PlayBetweenTransforms(float currency, engine::Transform& fromTransform, engine::Transform& toTransform,
                               Options options) {
  PlayBetweenTransforms(CountOf(currency, options.collectData), fromTransform, toTransform, std::move(options));
}
void CF::PlayBetweenTransforms(int amount, engine::Transform& fromTransform, engine::Transform& toTransform,
                               Options options) {
  Start(amount, End{.moving = &fromTransform}, End{.moving = &toTransform}, std::move(options));
}

// The answer comes from the pool's own record for the template; no flag is kept here about earlier
// Prewarm calls.
bool CF::WasPrewarmed(const UiCollectData* collectData) const {
  const UiCollectData* data = DataOr(collectData);
  UiPool* pool = OverlayPool();
  return pool && data && data->Template() && pool->PoolExists(*data->Template());
}

void CF::Prewarm(const UiCollectData* collectData) {
  const UiCollectData* data = DataOr(collectData);
  UiPool* pool = OverlayPool();
  // A prewarm count of zero or less leaves the pool untouched.
  if (pool && data && data->Template() && data->PrewarmObjectsCount() > 0)
    pool->PrewarmPool(*data->Template(), data->PrewarmObjectsCount());
}

}  // namespace CorvalleTools::Menus
