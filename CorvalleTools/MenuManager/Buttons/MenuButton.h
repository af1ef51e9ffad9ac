#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/haptics/HapticPreset.h"
#include "engine/ui/Button.h"

namespace CorvalleTools::Menus {

// A UI button with the screens' common feel: a haptic preset and a particle burst on
// click, then `Clicked`.
class MenuButton : public engine::Behaviour {
  GM_OBJECT(MenuButton, engine::Behaviour)
 public:
  engine::Event<> Clicked;
  // -1 plays nothing.
  int _clickHaptic = static_cast<int>(engine::HapticPreset::LightImpact);
  engine::Ref<engine::ParticleSystem> _particleSystem;

  engine::Button* button();
  bool IsInteractable();
  void SetInteractable(bool value);

  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void OnClick();

 private:
  engine::Ref<engine::Button> button_;
  engine::EventToken clickToken_ = 0;
};

}  // namespace CorvalleTools::Menus
