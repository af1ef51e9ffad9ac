/*
 * Runs a cycle around a rewarded video: OnEnable calls Check, which goes to Ready at once or
 * through Polling. A click leads to Watch, whose outcome reaches Result, and Result calls Check
 * again for the next video. Free mode skips the publisher: it is ready at once and each click
 * succeeds.
 */
#include "CorvalleTools/MenuManager/Buttons/RewardedVideoButton.h"

#include "engine/object/GameObject.h"
#include "engine/services/publisher/PublisherSdk.h"

namespace CorvalleTools::Menus {

GM_REGISTER(RewardedVideoButton, "CorvalleTools.Menus.RewardedVideoButton") {
  t.Field("PlacementName", &RewardedVideoButton::PlacementName);
  t.Field("_readyObject", &RewardedVideoButton::_readyObject);
  t.Field("_fetchingObject", &RewardedVideoButton::_fetchingObject);
  t.Field("_freeObject", &RewardedVideoButton::_freeObject);
  t.Field("_simulateNoInternet", &RewardedVideoButton::_simulateNoInternet);
  t.Field("_simulateFreeRvMode", &RewardedVideoButton::_simulateFreeRvMode);
}

namespace {
// An unassigned object is skipped, so each of the indicators is optional.
void Show(engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void RewardedVideoButton::SetFreeRvMode(bool value) {
  freeRvMode_ = value;
  Show(_freeObject, value);
  if (value) {
    Show(_readyObject, false);
    Show(_fetchingObject, false);
    SetInteractable(true);
  }
}

void RewardedVideoButton::OnEnable() {
  MenuButton::OnEnable();
  // Dropping the old token first keeps a single subscription, so one click asks for one video.
  Clicked.Unsubscribe(clickedToken_);
  clickedToken_ = Clicked.Subscribe([this] { Watch(); });
  // Must come before Check, which reads the mode to choose its path.
  if (_simulateFreeRvMode) SetFreeRvMode(true);
  Check();
}

void RewardedVideoButton::OnDisable() {
  Clicked.Unsubscribe(clickedToken_);
  StopRoutine(checker_);
}

// Starts from the fetching look with the button locked, and stops the previous poll so that two
// never run side by side.
void RewardedVideoButton::Check() {
  Show(_fetchingObject, !freeRvMode_);
  Show(_readyObject, freeRvMode_);
  Show(_freeObject, freeRvMode_);
  SetInteractable(freeRvMode_);
  StopRoutine(checker_);
  if (freeRvMode_) {
    Ready();
    return;
  }
  isReady_ = !_simulateNoInternet && engine::PublisherSdk::Current().IsRewardedVideoAvailable(PlacementName);
  // An inactive button starts no poll; its next OnEnable checks again.
  if (isReady_) Ready();
  else if (isActiveAndEnabled()) checker_ = StartRoutine(Polling());
}

engine::Routine RewardedVideoButton::Polling() {
  // The simulated outage ends in the ready step as soon as it is switched off.
  const bool simulated = _simulateNoInternet;
  for (;;) {
    // The wait comes first because Check has just looked. If the video turns up after 1 s, it is
    // noticed at the second look, about 1.5 s in.
    co_await engine::WaitForSecondsRealtime(CHECK_DELAY);
    if (simulated ? !_simulateNoInternet : engine::PublisherSdk::Current().IsRewardedVideoAvailable(PlacementName)) break;
  }
  Ready();
}

void RewardedVideoButton::Ready() {
  isReady_ = true;
  Show(_readyObject, true);
  Show(_fetchingObject, false);
  Show(_freeObject, freeRvMode_);
  SetInteractable(true);
  // Raised for each pass through here, so listeners hear it again after a watched video if another
  // is available straight away.
  RvBecameReady.Raise();
}

void RewardedVideoButton::Watch() {
  // Locked until Result, so a second click cannot request another video while one is pending.
  SetInteractable(false);
  if (freeRvMode_) {
    Result(true);
    return;
  }
  // A result after a disable still grants the reward; after a destroy it is dropped.
  engine::Ref<RewardedVideoButton> self(this);
  engine::PublisherSdk::Current().Show(PlacementName, [self](bool success) {
    if (RewardedVideoButton* b = self.get()) b->Result(success);
  });
}

void RewardedVideoButton::Result(bool success) {
  SetInteractable(true);
  if (success) RvSuccessed.Raise();
  else RvFailed.Raise();
  // Comes after the events and settles the final look: the button unlocked above is locked again
  // unless a video is available or free mode is on.
  Check();
}

}  // namespace CorvalleTools::Menus
