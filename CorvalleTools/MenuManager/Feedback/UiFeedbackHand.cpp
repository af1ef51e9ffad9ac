/*
 * Drives the overlay's tutorial hand: commands look up the overlay and its hand, turn world,
 * viewport or rect points into overlay positions and pass the work on. Showing and swiping first
 * report the hand as visible, and hiding reports it as gone; one flag stands between these reports
 * and the overlay's added and removed events, so a repeated report raises nothing. Following is
 * indirect: the overlay is given functions that locate the followed object, and the hand chases
 * the overlay's target rect. Actions come as plain calls with a callback or as routines to await.
 */
#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "CorvalleTools/MenuManager/Feedback/UiTutorialHand.h"
#include "engine/object/GameObject.h"

namespace CorvalleTools::Menus {

using HF = UiFeedback::TutorialHandFeedback;

namespace {
// Looked up afresh on each call, never cached. Null stands for a missing overlay as well as a
// missing hand, so callers have one pointer to test.
UiTutorialHand* TheHand() {
  UiFeedback* overlay = UiFeedback::Instance();
  return overlay ? overlay->Hand() : nullptr;
}
}  // namespace

// The flag is set before the event is raised, so a listener that shows the hand again from inside
// the event doesn't cause a second one.
void HF::ReportVisible() {
  if (_handIsShowing) return;
  _handIsShowing = true;
  if (UiFeedback* overlay = UiFeedback::Instance()) overlay->FeedbackAdded.Raise();
}

// Mirror of ReportVisible: without an earlier visible report nothing is raised, so hiding a hand
// that was never shown leaves listeners undisturbed.
void HF::ReportGone() {
  if (!_handIsShowing) return;
  _handIsShowing = false;
  if (UiFeedback* overlay = UiFeedback::Instance()) overlay->FeedbackRemoved.Raise();
}

// This query and the three after it answer false when there is no hand.
bool HF::IsShowing() const {
  UiTutorialHand* hand = TheHand();
  return hand && hand->IsShowing;
}
bool HF::IsBeingHold() const {
  UiTutorialHand* hand = TheHand();
  return hand && hand->IsHold;
}
bool HF::IsLoopingTap() const {
  UiTutorialHand* hand = TheHand();
  return hand && hand->IsLoopingTap;
}
bool HF::IsFollowing() const {
  UiTutorialHand* hand = TheHand();
  return hand && hand->IsFollowing;
}

// The visible report comes before the hand starts, so listeners of FeedbackAdded run ahead of the
// animation and of onEnd. Without a hand neither the report nor the callback happens.
void HF::Show(Callback onEnd) {
  if (UiTutorialHand* hand = TheHand()) {
    ReportVisible();
    hand->Show(std::move(onEnd));
  }
}

void HF::ShowInstantly() {
  if (UiTutorialHand* hand = TheHand()) {
    ReportVisible();
    hand->ShowInstantly();
  }
}

// The hand reports its own end of a hide (Vanished), after the caller's callback.
void HF::Hide(Callback onEnd) {
  if (UiTutorialHand* hand = TheHand()) hand->Hide(std::move(onEnd));
}

// Reports the end directly instead of relying on the hand. The flag absorbs a second report, and
// the call is outside the test so that the flag is cleared even when the hand no longer exists.
void HF::HideInstantly() {
  if (UiTutorialHand* hand = TheHand()) hand->HideInstantly();
  ReportGone();
}

void HF::SwipeLeft(float distance, float inTime, Callback onEnd) {
  if (UiTutorialHand* hand = TheHand()) {
    ReportVisible();
    hand->SwipeLeft(distance, inTime, std::move(onEnd));
  }
}

void HF::SwipeRight(float distance, float inTime, Callback onEnd) {
  if (UiTutorialHand* hand = TheHand()) {
    ReportVisible();
    hand->SwipeRight(distance, inTime, std::move(onEnd));
  }
}

// The overlay may be null here, but it is only dereferenced once TheHand() has returned a hand,
// which implies an overlay. Keep the position argument inside that branch.
void HF::Teleport(engine::Vector3 worldPoint, engine::Camera* fromCamera) {
  UiFeedback* overlay = UiFeedback::Instance();
  if (UiTutorialHand* hand = TheHand())
    hand->Teleport(overlay->GetPosition(worldPoint, fromCamera ? fromCamera : overlay->MainCamera()));
}

void HF::Teleport(engine::Vector2 viewportPoint) {
  if (UiTutorialHand* hand = TheHand()) hand->Teleport(UiFeedback::Instance()->GetPositionFromViewport(viewportPoint));
}

void HF::Teleport(engine::RectTransform& rect) {
  if (UiTutorialHand* hand = TheHand()) hand->Teleport(UiFeedback::Instance()->GetPositionFromRectTransform(rect));
}

// The world point is projected once, when the call is made; a camera that moves during the motion
// doesn't shift the destination. Use Follow for a moving target.
void HF::MoveTo(engine::Vector3 worldPoint, float inTime, Callback onEnd, engine::Camera* fromCamera) {
  UiFeedback* overlay = UiFeedback::Instance();
  if (UiTutorialHand* hand = TheHand())
    hand->MoveTo(overlay->GetPosition(worldPoint, fromCamera ? fromCamera : overlay->MainCamera()), inTime,
                 std::move(onEnd));
}

void HF::MoveTo(engine::Vector2 viewportPoint, float inTime, Callback onEnd) {
  if (UiTutorialHand* hand = TheHand())
    hand->MoveTo(UiFeedback::Instance()->GetPositionFromViewport(viewportPoint), inTime, std::move(onEnd));
}

void HF::MoveTo(engine::RectTransform& rect, float inTime, Callback onEnd) {
  if (UiTutorialHand* hand = TheHand())
    hand->MoveTo(UiFeedback::Instance()->GetPositionFromRectTransform(rect), inTime, std::move(onEnd));
}

void HF::Tap() {
  if (UiTutorialHand* hand = TheHand()) hand->Tap();
}
void HF::Hold(bool onOff) {
  if (UiTutorialHand* hand = TheHand()) hand->Hold(onOff);
}
void HF::LoopTap(float loopDelay, float initialDelay) {
  if (UiTutorialHand* hand = TheHand()) hand->LoopTap(loopDelay, initialDelay);
}
void HF::StopLoopTap() {
  if (UiTutorialHand* hand = TheHand()) hand->StopLoopTap();
}

// The hand can only chase a rect, so a world object is followed through the overlay's own target
// rect, which must exist as well as the hand.
void HF::Follow(engine::Transform& follow, float speed, engine::Camera* worldCamera) {
  UiFeedback* overlay = UiFeedback::Instance();
  UiTutorialHand* hand = TheHand();
  engine::RectTransform* target = overlay ? overlay->_handTargetRect.get() : nullptr;
  if (!hand || !target) return;
  // Refs instead of raw references, because the functions below outlive this call and the followed
  // object may be destroyed meanwhile. The camera is chosen here and stays the same for the whole
  // follow.
  engine::Ref<engine::Transform> followed(&follow);
  engine::Ref<engine::Camera> camera(worldCamera ? worldCamera : overlay->MainCamera());
  // The first function tells whether the followed object still exists, the second where it is. The
  // second dereferences it unchecked, so it may run only after the first has answered true.
  overlay->TrackHandTarget([followed] { return static_cast<bool>(followed); },
                           [followed, camera] {
                             // Fetched again rather than captured, since the overlay could be gone
                             // by the time this runs.
                             UiFeedback* current = UiFeedback::Instance();
                             return current ? current->GetPosition(followed->position(), camera.get())
                                            : engine::Vector2{0.f, 0.f};
                           });
  hand->Follow(*target, speed);
}

// Same scheme for a UI element; no camera is needed because the position comes from the rect
// itself.
void HF::Follow(engine::RectTransform& follow, float speed) {
  UiFeedback* overlay = UiFeedback::Instance();
  UiTutorialHand* hand = TheHand();
  engine::RectTransform* target = overlay ? overlay->_handTargetRect.get() : nullptr;
  if (!hand || !target) return;
  engine::Ref<engine::RectTransform> followed(&follow);
  overlay->TrackHandTarget([followed] { return static_cast<bool>(followed); },
                           [followed] {
                             UiFeedback* current = UiFeedback::Instance();
                             return current ? current->GetPositionFromRectTransform(*followed)
                                            : engine::Vector2{0.f, 0.f};
                           });
  hand->Follow(*target, speed);
}

// Both halves must stop: the hand's chase and the overlay's updating of the target rect.
void HF::StopFollow() {
  if (UiTutorialHand* hand = TheHand()) hand->StopFollow();
  if (UiFeedback* overlay = UiFeedback::Instance()) overlay->StopHandTarget();
}

// A hand already showing ends the routine at once, with no new report and no wait.
engine::Routine HF::Showing() {
  UiTutorialHand* hand = TheHand();
  if (!hand || hand->IsShowing) co_return;
  ReportVisible();
  co_await hand->Showing();
}

// The gone report waits for the hide animation to finish; with no hand it follows immediately.
engine::Routine HF::Hiding() {
  if (UiTutorialHand* hand = TheHand()) co_await hand->Hiding();
  ReportGone();
}

// The direction is the sign passed to Swiping: -1 for left, 1 for right.
engine::Routine HF::SwipingLeft(float distance, float inTime, Callback onEnd) {
  UiTutorialHand* hand = TheHand();
  if (!hand) co_return;
  ReportVisible();
  co_await hand->Swiping(-1.f, distance, inTime, std::move(onEnd));
}

engine::Routine HF::SwipingRight(float distance, float inTime, Callback onEnd) {
  UiTutorialHand* hand = TheHand();
  if (!hand) co_return;
  ReportVisible();
  co_await hand->Swiping(1.f, distance, inTime, std::move(onEnd));
}

// Turns the callback form of MoveTo into something awaitable. The flag is shared because the
// callback and the wait condition each hold a copy, so it stays valid whichever is released last.
engine::Routine HF::WaitMove(engine::Vector2 point, float inTime) {
  UiTutorialHand* hand = TheHand();
  if (!hand) co_return;
  auto arrived = std::make_shared<bool>(false);
  hand->MoveTo(point, inTime, [arrived] { *arrived = true; });
  engine::WaitUntil hasArrived([arrived] { return *arrived; });  // named: see engine::WaitUntil
  co_await hasArrived;
}

// Not a coroutine itself: the position is worked out during the call, and only the resulting point
// goes into WaitMove. The three overloads share this, so a rect passed by reference need not
// outlive the call. Without an overlay the result is an empty routine.
engine::Routine HF::MovingTo(engine::Vector3 worldPoint, float inTime, engine::Camera* fromCamera) {
  UiFeedback* overlay = UiFeedback::Instance();
  if (!overlay) return engine::Routine{};
  return WaitMove(overlay->GetPosition(worldPoint, fromCamera ? fromCamera : overlay->MainCamera()), inTime);
}

engine::Routine HF::MovingTo(engine::Vector2 viewportPoint, float inTime) {
  UiFeedback* overlay = UiFeedback::Instance();
  if (!overlay) return engine::Routine{};
  return WaitMove(overlay->GetPositionFromViewport(viewportPoint), inTime);
}

engine::Routine HF::MovingTo(engine::RectTransform& rect, float inTime) {
  UiFeedback* overlay = UiFeedback::Instance();
  if (!overlay) return engine::Routine{};
  return WaitMove(overlay->GetPositionFromRectTransform(rect), inTime);
}

}  // namespace CorvalleTools::Menus
