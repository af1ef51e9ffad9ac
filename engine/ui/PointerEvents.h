#pragma once
#include "engine/math/Types.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// The topmost UI graphic under a screen point.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vector2 screenPosition{0.f};
  // False when a canvas group around the graphic forbids interaction: the hit still
  // blocks what is below, but no pointer event reaches it.
  bool interactable = true;
  bool isValid() const { return gameObject != nullptr; }
};

// What the UI event system knows about one pointer when it notifies a UI object. The
// object pointers hold for the length of the call only.
struct PointerEventData {
  int pointerId = -1;          // finger id, or -1 for the mouse
  Vector2 position{0.f};       // screen pixels
  Vector2 delta{0.f};          // since the previous frame
  Vector2 pressPosition{0.f};  // where the press began
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  GameObject* pointerEnter = nullptr;     // the enter handler the pointer is over
  GameObject* pointerPress = nullptr;     // the handler that took the press
  GameObject* rawPointerPress = nullptr;  // the object hit by the press
  GameObject* pointerDrag = nullptr;      // the drag handler of the press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
};

// Components implement these to hear the pointer on their object.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Delivery used by the event system: every active and enabled handler of the kind on one
// object, in component order; an object or component whose destruction was requested
// hears nothing more. Each returns how many handlers were called.
namespace ExecuteEvents {
int PointerEnter(GameObject& target, const PointerEventData& data);
int PointerExit(GameObject& target, const PointerEventData& data);
int PointerDown(GameObject& target, const PointerEventData& data);
int PointerUp(GameObject& target, const PointerEventData& data);
int PointerClick(GameObject& target, const PointerEventData& data);
int BeginDrag(GameObject& target, const PointerEventData& data);
int Drag(GameObject& target, const PointerEventData& data);
int EndDrag(GameObject& target, const PointerEventData& data);
// The nearest object from `target` up its parents that has a live handler of the kind,
// or none.
GameObject* PointerEnterHandlerOf(GameObject* target);
GameObject* PointerExitHandlerOf(GameObject* target);
GameObject* PointerDownHandlerOf(GameObject* target);
GameObject* PointerUpHandlerOf(GameObject* target);
GameObject* PointerClickHandlerOf(GameObject* target);
GameObject* DragHandlerOf(GameObject* target);
}  // namespace ExecuteEvents

}  // namespace engine
