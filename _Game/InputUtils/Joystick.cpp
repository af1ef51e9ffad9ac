/*
 * Turns one finger's touch into a 2D input and raises events as it changes. A down fixes the
 * origin and switches the joystick on, each held frame recomputes the input from the drag, and a
 * release optionally starts a routine that eases the input to zero. Normal ups and forced releases
 * meet in Release, with IsOn_ and _wasForcedUp deciding which calls still count. The level flow
 * reaches the live instance through an adapter registered during static initialization.
 */
#include "_Game/InputUtils/Joystick.h"

#include "_Game/InputUtils/JoystickDisplay.h"
#include "core/TeardownInstance.h"
#include "engine/object/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/reflect/SerialMath.h"
#include "engine/runtime/Time.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Seam.h"

namespace InputUtils {

GM_REGISTER(Joystick, "InputUtils.Joystick") {
  t.Field("_size", &Joystick::_size);
  t.Field("_ignoreOnUi", &Joystick::_ignoreOnUi);
  t.Field("_useGravity", &Joystick::_useGravity);
  t.Field("_gravityTime", &Joystick::_gravityTime);
  t.Field("_responseCurve", &Joystick::_responseCurve);
}

namespace {
using Live = CorvalleTools::Core::TeardownInstance<Joystick>;

// The level flow stops touches over UI from moving the live joystick once play runs.
class LevelFlowJoystick final : public CorvalleFramework::LevelFlow::Joystick {
 public:
  void SetIgnoreOnUi(bool ignore) override {
    if (InputUtils::Joystick* j = InputUtils::Joystick::Instance()) j->SetIgnoreOnUi(ignore);
  }
};
LevelFlowJoystick levelFlowJoystick;
[[maybe_unused]] const auto provided = CorvalleFramework::Seam::Provide<CorvalleFramework::LevelFlow::Joystick>(
    CorvalleFramework::LevelFlow::Names::Joystick, [] {
      // Yields null while no joystick is live. The adapter itself holds no joystick and looks up
      // the instance on each call.
      return Joystick::Exists() ? static_cast<CorvalleFramework::LevelFlow::Joystick*>(&levelFlowJoystick) : nullptr;
    });
}  // namespace

Joystick* Joystick::Instance() { return Live::Get(); }

JoystickDisplay* Joystick::Display() {
  if (!display_) display_ = GetComponentInChildren<JoystickDisplay>(true);
  return display_.get();
}

void Joystick::Awake() { Live::Set(this); }

void Joystick::OnEnable() {
  BaseTouchInput::OnEnable();
  Input_ = engine::Vector2(0.f);
  IsOn_ = false;
}

void Joystick::OnDown(const FingerTouch& finger) {
  _wasForcedUp = false;
  if (!(finger.isOverUI && _ignoreOnUi)) {
    // An ease left from the last release would keep overwriting Input_ during the new touch.
    if (gravity_) StopRoutine(gravity_);
    IsOn_ = true;
    Origin_ = finger.current;
    JoystickDown.Raise();
    InputChanged.Raise(Input_);
  }
  SingleActionOnDown.Raise();
  SingleActionOnDown.Clear();
}

void Joystick::OnHeld(const FingerTouch& finger) {
  if (_wasForcedUp || !IsOn_) return;
  const engine::Vector2 v = finger.current - finger.start;
  // A drag size of zero (or less) has no scale to measure against: no input.
  if (_size > 0.f) {
    // With _size 200, a 100 pixel drag to the right evaluates the curve at 0.5, and the result
    // becomes the length of a rightward vector. Drags past _size count as 1.
    const float k = _responseCurve.Evaluate(engine::Mathf::Clamp01(engine::Vec::Magnitude(v) / _size));
    Input_ = k * engine::Vec::SafeNormalize(v);
  } else {
    Input_ = engine::Vector2(0.f);
  }
  InputChanged.Raise(Input_);
}

void Joystick::OnUp(const FingerTouch&) {
  // ForceUp has already released this touch, so the finger's real up must not raise the up events
  // again.
  if (_wasForcedUp) return;
  IsOn_ = false;
  Release();
}

void Joystick::ForceUp() {
  // Losing focus and pausing may both arrive for one touch; the second finds the joystick off and
  // does nothing.
  if (!IsOn_) return;
  _wasForcedUp = true;
  IsOn_ = false;
  Release();
}

void Joystick::OnCancel(const FingerTouch&) { ForceUp(); }
void Joystick::OnApplicationFocus(bool focused) {
  if (!focused) ForceUp();
}
void Joystick::OnApplicationPause(bool paused) {
  if (paused) ForceUp();
}

void Joystick::Release() {
  if (_useGravity) {
    if (gravity_) StopRoutine(gravity_);
    gravity_ = StartRoutine(Graviting());
  }
  JoystickUp.Raise();
  SingleActionOnUp.Raise();
  SingleActionOnUp.Clear();
}

engine::Routine Joystick::Graviting() {
  const float start = engine::Time::time();
  const engine::Vector2 from = Input_;
  // A _gravityTime of zero skips the loop, so the division is never reached. With 0.25, k is 0.4
  // after 0.1 seconds and 60% of the starting input remains.
  while (engine::Time::time() < start + _gravityTime) {
    const float k = engine::Mathf::Clamp01((engine::Time::time() - start) / _gravityTime);
    Input_ = engine::Vec::Lerp(from, engine::Vector2(0.f), k);
    InputChanged.Raise(Input_);
    co_await engine::NextFrame{};
  }
  Input_ = engine::Vector2(0.f);
  InputChanged.Raise(Input_);
}

}  // namespace InputUtils
