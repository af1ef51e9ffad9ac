/*
 * Maps the finger's pixel position to -1..1 on each axis, with the screen centre at zero. Down and
 * held both go through Read before raising the change event, so listeners get the current value.
 * An up leaves the last input in place.
 */
#include "_Game/InputUtils/ScreenControl.h"

#include "engine/math/Mathf.h"
#include "engine/services/Screen.h"

namespace InputUtils {

GM_REGISTER(ScreenControl, "InputUtils.ScreenControl") {}

float ScreenControl::ScreenWidth() { return static_cast<float>(engine::Screen::width()); }
float ScreenControl::ScreenHeight() { return static_cast<float>(engine::Screen::height()); }

void ScreenControl::OnEnable() {
  ScreenWidget::OnEnable();
  IsOn_ = false;
}

void ScreenControl::Read(engine::Vector2 p) {
  const float w = ScreenWidth(), h = ScreenHeight();
  // On a screen 1000 wide, x = 250 gives -1 + 0.5 = -0.5. A dimension of zero gives 0 and avoids
  // the division.
  Input_ = engine::Vector2(w > 0.f ? engine::Mathf::Clamp(-1.f + 2.f * p.x / w, -1.f, 1.f) : 0.f,
                           h > 0.f ? engine::Mathf::Clamp(-1.f + 2.f * p.y / h, -1.f, 1.f) : 0.f);
}

void ScreenControl::OnDown(const FingerTouch& finger) {
  Read(finger.current);
  IsOn_ = true;
  OnInputChanged.Raise(Input_);
  OnTapDown.Raise();
  SingleActionOnDown.Raise();
  SingleActionOnDown.Clear();
}

void ScreenControl::OnHeld(const FingerTouch& finger) {
  Read(finger.current);
  OnInputChanged.Raise(Input_);
}

void ScreenControl::OnUp(const FingerTouch&) {
  IsOn_ = false;
  OnTapUp.Raise();
  SingleActionOnUp.Raise();
  SingleActionOnUp.Clear();
}

}  // namespace InputUtils
