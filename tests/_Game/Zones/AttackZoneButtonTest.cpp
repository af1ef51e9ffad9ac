// The on-screen attack button from its template: shown, clicked once, hidden with the engage
// or the plain hide animation, and switched off after its hide duration.
#include "_Game/Zones/AttackZoneButton.h"

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "support/GameAssets.h"

namespace {

using Gravelmarch::AttackZoneButton;

// Fifty steps make one second, so a wait of 0.5 s below is 25 steps.
constexpr double kFrame = 0.02;

// The engine is the first member, so it exists before the constructor spawns the template and is
// destroyed after the other members. If the spawn fails, attack stays null, so the tests that
// build this world assert it before using it.
struct ButtonWorld {
  engine::Engine eng{gmtest::AssetsConfig()};
  AttackZoneButton* attack = nullptr;
  int clicks = 0;

  ButtonWorld() {
    engine::GameObject* go = gmtest::SpawnTemplate(eng, "Templates/Zones/AttackZoneButton");
    if (!go) return;
    attack = go->GetComponent<AttackZoneButton>();
    // The handler holds this object's address, so the world has to stay where it was built; the
    // tests keep it as a local.
    attack->Clicked.Subscribe([this] { ++clicks; });
  }
  engine::GameObject* buttonObject() const { return attack->_button->gameObject(); }
  void Click() { attack->_button->GetComponent<engine::Button>()->Click(); }
  void RunFor(float seconds) {
    // The end is taken from the engine clock, so waits can follow one another. The small margin
    // absorbs float rounding: a clock at 0.49999 with an end of 0.5 stops there and does not take
    // one more step to 0.52.
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end - 1e-4f) eng.Step(kFrame);
  }
  float RootScale() const { return attack->_root->localScale().x; }
};

TEST(AttackZoneButton, ShowResetsTheRootTiltsTheButtonAndListens) {
  ButtonWorld w;
  ASSERT_NE(w.attack, nullptr);
  EXPECT_FALSE(w.buttonObject()->activeSelf()) << "nothing shows it until asked";
  // Position and scale are moved off their rest values first; otherwise the checks after Show
  // would pass even if it reset nothing.
  w.attack->_root->SetLocalPosition({3.f, 2.f, 1.f});
  w.attack->_root->SetLocalScale({0.2f, 0.2f, 0.2f});
  w.attack->Show();
  EXPECT_TRUE(w.buttonObject()->activeSelf());
  EXPECT_EQ(w.attack->_root->localPosition(), engine::Vec::Zero());
  EXPECT_TRUE(w.attack->_button->IsInteractable());
  EXPECT_TRUE(w.attack->_extendedClickZone->raycastTarget);
  // Forward + down x 0.5: tilted down by about 26.57 degrees.
  const engine::Quaternion tilt = w.buttonObject()->transform()->rotation();
  // atan(0.5) is 26.565 degrees. This check fixes only the size of the turn; the next one compares
  // with the same turn about x, so an equal tilt upward or sideways fails.
  EXPECT_NEAR(engine::Quat::Angle(tilt, engine::Quat::Identity()), 26.565f, 0.01f);
  EXPECT_NEAR(engine::Quat::Angle(tilt, engine::Quat::Euler(26.565f, 0.f, 0.f)), 0.f, 0.01f);
  w.RunFor(0.5f);
  EXPECT_NEAR(w.RootScale(), 1.f, 1e-3f) << "the show animation ends at full size";
}

TEST(AttackZoneButton, AClickIsRaisedOnceAndTurnsTheWideZoneOff) {
  ButtonWorld w;
  ASSERT_NE(w.attack, nullptr);
  w.attack->Show();
  w.Click();
  EXPECT_EQ(w.clicks, 1);
  EXPECT_TRUE(w.attack->WasClicked());
  EXPECT_FALSE(w.attack->_extendedClickZone->raycastTarget);
  // Hide also clears the clicked flag, which was true just before, so the next showing starts
  // unclicked.
  w.attack->Hide();
  w.Click();
  EXPECT_EQ(w.clicks, 1) << "a hidden button is not interactable and no longer listened to";
  EXPECT_FALSE(w.attack->WasClicked());
}

TEST(AttackZoneButton, HidePlaysEngageAfterAClickElseTheHideAnimation) {
  struct Row {
    bool clicked;
    bool grows;  // part way through: the engage animation swells, the hide one shrinks
  };
  // A new world per row keeps one row's click from deciding which animation the other plays.
  for (const Row row : {Row{true, true}, Row{false, false}}) {
    SCOPED_TRACE(row.clicked);
    ButtonWorld w;
    ASSERT_NE(w.attack, nullptr);
    w.attack->Show();
    w.RunFor(0.5f);
    if (row.clicked) w.Click();
    w.attack->Hide();
    // A sample at 0.2 s falls inside the 1 s hide. The scale starts from 1, so the 0.05 margins
    // show its direction without fixing the curve.
    w.RunFor(0.2f);
    if (row.grows)
      EXPECT_GT(w.RootScale(), 1.05f);
    else
      EXPECT_LT(w.RootScale(), 0.95f);
  }
}

TEST(AttackZoneButton, TheButtonGoesOffAfterTheHideDurationThenTheCallbackRunsOnce) {
  ButtonWorld w;
  ASSERT_NE(w.attack, nullptr);
  // The waits below are built around this value: 0.9 s is still before the end, and 0.9 + 0.2 =
  // 1.1 s is past it.
  ASSERT_FLOAT_EQ(w.attack->_hideDuration, 1.f);
  w.attack->Show();
  int ended = 0;
  w.attack->Hide([&] { ++ended; });
  w.RunFor(0.9f);
  EXPECT_TRUE(w.buttonObject()->activeSelf());
  EXPECT_EQ(ended, 0);
  w.RunFor(0.2f);
  EXPECT_FALSE(w.buttonObject()->activeSelf());
  EXPECT_EQ(ended, 1);
  w.RunFor(1.f);
  EXPECT_EQ(ended, 1);
}

TEST(AttackZoneButton, ShowingAgainBeforeTheHideEndsKeepsTheButton) {
  ButtonWorld w;
  ASSERT_NE(w.attack, nullptr);
  w.attack->Show();
  int ended = 0;
  w.attack->Hide([&] { ++ended; });
  w.RunFor(0.5f);
  w.attack->Show();
  // In all 1.5 s have passed since Hide, well past its 1 s, so a switch-off still pending would
  // have happened by now.
  w.RunFor(1.f);
  EXPECT_TRUE(w.buttonObject()->activeSelf()) << "the earlier hide no longer switches it off";
  EXPECT_EQ(ended, 0);
  w.Click();
  // Show ran twice, yet one click counts once: the second Show must not add a second listener.
  EXPECT_EQ(w.clicks, 1);
}

TEST(AttackZoneButton, DefaultsAtConstruction) {
  engine::Engine eng;
  auto* b = engine::GameObject::Create("Button")->AddComponent<AttackZoneButton>();
  EXPECT_FLOAT_EQ(b->_hideDuration, 1.f);
  EXPECT_FALSE(b->WasClicked());
}

}  // namespace
