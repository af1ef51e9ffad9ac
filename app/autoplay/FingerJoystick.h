#pragma once
#include <optional>

#include "engine/math/Types.h"

namespace Autoplay {

// One finger on the floating joystick, driven through the scripted touch input: down at a
// fixed spot away from the UI, then dragged toward the direction to walk, up to stand.
class FingerJoystick {
 public:
  static constexpr int kFinger = 0;

  // Walk along a world direction (its horizontal part); `speed` from 0 to 1 sets the drag.
  void Walk(engine::Vector3 direction, float speed = 1.f);
  // Lifts the finger when it is down.
  void Release();
  bool IsDown() const { return down_.has_value(); }

 private:
  static engine::Vector2 Origin();
  std::optional<engine::Vector2> down_;  // where the finger is now
};

}  // namespace Autoplay
