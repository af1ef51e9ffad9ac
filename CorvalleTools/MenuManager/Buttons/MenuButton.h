#pragma once
#include "CorvalleTools/MenuManager/Buttons/ButtonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/haptics/HapticPreset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

class AnimationSettings;

// A UI button with the screens' common feel: an animation when enabled, then a looping one
// while shown; on click an animation, a haptic preset and a particle burst, then `Clicked`.
class MenuButton : public ButtonBehaviour {
  GM_OBJECT(MenuButton, ButtonBehaviour)
 public:
  engine::Event<> Clicked;
  engine::Ref<AnimationSettings> _enableAnimation;
  engine::Ref<AnimationSettings> _activeAnimation;
  engine::Ref<AnimationSettings> _clickAnimation;
  // -1 plays nothing.
  int _clickHaptic = static_cast<int>(engine::HapticPreset::LightImpact);
  engine::Ref<engine::ParticleSystem> _particleSystem;

  void OnEnable() override;

 protected:
  void OnClick() override;

 private:
  engine::RectTransform* Rect();
  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace CorvalleTools::Menus
