#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/haptics/HapticPreset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

class AnimationSettings;

// A UI button with the screens' common feel: an animation when enabled, then a looping one
// while shown; on click an animation, a haptic preset and a particle burst, then `Clicked`.
class MenuButton : public engine::Behaviour {
  GM_OBJECT(MenuButton, engine::Behaviour)
 public:
  engine::Event<> Clicked;
  engine::Ref<AnimationSettings> _enableAnimation;
  engine::Ref<AnimationSettings> _activeAnimation;
  engine::Ref<AnimationSettings> _clickAnimation;
  // -1 plays nothing.
  int _clickHaptic = static_cast<int>(engine::HapticPreset::LightImpact);
  engine::Ref<engine::ParticleSystem> _particleSystem;

  engine::Button* button();
  bool IsInteractable();
  void SetInteractable(bool value);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  virtual void OnClick();

 private:
  engine::RectTransform* Rect();
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::RectTransform> rect_;
  engine::EventToken clickToken_ = 0;
};

}  // namespace CorvalleTools::Menus
