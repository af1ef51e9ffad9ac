#pragma once
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace InputUtils {

class Joystick;

// Draws the joystick on a canvas: a ring at its origin and a knob offset by its input, faded
// in on down and out on up.
class JoystickDisplay : public engine::Behaviour {
  GM_OBJECT(JoystickDisplay, engine::Behaviour)
 public:
  static constexpr float FADE_IN_DURATION = 0.1f;
  static constexpr float FADE_OUT_DURATION = 0.25f;

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _border;
  engine::Ref<engine::RectTransform> _stick;
  float _stickLimit = 1.f;  // fraction of the ring's half width
  bool _startsVisible = true;

  bool Visible() const { return _visible; }
  void SetVisible(bool value);
  float Radius() const;
  InputUtils::Joystick* Joystick();
  engine::Vector2 TargetInput() const { return _targetInput; }

  void Start() override;
  void OnDestroy() override;

 private:
  void OnJoystickDown();
  void OnInputChanged(engine::Vector2 input);
  void OnJoystickUp();
  void Show();
  void Hide();
  void StopFade();

  engine::Vector2 _targetInput{0.f};
  bool _visible = false;
  engine::Ref<InputUtils::Joystick> joystick_;
  engine::RoutineHandle fade_;
  engine::EventToken down_ = 0, changed_ = 0, up_ = 0;
};

}  // namespace InputUtils
