#pragma once
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace CorvalleTools::Menus {

// The colour of the element's graphic: between two colours, or along a gradient.
class AnimationColorModule : public AnimationModule {
  GM_OBJECT(AnimationColorModule, AnimationModule)
 public:
  enum class ColorMode { Linear = 0, Gradient = 1 };
  ColorMode _mode = ColorMode::Linear;
  engine::Gradient _gradient;
  bool _useInitialColorAsFrom = false;
  engine::Color _from{0.f, 0.f, 0.f, 1.f};
  bool _useInitialColorAsTo = true;
  engine::Color _to{1.f, 1.f, 1.f, 1.f};

  void AddToInstance(AnimationInstance& instance) override;
  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

// The alpha of the element's canvas group, or of its graphic's colour.
class AnimationFadeModule : public AnimationModule {
  GM_OBJECT(AnimationFadeModule, AnimationModule)
 public:
  enum class FadeTarget { Group = 0, Graphic = 1 };
  FadeTarget _type = FadeTarget::Group;
  bool _useInitialAlphaAsFrom = false;
  float _from = 0.f;
  bool _useInitialAlphaAsTo = true;
  float _to = 0.f;

  void AddToInstance(AnimationInstance& instance) override;
  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

// Reveals the text character by character (or hides it, reversed).
class AnimationTextAppearModule : public AnimationModule {
  GM_OBJECT(AnimationTextAppearModule, AnimationModule)
 public:
  bool _reversed = false;

  void AddToInstance(AnimationInstance& instance) override;
  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

}  // namespace CorvalleTools::Menus
