/*
 * Provides the scene pieces that the UI tests assemble: a canvas first, rects or images below it,
 * then an event system with its input module. The builders return raw pointers to what they create
 * and leave it to the engine's objects to hold them. HitAt asks the event system directly, while
 * Recorder receives events through the handler interfaces and writes them to a list the test
 * supplies.
 */
#pragma once
// Small UI scenes for the engine/ui tests: overlay canvases with raycasters, images placed
// in screen pixels, an event system, and handlers that record what reached them.
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace uitest {

// Passing a parent puts the canvas below another object. The raycaster goes on the same object as
// the canvas.
inline engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::Transform* parent = nullptr) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  go->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

// The cast is unchecked: the object must have a RectTransform, as those from CreateUiObject do. A
// plain GameObject would be read as the wrong type.
inline engine::RectTransform* Rt(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

// A plain rect anchored at its parent's lower-left corner, centred on `centre`.
inline engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                    engine::Vector2 size) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* rt = Rt(go);
  // With both anchors on one point the size delta is the size itself, and the position counts from
  // that corner. Centre (400, 300) with size (200, 20) covers x 300 to 500 and y 290 to 310.
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return go;
}

// A rect covering its whole parent.
inline engine::GameObject* MakeStretched(const std::string& name, engine::Transform* parent) {
  engine::GameObject* go = engine::CreateUiObject(name, parent);
  auto* rt = Rt(go);
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({1.f, 1.f});
  // With the anchors on opposite corners the size delta is the difference from the parent's size,
  // so zero keeps the rect equal to it when the parent is resized.
  rt->SetSizeDelta({0.f, 0.f});
  rt->SetAnchoredPosition({0.f, 0.f});
  return go;
}

inline engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                engine::Vector2 size) {
  return MakeRect(name, parent, centre, size)->AddComponent<engine::Image>();
}

inline engine::EventSystem* MakeEventSystem(const std::string& name = "EventSystem") {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* es = go->AddComponent<engine::EventSystem>();
  go->AddComponent<engine::StandaloneInputModule>();
  return es;
}

// Gives the topmost object at the point, or null when the raycast finds nothing.
inline engine::GameObject* HitAt(engine::Vector2 p) {
  engine::RaycastResult hit;
  return engine::EventSystem::RaycastTopmost(p, hit) ? hit.gameObject : nullptr;
}

// Records every pointer event as "<kind>:<object>".
class Recorder : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  GM_OBJECT(Recorder, engine::Behaviour)
 public:
  // Not owned. Null turns recording off; otherwise the vector must outlive the events sent to this
  // component.
  std::vector<std::string>* log = nullptr;
  bool destroySelfOnDown = false;
  bool destroySelfOnUp = false;
  // Destroyed at the first enter event, within the handler itself, and then cleared so a later
  // enter does not destroy it again.
  engine::GameObject* destroyNowOnEnter = nullptr;

  void OnPointerEnter(const engine::PointerEventData& d) override {
    Note("enter", d);
    if (destroyNowOnEnter) engine::Object::DestroyImmediate(destroyNowOnEnter);
    destroyNowOnEnter = nullptr;
  }
  void OnPointerExit(const engine::PointerEventData& d) override { Note("exit", d); }
  void OnPointerDown(const engine::PointerEventData& d) override {
    // Noted first, so the log shows the event that led to the destruction.
    Note("down", d);
    if (destroySelfOnDown) engine::Object::Destroy(gameObject());
  }
  void OnPointerUp(const engine::PointerEventData& d) override {
    Note("up", d);
    if (destroySelfOnUp) engine::Object::Destroy(gameObject());
  }
  void OnPointerClick(const engine::PointerEventData& d) override { Note("click", d); }
  void OnBeginDrag(const engine::PointerEventData& d) override { Note("begindrag", d); }
  void OnDrag(const engine::PointerEventData& d) override { Note("drag", d); }
  void OnEndDrag(const engine::PointerEventData& d) override { Note("enddrag", d); }

 private:
  void Note(const char* kind, const engine::PointerEventData& d) {
    // Ids of zero and above add a suffix: pointer 0 pressing "Button" gives "down:Button#0", while
    // a negative id gives "down:Button".
    if (log) log->push_back(std::string(kind) + ":" + name() + (d.pointerId >= 0 ? "#" + std::to_string(d.pointerId) : ""));
  }
};

// Keeps the address of the log, so the vector must be declared where it outlives the recorder's
// use of it.
inline Recorder* Record(engine::GameObject* go, std::vector<std::string>& log) {
  auto* r = go->AddComponent<Recorder>();
  r->log = &log;
  return r;
}

}  // namespace uitest
