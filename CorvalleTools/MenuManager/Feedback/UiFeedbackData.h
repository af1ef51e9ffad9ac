#pragma once
#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::Menus {

// One kind of pop-up of the feedback overlay: its template, how far and how it drifts, and
// how long it fades at the end.
class UiFeedbackData : public engine::Asset {
  GM_OBJECT(UiFeedbackData, engine::Asset)
 public:
  engine::Ref<engine::GameObject> Template;  // carries a UiFeedbackObject
  engine::Vector2 Velocity{0.f, 0.f};        // overlay units per second
  engine::AnimationCurve MoveCurve{{engine::Keyframe(0.f, 0.f), engine::Keyframe(1.f, 1.f)}};
  float Duration = 1.f;
  float FadeOutDuration = 0.f;

  bool HasTemplate() const { return static_cast<bool>(Template); }
  bool HasVelocity() const;
  // The two-key default counts as no curve: the pop-up then moves linearly.
  bool HasMoveCurve() const { return MoveCurve.size() > 2; }
  bool HasFadeOut() const { return FadeOutDuration > 0.f; }
};

}  // namespace CorvalleTools::Menus
