/*
 * Declares two transitions that pair a fade with a move or a scale. Each keeps its settings in one
 * nested record, which Play, SetToFrom and SetToTo share and the static coroutine reads through a
 * pointer while it runs. TotalDuration tells that coroutine when the later track is over.
 */
#pragma once
#include "CorvalleTools/MenuManager/Transition.h"

namespace CorvalleTools::Menus {

// Delayed alpha and position tracks.
class MoveAndFade : public Transition {
  GM_OBJECT(MoveAndFade, Transition)
 public:
  struct MoveFadeProperties {
    GM_RECORD(MoveFadeProperties, engine::NoBase)
   public:
    float FromAlpha = 0.f, ToAlpha = 1.f, FadeDelay = 0.f, FadeDuration = 0.25f;
    engine::AnimationCurve FadeCurve;
    float MoveDelay = 0.f, MoveDuration = 0.25f;
    engine::AnimationCurve MoveCurve;
    // Not raw anchored positions: both go through OfRect with the body's area before they are
    // written.
    engine::Vector2 FromPosition{0.f, 0.f}, ToPosition{0.f, 0.f};
    float TotalDuration() const;
  };
  MoveFadeProperties _moveFadeProperties;

  void Play(Menu& menu, std::function<void()> onEnd) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  static engine::Routine MoveAndFading(engine::Ref<Body> body, const MoveFadeProperties* p, std::function<void()> onEnd);
};

// Delayed alpha and scale tracks.
class Pop : public Transition {
  GM_OBJECT(Pop, Transition)
 public:
  struct PopProperties {
    GM_RECORD(PopProperties, engine::NoBase)
   public:
    float FromAlpha = 0.f, ToAlpha = 1.f, FadeDelay = 0.f, FadeDuration = 0.25f;
    engine::AnimationCurve FadeCurve;
    float ScaleDelay = 0.f, ScaleDuration = 0.25f;
    engine::AnimationCurve ScaleCurve;
    // The defaults grow the body from nothing to full size, in step with the fade, as both tracks
    // last 0.25 seconds without delay.
    engine::Vector3 FromScale{0.f, 0.f, 0.f}, ToScale{1.f, 1.f, 1.f};
    float TotalDuration() const;
  };
  PopProperties _popProperties;

  void Play(Menu& menu, std::function<void()> onEnd) override;
  void SetToFrom(Menu& menu) override;
  void SetToTo(Menu& menu) override;

  // The body is a Ref that is tested again after each wait; `p` is a plain pointer without such a
  // test.
  static engine::Routine Poping(engine::Ref<Body> body, const PopProperties* p, std::function<void()> onEnd);
};

}  // namespace CorvalleTools::Menus
