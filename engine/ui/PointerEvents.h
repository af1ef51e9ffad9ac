#pragma once
#include "engine/math/Types.h"

namespace engine {

class GameObject;

// What the UI event system knows about one pointer when it notifies a UI object.
struct PointerEventData {
  int pointerId = -1;
  Vector2 position{0.f};       // screen pixels
  Vector2 pressPosition{0.f};  // where the press began
};

// Components implement these to hear the pointer on their object.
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

// Delivery used by the event system: every active and enabled handler on one object, in
// component order. Returns how many handlers were called.
namespace ExecuteEvents {
int PointerDown(GameObject& target, const PointerEventData& data);
int PointerUp(GameObject& target, const PointerEventData& data);
int PointerClick(GameObject& target, const PointerEventData& data);
// The nearest object from `target` up its parents that has a handler of the kind, or none.
GameObject* PointerDownHandlerOf(GameObject& target);
GameObject* PointerClickHandlerOf(GameObject& target);
}  // namespace ExecuteEvents

}  // namespace engine
