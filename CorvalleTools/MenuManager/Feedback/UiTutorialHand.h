#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// A pointing hand for tutorials: fades in and out, taps, holds, swipes, moves and follows,
// on unscaled time. Positions are anchored positions from the overlay's bottom-left corner.
class UiTutorialHand : public engine::Behaviour {
  GM_OBJECT(UiTutorialHand, engine::Behaviour)
 public:
  using Callback = std::function<void()>;
  static constexpr float FADE_DURATION = 0.15f;
  static constexpr const char* HOLD = "Hold";
  static constexpr const char* TAP = "Tap";
  static constexpr float DEFAULT_MOVE_TIME = 0.75f;
  static constexpr float DEFAULT_MOVE_SPEED = 1000.f;
  static constexpr float DEFAULT_SMOOTH_TIME = 0.1f;
  static constexpr float DEFAULT_SWIPE_DISTANCE = 300.f;

  engine::Ref<engine::Animator> _animator;
  engine::AnimationCurve _moveCurve{{engine::Keyframe(0.f, 0.f), engine::Keyframe(1.f, 1.f)}};

  bool IsShowing = false;
  bool IsHold = false;
  bool IsLoopingTap = false;
  bool IsFollowing = false;

  // Raised when the hand becomes visible (a show starts) and when it has become hidden
  // (a hide, a swipe's fade-out or an instant hide ends): the overlay counts it by these.
  engine::Event<> Appeared;
  engine::Event<> Vanished;

  void ShowInstantly();
  void Show(Callback onEnd = {});
  void HideInstantly();
  void Hide(Callback onEnd = {});
  void Hold(bool onOff);
  void Tap();
  void LoopTap(float loopDelay, float initialDelay = 0.f);
  void StopLoopTap();
  void SwipeLeft(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = 0.5f, Callback onEnd = {});
  void SwipeRight(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = 0.5f, Callback onEnd = {});
  void Teleport(engine::Vector2 point);
  void MoveTo(engine::Vector2 point, float inTime = DEFAULT_MOVE_TIME, Callback onEnd = {});
  void MoveFromTo(engine::Vector2 from, engine::Vector2 to, float inTime = DEFAULT_MOVE_TIME, Callback onEnd = {});
  void Follow(engine::RectTransform& follow, float speed = DEFAULT_MOVE_SPEED);
  void StopFollow();

  // The stepwise routines, for callers that wait on them.
  engine::Routine Showing(Callback onEnd = {});
  engine::Routine Hiding(Callback onEnd = {});
  engine::Routine Swiping(float direction, float distance, float inTime, Callback onEnd);

  // A show, hide or swipe is under way.
  bool IsFading() const { return showHide_.IsRunning() || swipe_.IsRunning(); }
  engine::Vector2 Position();

 private:
  engine::RectTransform* Rect() { return dynamic_cast<engine::RectTransform*>(transform()); }
  engine::CanvasGroup* Group() { return GetComponent<engine::CanvasGroup>(); }
  void SetAlpha(float alpha);
  void Anchor();
  void ShowWhenHidden();
  void ReleaseHold();
  void Swipe(float direction, float distance, float inTime, Callback onEnd);
  engine::Routine Moving(engine::Vector2 to, float inTime, Callback onEnd);
  engine::Routine Following(engine::Ref<engine::RectTransform> follow, float speed);
  engine::Routine Tapping(float loopDelay, float initialDelay);

  engine::RoutineHandle showHide_, move_, tapLoop_, swipe_;
};

}  // namespace CorvalleTools::Menus
