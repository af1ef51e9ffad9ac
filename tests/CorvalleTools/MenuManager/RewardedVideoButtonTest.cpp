/*
 * Drives a rewarded video button against a fake publisher, covering readiness polling, a simulated
 * outage and results that arrive late. RvWorld installs the publisher, builds the button and
 * counts its success and failure events. A click leads the button to call Show, which parks the
 * result callback in pending. The test then moves that callback out and calls it itself, so it
 * decides when the result arrives relative to a disable or a destroy.
 */
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Buttons/RewardedVideoButton.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/publisher/PublisherSdk.h"
#include "engine/ui/PointerEvents.h"

namespace {

using CorvalleTools::Menus::RewardedVideoButton;

// A publisher whose video availability the test sets and whose result it delivers.
struct FakePublisher : engine::PublisherSdk {
  bool available = false;
  // Holds the callback of the latest Show call; it is empty until a click has really reached the
  // publisher, which the tests assert before using it.
  std::function<void(bool)> pending;
  struct Level : engine::PublisherLevel {
    int number() const override { return 0; }
    void ProgressionStart() override {}
    void ProgressionComplete() override {}
    void ProgressionFailed() override {}
  } level;
  engine::PublisherLevel& GetLevel(int) override { return level; }
  bool IsRewardedVideoAvailable(const std::string&) override { return available; }
  void Show(const std::string&, std::function<void(bool)> onResult) override { pending = std::move(onResult); }
};

struct RvWorld {
  engine::Engine eng;
  FakePublisher* publisher = nullptr;
  RewardedVideoButton* button = nullptr;
  int successes = 0, failures = 0;
  RvWorld() {
    auto p = std::make_unique<FakePublisher>();
    // Taken before ownership moves into Install, because p can't be used to reach the publisher
    // afterwards.
    publisher = p.get();
    engine::PublisherSdk::Install(std::move(p));
    engine::GameObject* go = engine::GameObject::Create("Rv");
    // Kept inactive while it is built, so the haptic setting and both subscriptions are in place
    // before the button is first enabled.
    go->SetActive(false);
    go->AddComponent<engine::Button>();
    button = go->AddComponent<RewardedVideoButton>();
    button->_clickHaptic = -1;
    button->RvSuccessed.Subscribe([this] { ++successes; });
    button->RvFailed.Subscribe([this] { ++failures; });
    go->SetActive(true);
  }
  void Click() { engine::ExecuteEvents::PointerClick(*button->gameObject(), {}); }
};

TEST(RewardedVideoButtonTest, PollsOnRealTimeUntilReadyAndAResultAfterADisableStillGrants) {
  RvWorld w;
  EXPECT_FALSE(w.button->IsReady());
  EXPECT_FALSE(w.button->IsInteractable());
  engine::Time::SetTimeScale(0.f);  // polling reads real time
  w.publisher->available = true;
  w.eng.RunFor(0.8);
  EXPECT_TRUE(w.button->IsReady());
  EXPECT_TRUE(w.button->IsInteractable());

  w.Click();
  EXPECT_FALSE(w.button->IsInteractable());
  ASSERT_TRUE(w.publisher->pending);
  w.button->gameObject()->SetActive(false);
  // The callback is called from a local variable, after the disable, and must still count as a
  // success.
  auto result = std::move(w.publisher->pending);
  result(true);
  EXPECT_EQ(w.successes, 1);
  // The time scale is static state, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.f);
}

TEST(RewardedVideoButtonTest, SimulatedOutageFetchesUntilSwitchedOffThenIsReadyWithinTheCheckDelay) {
  RvWorld w;
  w.button->_simulateNoInternet = true;
  // RvWorld has already enabled the button, so it is switched off and on to start again with the
  // outage flag set.
  w.button->gameObject()->SetActive(false);
  w.button->gameObject()->SetActive(true);
  w.publisher->available = true;  // the outage hides it
  w.eng.RunFor(3.0);
  EXPECT_FALSE(w.button->IsReady());
  w.publisher->available = false;  // and the end of the outage does not ask again
  w.button->_simulateNoInternet = false;
  w.eng.RunFor(0.76);
  EXPECT_TRUE(w.button->IsReady());
  EXPECT_TRUE(w.button->IsInteractable());
}

TEST(RewardedVideoButtonTest, AResultAfterTheButtonIsDestroyedIsDropped) {
  RvWorld w;
  w.publisher->available = true;
  // Enabling again makes the button ask the publisher at once: no time runs between here and the
  // click.
  w.button->gameObject()->SetActive(false);
  w.button->gameObject()->SetActive(true);
  w.Click();
  ASSERT_TRUE(w.publisher->pending);
  auto result = std::move(w.publisher->pending);
  engine::Object::Destroy(w.button->gameObject());
  // A frame passes after Destroy, so the result arrives when the button is gone; the counter in w
  // is still alive to show that nothing was granted.
  w.eng.Step(0.02);
  result(true);
  EXPECT_EQ(w.successes, 0);
}

}  // namespace
