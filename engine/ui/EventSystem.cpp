/*
 * Registers enabled event systems with the UI module and lets the current one run its input module
 * on each update. Pointer queries go through the root canvases from last drawn to first and stop
 * at the first raycaster that reports a hit.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

GM_REGISTER(EventSystem, "EventSystem") { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

EventSystem* EventSystem::current() {
  auto* m = UiModule::Find();
  return m ? m->currentEventSystem() : nullptr;
}

StandaloneInputModule* EventSystem::currentInputModule() const { return GetComponent<StandaloneInputModule>(); }

bool EventSystem::RaycastTopmost(Vector2 screen, RaycastResult& out) {
  return RaycastTopmost(screen, out, UiModule::Get().RootCanvasesInDrawOrder());
}

bool EventSystem::RaycastTopmost(Vector2 screen, RaycastResult& out, const std::vector<Canvas*>& canvases,
                                 bool refreshGeometry) {
  // Cleared up front, so a miss doesn't leave an earlier result behind.
  out = {};
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
    if (raycaster && raycaster->Raycast(screen, out, refreshGeometry)) return true;
  }
  return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  Vector2 at;
  // Any negative id means the mouse. A finger id with no current touch is over nothing.
  if (pointerId < 0) {
    const Vector3 m = Input::mousePosition();
    at = {m.x, m.y};
  } else {
    bool found = false;
    for (const Touch& t : Input::touches())
      if (t.fingerId == pointerId) {
        at = t.position;
        found = true;
      }
    if (!found) return false;
  }
  RaycastResult hit;
  return RaycastTopmost(at, hit);
}

void EventSystem::OnEnable() {
  UiModule::Get().AddEventSystem(*this);
}

void EventSystem::OnDisable() {
  // Find may return null, in which case there is no list to leave.
  if (auto* m = UiModule::Find()) m->RemoveEventSystem(*this);
}

void EventSystem::Update() {
  // Several systems may be enabled at once; without this check each would process the same input.
  if (current() != this) return;
  if (auto* module = currentInputModule(); module && module->isActiveAndEnabled()) module->Process();
}

}  // namespace engine
