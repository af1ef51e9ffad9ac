/*
 * Runs each kind of show transition on one shared menu and compares the body's alpha, height and
 * scale at three moments with a table. The time scale is zero during the table, so a kind that
 * counted scaled time would never leave its start pose. Wait is then checked the other way round,
 * as it must stall during the pause. Last, a fade of zero duration must finish inside Show.
 */
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Transitions/TwoTrack.h"
#include "MenuWorld.h"

namespace menutest {
namespace {

using namespace CorvalleTools::Menus;

// What a kind animates, read off the body.
struct Probe {
  float alpha, y, scale;
};
Probe Read(Menu& m) {
  Body* b = m.basics.Body.get();
  return {b->Group()->alpha, b->Area()->anchoredPosition().y, b->Area()->localScale().x};
}

struct Case {
  const char* name;
  // A factory, so each asset is created only when its case runs.
  std::function<Transition*()> make;
  Probe start, middle, end;  // at 0, 0.125 s and 0.4 s of unscaled time with the game paused
};

TEST(TransitionTest, EachKindStartsMovesAndEndsOnUnscaledTime) {
  MenuWorld w;
  auto* menu = w.AddMenu<RecordingMenu>();
  w.Start();
  // The body is 100 by 100: fractions of its size are hundreds.
  const Case cases[] = {
      {"fade",
       [] {
         auto* t = engine::Asset::Create<Fade>();
         return t;
       },
       {0.f, 0.f, 1.f}, {0.5f, 0.f, 1.f}, {1.f, 0.f, 1.f}},
      {"move",
       [] {
         auto* t = engine::Asset::Create<Move>();
         // One body height below the resting place: -1 times 100 is -100, and halfway through it
         // is -50.
         t->_from = {0.f, -1.f};
         return t;
       },
       {1.f, -100.f, 1.f}, {1.f, -50.f, 1.f}, {1.f, 0.f, 1.f}},
      {"scale",
       [] {
         auto* t = engine::Asset::Create<Scale>();
         t->_from = {0.f, 0.f, 0.f};
         t->_to = {2.f, 2.f, 2.f};
         return t;
       },
       {1.f, 0.f, 0.f}, {1.f, 0.f, 1.f}, {1.f, 0.f, 2.f}},
      {"move and fade",
       [] {
         auto* t = engine::Asset::Create<MoveAndFade>();
         t->_moveFadeProperties.ToPosition = {0.f, 1.f};
         return t;
       },
       {0.f, 0.f, 1.f}, {0.5f, 50.f, 1.f}, {1.f, 100.f, 1.f}},
      {"pop with a delayed fade",
       [] {
         auto* t = engine::Asset::Create<Pop>();
         // At 0.125 s the scale is already 0.5 while alpha is still 0, because the fade has only
         // now reached the end of its delay.
         t->_popProperties.FadeDelay = 0.125f;
         return t;
       },
       {0.f, 0.f, 0.f}, {0.f, 0.f, 0.5f}, {1.f, 0.f, 1.f}},
  };
  engine::Time::SetTimeScale(0.f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case leaves the menu shown, so it is hidden first to let Show run a full
    // transition again.
    menu->HideImmediately();
    Body* b = menu->basics.Body.get();
    // Puts back what the previous kind left behind, such as a scale of 2 or a height of 100; a
    // kind that doesn't animate that value would otherwise carry it into its own readings.
    b->Group()->alpha = 1.f;
    b->Area()->SetAnchoredPosition({0.f, 0.f});
    b->Area()->SetLocalScale({1.f, 1.f, 1.f});
    bool ended = false;
    menu->Show([] {}, false, c.make());
    menu->events.OnShowEnd.Clear();
    const std::vector<Probe> expected = {c.start, c.middle, c.end};
    // Read before any frame is stepped, so Show itself must apply the start pose.
    std::vector<Probe> seen = {Read(*menu)};
    w.Step(0.125f);
    seen.push_back(Read(*menu));
    // Brings the total to 0.4 s: 5 steps of 0.025 s before the middle reading and 11 after it.
    w.Step(0.275f);
    seen.push_back(Read(*menu));
    ended = menu->State() == Menu::States::Shown;
    EXPECT_TRUE(ended);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(seen[i].alpha, expected[i].alpha, 1e-3f) << "step " << i;
      EXPECT_NEAR(seen[i].y, expected[i].y, 1e-2f) << "step " << i;
      EXPECT_NEAR(seen[i].scale, expected[i].scale, 1e-3f) << "step " << i;
    }
  }

  // Wait counts scaled time: it stalls while the game is paused, then ends.
  auto* wait = engine::Asset::Create<Wait>();
  menu->HideImmediately();
  menu->Show([] {}, false, wait);
  w.Step(0.5f);
  EXPECT_EQ(menu->State(), Menu::States::Show);
  engine::Time::SetTimeScale(1.f);
  w.Step(0.3f);
  EXPECT_EQ(menu->State(), Menu::States::Shown);

  // A zero duration ends within the call.
  auto* instant = engine::Asset::Create<Fade>();
  instant->_duration = 0.f;
  menu->HideImmediately();
  // No frame is stepped before the checks below, so the menu must be shown, at full alpha, when
  // Show returns.
  menu->Show([] {}, false, instant);
  EXPECT_EQ(menu->State(), Menu::States::Shown);
  EXPECT_FLOAT_EQ(MenuWorld::Alpha(*menu), 1.f);
}

}  // namespace
}  // namespace menutest
