#pragma once
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "CorvalleTools/MenuManager/Buttons/ButtonBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

class AnimationPlayer;

// An on/off switch: a click flips it, the background takes the state's colour at once and
// the handle slides to the state's place.
class MenuSwitchButton : public ButtonBehaviour {
  GM_OBJECT(MenuSwitchButton, ButtonBehaviour)
 public:
  static constexpr float HANDLE_SPEED = 500.f;  // anchored units per second of unscaled time

  engine::Event<bool> Toggled;
  engine::Ref<engine::RectTransform> _handleRectTransform;
  engine::Vector2 _handlePositions{0.f, 0.f};  // the handle's anchored x when off, when on
  engine::Ref<engine::Image> _backgroundImage;
  engine::Color _offBackgroundColor{1.f, 0.5f, 0.f, 1.f};
  engine::Color _onBackgroundColor{0.f, 0.5f, 0.8f, 1.f};
  engine::Ref<AnimationPlayer> _animationOnToggle;
  int _haptic = -1;  // -1 plays nothing
  bool _isOn = false;

  bool IsOn() const { return _isOn; }
  // Without animation or event; the same value changes nothing.
  void SetIsOn(bool value);
  void SetInstantly(bool newValue);
  void Press(bool sendEvent);

 protected:
  void OnClick() override { Flip(true); }

 private:
  void Flip(bool sendEvent);
  engine::Vector2 Target(bool on) const { return {on ? _handlePositions.y : _handlePositions.x, 0.f}; }
  engine::Routine Slide();
  engine::RoutineHandle _animater;
};

}  // namespace CorvalleTools::Menus
