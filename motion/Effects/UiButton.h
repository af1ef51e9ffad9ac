#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/haptics/HapticClip.h"
#include "engine/ui/Button.h"
#include "motion/Effects/Scaler.h"

namespace QxTools {

// Feedback on a UI button's click: a scale pop, particles, a haptic clip, then `OnClicked`.
class UiButton : public engine::Behaviour {
  GM_OBJECT(UiButton, engine::Behaviour)
 public:
  engine::Ref<Scaler> _scaler;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::HapticClip> _hapticClip;
  engine::Event<> OnClicked;

  engine::Button* button();
  bool IsInteractable();
  void SetInteractable(bool value);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Clicked();
  engine::Ref<engine::Button> m_button;
  engine::EventToken clickToken_ = 0;
};

}  // namespace QxTools
