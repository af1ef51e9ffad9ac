/*
 * Drives the tutorial hand through the overlay's facade and checks three things: visibility, the
 * live count and the animator writes. Calls that show the hand raise the count once, and it falls
 * when the hand is hidden, after the fade for a normal hide and at once for an instant one.
 * HandWorld records the animator's parameter writes in order, so the tests can check taps and
 * holds without an animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FeedbackWorld.h"

namespace {

using namespace feedbacktest;

struct HandWorld : FeedbackWorld {
  UiTutorialHand* hand = nullptr;
  std::vector<std::string> writes;
  HandWorld() {
    hand = overlay->Hand();
    // The handler keeps this world's address, so the world must stay where it was built and not be
    // copied or moved.
    hand->_animator->ParameterWritten().Subscribe([this](const engine::AnimatorWrite& w) {
      writes.push_back(w.name + "=" + std::to_string(static_cast<int>(w.value)));
    });
  }
  float Alpha() const { return hand->GetComponent<engine::CanvasGroup>()->alpha; }
  // Counts writes of 1 only, so a write that clears the tap would not be taken for a tap.
  int Taps() const { return static_cast<int>(std::count(writes.begin(), writes.end(), "Tap=1")); }
};

TEST(UiTutorialHandTest, ShownOnceHiddenOnceAndHidingAHiddenHandDoesNothing) {
  HandWorld w;
  auto& facade = w.overlay->TutorialHand;
  EXPECT_FALSE(w.hand->gameObject()->activeSelf());
  int shown = 0, hidden = 0;
  facade.Hide([&] { ++hidden; });
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(w.Live(), 0);

  facade.Show([&] { ++shown; });
  // A second show while the first is still fading in adds nothing to the count, and only one of
  // the two callbacks comes.
  facade.Show([&] { ++shown; });
  EXPECT_EQ(w.added, 1);
  w.Step(0.25f);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(w.Alpha(), 1.f);
  facade.Hide([&] { ++hidden; });
  EXPECT_EQ(w.Live(), 1);  // counted until the fade has ended
  w.Step(0.25f);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(w.Live(), 0);
  EXPECT_EQ(w.removed, 1);
  EXPECT_FALSE(w.hand->gameObject()->activeSelf());
}

TEST(UiTutorialHandTest, EveryShowPathIsCountedAndASwipeIsUncountedWhenItsFadeEnds) {
  HandWorld w;
  auto& facade = w.overlay->TutorialHand;

  // A tap on the hidden hand shows it: counted too.
  facade.Tap();
  EXPECT_TRUE(facade.IsShowing());
  EXPECT_EQ(w.Live(), 1);
  facade.HideInstantly();
  // No step lies between the instant hide and this check: the count falls within the call.
  EXPECT_EQ(w.Live(), 0);
  // A move also shows a hidden hand, so it has to be counted like a tap.
  facade.MoveTo(engine::Vector2{0.5f, 0.5f});
  EXPECT_EQ(w.Live(), 1);
  w.Step(1.f);
  facade.HideInstantly();
  EXPECT_EQ(w.Live(), 0);

  // Swipe from the hidden hand: fade in, 300 units left along the curve, fade out, jump back.
  facade.Teleport(engine::Vector2{0.5f, 0.5f});
  const engine::Vector2 p = w.hand->Position();
  bool swiped = false;
  facade.SwipeLeft(300.f, 0.5f, [&] { swiped = true; });
  EXPECT_EQ(w.Live(), 1);
  w.Step(0.15625f);  // fade in: 0.15 s, then the first frame of the move
  EXPECT_FLOAT_EQ(w.Alpha(), 1.f);
  // Half of the 0.5 s move, so half of the 300 units. The tolerance of 1 allows for the part of a
  // frame by which the move started early or late.
  w.Step(0.25f);
  EXPECT_NEAR(w.hand->Position().x, p.x - 150.f, 1.f);  // the symmetric curve is halfway at half time
  w.Step(0.25f);
  EXPECT_NEAR(w.hand->Position().x, p.x - 300.f, 1e-3f);
  // The move is over but the fade-out is not, so the hand still counts.
  EXPECT_EQ(w.Live(), 1);
  w.Step(0.25f);
  EXPECT_TRUE(swiped);
  EXPECT_FALSE(facade.IsShowing());
  EXPECT_EQ(w.hand->Position(), p);
  EXPECT_EQ(w.Live(), 0);
  EXPECT_EQ(w.added, w.removed);
}

TEST(UiTutorialHandTest, TapReleasesAHoldAndTheTapLoopKeepsItsRhythm) {
  HandWorld w;
  auto& facade = w.overlay->TutorialHand;
  facade.Hold(true);
  EXPECT_TRUE(facade.IsBeingHold());
  // The hold is let go before the tap is written, and the order of the recorded writes proves it.
  facade.Tap();
  EXPECT_EQ(w.writes, (std::vector<std::string>{"Hold=1", "Hold=0", "Tap=1"}));

  w.writes.clear();
  // A tap every second after a first wait of half a second. The checks fall at 0.46875 s with no
  // tap, then at 0.53125, 1.53125 and 2.53125 s with one, two and three.
  facade.LoopTap(1.f, 0.5f);
  EXPECT_TRUE(facade.IsLoopingTap());
  w.Step(0.46875f);
  EXPECT_EQ(w.Taps(), 0);
  w.Step(0.0625f);
  EXPECT_EQ(w.Taps(), 1);
  w.Step(1.f);
  EXPECT_EQ(w.Taps(), 2);
  w.Step(1.f);
  EXPECT_EQ(w.Taps(), 3);
  facade.StopLoopTap();
  // Two more periods pass, in which a loop still running would have tapped again.
  w.Step(2.f);
  EXPECT_EQ(w.Taps(), 3);
  EXPECT_FALSE(facade.IsLoopingTap());
}

}  // namespace
