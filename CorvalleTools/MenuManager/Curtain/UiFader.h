/*
 * Declares two animators with matching calls, so the curtain can drive either one in the same way.
 * Each keeps the handle of its latest routine and stops it before starting another, so two runs do
 * not write the same value at once.
 */
#pragma once
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// The curtain's plain colour, faded in and out on unscaled time.
class UiFader : public engine::Behaviour {
  GM_OBJECT(UiFader, engine::Behaviour)
 public:
  engine::Ref<engine::Image> _background;
  // Seconds of unscaled time, so a paused game does not hold the fade; zero or less jumps to the
  // end.
  float _closeDuration = 0.5f;
  float _openDuration = 0.5f;

  // The curve is kept as a pointer and read on each frame, so it must outlive the animation.
  void Close(const engine::AnimationCurve* curve, std::function<void()> onEnd = {});
  // onEnd may run before this returns, when the object is inactive.
  void Open(const engine::AnimationCurve* curve, std::function<void()> onEnd = {});
  // Has no end callback, and a fade it interrupts does not call its own either.
  void CloseInstantly();
  void Setup(engine::Color color, float closeDuration, float openDuration);
  engine::CanvasGroup* Group();

 private:
  engine::Routine Fading(bool closing, const engine::AnimationCurve* curve, std::function<void()> onEnd);
  engine::RoutineHandle fader_;
  engine::Ref<engine::CanvasGroup> group_;
};

// The curtain's covering colour with a sprite-shaped hole that shrinks and grows back.
class UiSizeAnimator : public engine::Behaviour {
  GM_OBJECT(UiSizeAnimator, engine::Behaviour)
 public:
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Image> _spriteImage;
  // Size delta of the fully open hole: closing starts from it and opening grows towards it.
  engine::Vector2 _fullSize{0.f, 0.f};
  float _closeDuration = 0.5f;
  float _openDuration = 0.5f;

  void Close(const engine::AnimationCurve* curve, std::function<void()> onEnd = {});
  // The object is switched off when the animation ends, after onEnd.
  void Open(const engine::AnimationCurve* curve, std::function<void()> onEnd = {});
  void CloseInstantly();
  void Setup(engine::Ref<engine::Sprite> sprite, engine::Color color, float closeDuration, float openDuration);
  engine::RectTransform* Rect();

 private:
  engine::Routine Sizing(bool closing, const engine::AnimationCurve* curve, std::function<void()> onEnd);
  // The run in progress or the last one; a new Close or Open stops it first.
  engine::RoutineHandle player_;
};

}  // namespace CorvalleTools::Menus
