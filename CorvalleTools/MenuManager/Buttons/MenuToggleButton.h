#pragma once
#include "CorvalleTools/MenuManager/Buttons/ButtonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace CorvalleTools::Menus {

class AnimationPlayer;

// An on/off button that shows one of two sprites.
class MenuToggleButton : public ButtonBehaviour {
  GM_OBJECT(MenuToggleButton, ButtonBehaviour)
 public:
  engine::Event<bool> Toggled;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Sprite> _spriteOn;
  engine::Ref<engine::Sprite> _spriteOff;
  engine::Ref<AnimationPlayer> _toggleAnimation;
  int _haptic = -1;  // -1 plays nothing
  bool _isOn = false;

  bool IsOn() const { return _isOn; }
  // Without animation or event; the same value changes nothing.
  void SetIsOn(bool value);
  void SetInstantly(bool newValue);
  void Press(bool sendEvent);

  void Awake() override;

 protected:
  void OnClick() override { Flip(true); }

 private:
  void Flip(bool sendEvent);
};

}  // namespace CorvalleTools::Menus
