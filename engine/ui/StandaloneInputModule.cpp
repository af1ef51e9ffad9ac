#include "engine/ui/StandaloneInputModule.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiModule.h"

namespace engine {

GM_REGISTER(StandaloneInputModule, "StandaloneInputModule") {}

namespace {
bool Under(GameObject* object, GameObject* ancestor) {
  return object && ancestor && object->transform()->IsChildOf(ancestor->transform());
}
}  // namespace

RaycastResult StandaloneInputModule::Pointer::Hit::Get() const {
  RaycastResult r;
  r.gameObject = gameObject.get();
  if (r.gameObject) {
    r.graphic = graphic.get();
    r.canvas = canvas.get();
  }
  r.screenPosition = screenPosition;
  r.interactable = interactable;
  return r;
}

void StandaloneInputModule::OnEnable() {
  // The input layer asks whichever event system runs at the time of the question.
  Input::SetPointerOverUiHook([](int pointerId) {
    const EventSystem* es = EventSystem::current();
    return es && es->IsPointerOverGameObject(pointerId);
  });
}

// Pointers held while disabled start afresh; nothing is told (the objects may be going away).
void StandaloneInputModule::OnDisable() { pointers_.clear(); }

PointerEventData StandaloneInputModule::Data(const Pointer& p) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = p.delta;
  d.pressPosition = p.pressPosition;
  d.dragging = p.dragging;
  d.eligibleForClick = p.eligibleForClick;
  d.clickCount = p.clickCount;
  d.pointerEnter = p.enter.get();
  d.pointerPress = p.press.get();
  d.rawPointerPress = p.rawPress.get();
  d.pointerDrag = p.drag.get();
  d.pointerCurrentRaycast = p.hit.Get();
  d.pointerPressRaycast = p.pressHit.Get();
  return d;
}

void StandaloneInputModule::Process() {
  // Geometry once a frame; every pointer is then tested against it.
  const std::vector<Canvas*> canvases = UiModule::Get().RootCanvasesInDrawOrder();
  for (Canvas* c : canvases) c->drawOrder();
  const auto& touches = Input::touches();
  if (!touches.empty()) {
    // A finger that vanished without ending is released where it was last seen.
    std::vector<int> lost;
    for (auto& [id, p] : pointers_) {
      if (id < 0) continue;
      bool present = false;
      for (const Touch& t : touches) present = present || t.fingerId == id;
      if (!present) lost.push_back(id);
    }
    for (int id : lost) {
      Pointer& p = pointers_[id];
      ProcessPointer(p, p.position, false, true, false, canvases);
      pointers_.erase(id);
    }
    for (const Touch& t : touches) {
      const bool began = t.phase == TouchPhase::Began;
      const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      if (!began && !pointers_.contains(t.fingerId)) continue;  // pressed before this module ran
      Pointer& p = pointers_[t.fingerId];
      p.id = t.fingerId;
      ProcessPointer(p, t.position, began, ended, false, canvases);
      if (ended) pointers_.erase(t.fingerId);
    }
    return;
  }
  // The mouse joins once it has moved or pressed, so a device without one (or a headless
  // run) never hovers the lower-left corner.
  const Vector3 m = Input::mousePosition();
  const Vector2 at(m.x, m.y);
  const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  auto it = pointers_.find(-1);
  if (it == pointers_.end()) {
    if (!down && !up && at == Vector2(0.f)) return;
    it = pointers_.emplace(-1, Pointer{}).first;
  }
  ProcessPointer(it->second, at, down, up, true, canvases);
}

void StandaloneInputModule::ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, bool isMouse,
                                           const std::vector<Canvas*>& canvases) {
  p.delta = p.seen ? position - p.position : Vector2(0.f);
  p.position = position;
  p.seen = true;
  RaycastResult hit;
  EventSystem::RaycastTopmost(position, hit, canvases, false);
  p.hit = {hit.gameObject, hit.graphic, hit.canvas, hit.screenPosition, hit.interactable};
  // Each step asks again for the object hit: a handler of the step before may have
  // destroyed it.
  const Ref<GameObject> target(hit.isValid() && hit.interactable ? hit.gameObject : nullptr);
  const bool leaves = released && !isMouse;
  if (!leaves) Hover(p, target.get());
  if (pressed) Press(p, target.get());
  if (released) Release(p, target.get());
  else Drag(p);
  if (leaves) Hover(p, nullptr);
}

void StandaloneInputModule::Hover(Pointer& p, GameObject* target) {
  GameObject* old = p.hovered.get();
  if (old == target && (old || !p.enter)) return;
  p.hovered = target;
  // When the object left was destroyed, the handler that heard the enter hears the exit.
  const Ref<GameObject> from(old ? old : p.enter.get()), targetRef(target);
  const Ref<GameObject> exit(ExecuteEvents::PointerExitHandlerOf(from.get()));
  const Ref<GameObject> enter(ExecuteEvents::PointerEnterHandlerOf(target));
  // Moving between parts of one handler is neither an exit nor an enter.
  if (exit && !Under(targetRef.get(), exit.get())) {
    p.enter = nullptr;
    ExecuteEvents::PointerExit(*exit.get(), Data(p));
  }
  if (GameObject* e = enter.get(); e && e != p.enter.get() && !Under(from.get(), e)) {
    p.enter = e;
    ExecuteEvents::PointerEnter(*e, Data(p));
  }
}

void StandaloneInputModule::Press(Pointer& p, GameObject* target) {
  p.held = true;
  p.pressPosition = p.position;
  p.eligibleForClick = true;
  p.dragging = false;
  p.pressHit = p.hit;
  p.rawPress = target;
  p.drag = ExecuteEvents::DragHandlerOf(target);
  GameObject* down = ExecuteEvents::PointerDownHandlerOf(target);
  p.clickCount = 1;
  p.press = down ? down : ExecuteEvents::PointerClickHandlerOf(target);
  if (down) ExecuteEvents::PointerDown(*down, Data(p));
}

void StandaloneInputModule::Release(Pointer& p, GameObject* target) {
  const Ref<GameObject> targetRef(target);
  if (GameObject* press = p.press.get()) {
    ExecuteEvents::PointerUp(*press, Data(p));
    // The up handler may have destroyed what it stood on: click only what is still there.
    if (p.eligibleForClick && p.press.get() == press && ExecuteEvents::PointerClickHandlerOf(targetRef.get()) == press)
      ExecuteEvents::PointerClick(*press, Data(p));
  }
  if (GameObject* drag = p.drag.get(); drag && p.dragging) ExecuteEvents::EndDrag(*drag, Data(p));
  p.held = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press = nullptr;
  p.rawPress = nullptr;
  p.drag = nullptr;
}

void StandaloneInputModule::Drag(Pointer& p) {
  GameObject* drag = p.drag.get();
  if (!p.held || !drag || p.delta == Vector2(0.f)) return;
  if (!p.dragging) {
    const EventSystem* es = GetComponent<EventSystem>();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.f;
    const Vector2 moved = p.position - p.pressPosition;
    if (glm::dot(moved, moved) < threshold * threshold) return;
    p.dragging = true;
    ExecuteEvents::BeginDrag(*drag, Data(p));
    if (!p.drag) return;
  }
  if (GameObject* press = p.press.get(); press && press != drag) {
    ExecuteEvents::PointerUp(*press, Data(p));
    p.eligibleForClick = false;
    p.press = nullptr;
  }
  if (GameObject* d = p.drag.get()) ExecuteEvents::Drag(*d, Data(p));
}

}  // namespace engine
