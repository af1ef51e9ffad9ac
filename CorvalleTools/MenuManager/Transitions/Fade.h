/*
 * Declares menu transitions that animate the body's alpha, position or scale, or only wait. Each
 * class holds its settings as public fields and has a Play that takes an end callback, while
 * SetToFrom and SetToTo take just the menu. The static coroutines receive their values as
 * arguments instead of reading the component. Animator builds on Wait and overrides nothing but
 * Play.
 */
#pragma once
#include "CorvalleTools/MenuManager/Transition.h"

namespace CorvalleTools::Menus {

// The alpha of the body's canvas group, on unscaled time.
class Fade : public Transition {
  GM_OBJECT(Fade, Transition)
 public:
  float _duration = 0.25f;
  float _fromAlpha = 0.f;
  float _toAlpha = 1.f;
  engine::AnimationCurve _curve;

  void Play(Menu& menu, std::function<void()> onEnd) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  // The group comes as a Ref and can be tested again after a wait. The curve is a raw pointer, so
  // the call copies no curve and the caller's one has to outlive the routine.
  static engine::Routine Fading(engine::Ref<engine::CanvasGroup> group, float duration, float from, float to,
                                const engine::AnimationCurve* curve, std::function<void()> onEnd);
};

// The anchored position of the body, in fractions of its rect size.
class Move : public Transition {
  GM_OBJECT(Move, Transition)
 public:
  float _duration = 0.25f;
  engine::AnimationCurve _curve;
  // On a body 800 units wide, an x of -1 stands for an anchored x of -800.
  engine::Vector2 _from{0.f, 0.f};
  engine::Vector2 _to{0.f, 0.f};

  void Play(Menu& menu, std::function<void()> onEnd) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  static engine::Routine Moving(engine::Ref<engine::RectTransform> area, float duration, engine::Vector2 from,
                                engine::Vector2 to, const engine::AnimationCurve* curve, std::function<void()> onEnd);
};

// The local scale of the body.
class Scale : public Transition {
  GM_OBJECT(Scale, Transition)
 public:
  float _duration = 0.25f;
  engine::AnimationCurve _curve;
  // Both ends start at zero, so a body that should finish at full size needs _to set, for example
  // to (1, 1, 1).
  engine::Vector3 _from{0.f, 0.f, 0.f};
  engine::Vector3 _to{0.f, 0.f, 0.f};

  void Play(Menu& menu, std::function<void()> onEnd) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  static engine::Routine Scaling(engine::Ref<engine::Transform> transform, float duration, engine::Vector3 from,
                                 engine::Vector3 to, const engine::AnimationCurve* curve, std::function<void()> onEnd);
};

// Waits only, on scaled game time.
class Wait : public Transition {
  GM_OBJECT(Wait, Transition)
 public:
  float duration = 0.25f;

  void Play(Menu& menu, std::function<void()> onEnd) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;
  // Waiting touches no body. Animator inherits this answer along with the duration.
  bool NeedsBody() const override { return false; }

  static engine::Routine Waiting(float duration, std::function<void()> onEnd);
};

// Sets one parameter of the first animation controller under the menu, then waits.
class Animator : public Wait {
  GM_OBJECT(Animator, Wait)
 public:
  // Float, Int and Bool each have a value field below; Trigger has none.
  enum class ParameterTypes { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
  ParameterTypes parameterType = ParameterTypes::Trigger;
  std::string parameterName;
  float parameterValueFloat = 0.f;
  int parameterValueInt = 0;
  bool parameterValueBool = true;

  void Play(Menu& menu, std::function<void()> onEnd) override;
};

}  // namespace CorvalleTools::Menus
