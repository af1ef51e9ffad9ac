#include "app/autoplay/FingerJoystick.h"

#include <algorithm>
#include <cmath>

#include "_Game/InputUtils/Joystick.h"
#include "_Game/Player/MoveReference.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/Transform.h"
#include "engine/services/Screen.h"

namespace Autoplay {

engine::Vector2 FingerJoystick::Origin() {
  // Low in the middle of the screen, where no button sits.
  return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
}

void FingerJoystick::Walk(engine::Vector3 direction, float speed) {
  auto& input = engine::ScriptedInput::Get();
  if (!down_) {
    // The joystick takes its origin from the first touch; the drag starts on the next frame.
    down_ = Origin();
    input.Touch(kFinger, engine::TouchPhase::Began, *down_);
    return;
  }
  // The screen's axes map to the move reference's right and forward on the ground.
  engine::Vector3 right(1.f, 0.f, 0.f), forward(0.f, 0.f, 1.f);
  if (auto* ref = Gravelmarch::MoveReference::Instance()) {
    right = ref->transform()->right();
    forward = ref->transform()->forward();
  }
  const engine::Vector2 screen(direction.x * right.x + direction.z * right.z,
                               direction.x * forward.x + direction.z * forward.z);
  const float length = std::sqrt(screen.x * screen.x + screen.y * screen.y);
  if (length < 1e-4f) return;
  const auto* joystick = InputUtils::Joystick::Instance();
  const float size = joystick ? joystick->_size : 200.f;
  const engine::Vector2 to = Origin() + screen * (size * std::clamp(speed, 0.f, 1.f) / length);
  if (to == *down_) return;  // a held finger stays where it is
  down_ = to;
  input.Touch(kFinger, engine::TouchPhase::Moved, to);
}

void FingerJoystick::Release() {
  if (!down_) return;
  engine::ScriptedInput::Get().Touch(kFinger, engine::TouchPhase::Ended, *down_);
  down_.reset();
}

}  // namespace Autoplay
