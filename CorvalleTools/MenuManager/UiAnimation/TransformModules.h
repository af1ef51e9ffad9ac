#pragma once
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/math/Types.h"

namespace CorvalleTools::Menus {

// Scale = initial + direction × amount × ratio.
class AnimationBounceModule : public AnimationModule {
  GM_OBJECT(AnimationBounceModule, AnimationModule)
 public:
  enum class Direction { Uniform = 0, Horizontal = 1, Vertical = 2, SquashHorizontal = 3, SquashVertical = 4 };
  float amount = 0.1f;
  Direction direction = Direction::Uniform;

  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

// Scale from one value to another, unclamped; either end may be the initial scale.
class AnimationScaleModule : public AnimationModule {
  GM_OBJECT(AnimationScaleModule, AnimationModule)
 public:
  bool _useInitialScaleAsFrom = false;
  engine::Vector3 _fromScale{1.f, 1.f, 1.f};
  bool _useInitialScaleAsTo = true;
  engine::Vector3 _toScale{0.f, 0.f, 0.f};

  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

// A rotation by an angle (degrees, unclamped) about one axis.
class AnimationSpinModule : public AnimationModule {
  GM_OBJECT(AnimationSpinModule, AnimationModule)
 public:
  enum class RotationAxis { X = 0, Y = 1, Z = 2, Custom = 3 };
  bool _useInitialSpinAsFrom = false;
  float _from = 0.f;
  bool _useInitialSpinAsTo = false;
  float _to = 5.f;
  RotationAxis _axis = RotationAxis::Z;
  engine::Vector3 _customAxis{0.f, 0.f, 1.f};

  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

// A figure of eight: two vertical swings per horizontal one.
class AnimationSwerveModule : public AnimationModule {
  GM_OBJECT(AnimationSwerveModule, AnimationModule)
 public:
  float _horizontalAmplitude = 100.f;
  float _verticalAmplitude = 50.f;
  float _initialPhase = 0.f;
  bool _fromInitialPosition = false;

  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

// Slides in to the initial position, or out of it, from one side: by a fixed offset or by
// twice the element's size along that side.
class AnimationTranslateModule : public AnimationModule {
  GM_OBJECT(AnimationTranslateModule, AnimationModule)
 public:
  enum class Direction { Top = 0, Bottom = 1, Right = 2, Left = 3 };
  Direction _direction = Direction::Top;
  AnimationSettings::AnimationDirection _type = AnimationSettings::AnimationDirection::In;
  bool _absolute = false;
  float _offset = 0.f;

  void RestoreToInitialState(AnimationInstance& instance) override;
  void UpdateCallback(AnimationInstance& instance, float ratio) override;
};

}  // namespace CorvalleTools::Menus
