#pragma once
#include <map>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class EventSystem;
class GameObject;
class Graphic;

// The input module of an event system: turns each finger (or, with no finger down, the
// mouse as pointer -1) into pointer events on the topmost UI graphic under it. Every
// event goes to the nearest object up the hierarchy with a handler of that kind:
//  - enter / exit as the pointer moves over and off a handler;
//  - down on press; up to the object that took the press on release, then click when the
//    release is over the same click handler; a touch that ends also exits;
//  - begin-drag once a press travels the event system's drag threshold, then drag on each
//    move, end-drag on release. A drag taken by another object than the press cancels
//    the click.
// A hit under a canvas group that forbids interaction blocks but delivers nothing.
// Enabling it installs the input layer's pointer-over-UI answer.
class StandaloneInputModule : public Behaviour {
  GM_OBJECT(StandaloneInputModule, Behaviour)
 public:
  // One frame of pointer routing; the event system that runs calls it from its Update.
  void Process();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pointer {
    int id = -1;
    Vector2 position{0.f}, pressPosition{0.f}, delta{0.f};
    bool seen = false, held = false, dragging = false, eligibleForClick = false;
    int clickCount = 0;
    Ref<GameObject> hovered, enter, press, rawPress, drag;
    // Handlers may destroy what was hit: the results are kept as references.
    struct Hit {
      Ref<GameObject> gameObject;
      Ref<Graphic> graphic;
      Ref<Canvas> canvas;
      Vector2 screenPosition{0.f};
      bool interactable = true;
      RaycastResult Get() const;
    } hit, pressHit;
  };
  void ProcessPointer(Pointer& p, Vector2 position, bool pressed, bool released, bool isMouse,
                      const std::vector<Canvas*>& canvases);
  void Hover(Pointer& p, GameObject* target);
  void Press(Pointer& p, GameObject* target);
  void Release(Pointer& p, GameObject* target);
  void Drag(Pointer& p);
  PointerEventData Data(const Pointer& p) const;

  std::map<int, Pointer> pointers_;
};

}  // namespace engine
