/*
 * Reports how fast the finger moves, as a direction with a curved length. Each held frame replaces
 * the input with that frame's movement, so a resting finger does not keep its earlier swipe. Down
 * resets the input and records the origin, and an up can ease the last value to zero.
 */
#include "_Game/InputUtils/Swipe.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/SerialMath.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"

namespace InputUtils {

GM_REGISTER(Swipe, "InputUtils.Swipe") {
  t.Field("_size", &Swipe::_size);
  t.Field("_useGravity", &Swipe::_useGravity);
  t.Field("_gravityTime", &Swipe::_gravityTime);
  t.Field("_responseCurve", &Swipe::_responseCurve);
}

void Swipe::OnEnable() {
  ScreenWidget::OnEnable();
  Input_ = engine::Vector2(0.f);
  IsOn_ = false;
}

bool Swipe::TapIsOverCollider(const engine::Collider& collider) const {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera there is no ray, which counts as a miss.
  if (!camera) return false;
  engine::RaycastHit hit;
  // The ray goes through the down point, so moving the finger afterwards doesn't change which part
  // of the screen is tested.
  return collider.Raycast(camera->ScreenPointToRay(engine::Vector3(Origin_, 0.f)), hit, engine::Physics::kInfinity);
}

void Swipe::OnDown(const FingerTouch& finger) {
  // The easing routine writes Input_ each frame and would undo the reset below.
  if (easing_) StopRoutine(easing_);
  IsOn_ = true;
  Origin_ = Point_ = finger.current;
  Input_ = engine::Vector2(0.f);
  OnTapDown.Raise();
  OnInputChanged.Raise(Input_);
  SingleActionOnDown.Raise();
  SingleActionOnDown.Clear();
}

void Swipe::OnHeld(const FingerTouch& finger) {
  // Speed over (size x 100 / frame time) is the frame's movement over size x 100 pixels; so
  // measured, a frame of no time or a size of zero gives no input instead of a division by 0.
  const engine::Vector2 d = finger.delta();
  const float scale = _size * SIZE_FACTOR;
  // With _size 200 the scale is 20000 pixels, so moving 200 pixels in a frame evaluates the curve
  // at 0.01.
  const float k = scale > 0.f ? _responseCurve.Evaluate(engine::Mathf::Clamp01(engine::Vec::Magnitude(d) / scale)) : 0.f;
  Input_ = k * engine::Vec::SafeNormalize(d);
  Point_ = finger.current;
  OnInputChanged.Raise(Input_);
}

void Swipe::OnUp(const FingerTouch& finger) {
  IsOn_ = false;
  Point_ = finger.current;
  if (_useGravity) {
    if (easing_) StopRoutine(easing_);
    easing_ = StartRoutine(EaseToZero(Input_, _gravityTime, OnInputChanged));
  }
  OnTapUp.Raise();
  SingleActionOnUp.Raise();
  SingleActionOnUp.Clear();
}


}  // namespace InputUtils
