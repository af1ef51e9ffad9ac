/*
 * Follows a menu through its states, Show, Shown, Hide and Hidden, with and without transitions,
 * and compares the order of its hooks, events and callbacks in a shared log. Without a transition
 * a whole show or hide runs inside the call; with one, the call only starts it and later steps
 * finish it. The callback given to Show belongs to the hide that follows. Interruptions, hiding
 * all menus and setups without a manager or a body come after that.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/core/Debug.h"

namespace menutest {
namespace {

using States = Menu::States;

TEST(MenuTest, WithoutTransitionsShowAndHideRunEveryStepInOneCall) {
  MenuWorld w;
  auto* menu = w.AddMenu<RecordingMenu>();
  w.Start();
  // Drops whatever was logged while starting, so the comparison below covers only the calls made
  // here.
  w.log.clear();
  // A state the menu is not in when it hides, so the check also proves that the callback ran.
  States atOnHide = States::NotInit;
  menu->Show([&] {
    atOnHide = menu->State();
    w.log.push_back("onHide");
  });
  EXPECT_EQ(menu->State(), States::Shown);
  // The call is dropped whole, callback included: the log has the first callback's entry and no
  // "replaced".
  menu->Show([&] { w.log.push_back("replaced"); });  // ignored while shown
  menu->Hide();
  EXPECT_EQ(menu->State(), States::Hidden);
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  EXPECT_EQ(atOnHide, States::Hidden);
  // In each stage the menu's own hook comes before the event, and the callback comes before the
  // hide hooks.
  EXPECT_EQ(w.log, (Log{"RecordingMenu show start", "RecordingMenu event show start", "RecordingMenu show end",
                        "RecordingMenu event show end", "onHide", "RecordingMenu hide start",
                        "RecordingMenu event hide start", "RecordingMenu hide end", "RecordingMenu event hide end"}));
}

TEST(MenuTest, TransitionsShowThenHideInOrderAndTheChainGoesOnWhenTheHideStarts) {
  MenuWorld w;
  // The menu has no transitions of its own here, so the manager's defaults apply.
  w.manager->_defaultTransitionIn = w.fadeIn;
  w.manager->_defaultTransitionOut = w.fadeOut;
  auto* menu = w.AddMenu<RecordingMenu>();
  w.Start();
  w.log.clear();
  States atOnHide = States::NotInit;
  menu->Show([&] {
    atOnHide = menu->State();
    w.log.push_back("onHide");
  });
  EXPECT_EQ(menu->State(), States::Show);
  EXPECT_EQ(w.log, (Log{"RecordingMenu show start", "RecordingMenu event show start"}));
  w.Step(0.3f);
  EXPECT_EQ(menu->State(), States::Shown);
  EXPECT_EQ(w.log.back(), "RecordingMenu event show end");

  w.log.clear();
  menu->Hide();
  // The state is Hide, not Hidden as it is without a transition: the callback does not wait for
  // the fade, so a next menu can open while this one leaves.
  EXPECT_EQ(atOnHide, States::Hide);
  EXPECT_EQ(w.log, (Log{"onHide", "RecordingMenu hide start", "RecordingMenu event hide start"}));
  // The object must stay active while it fades and is switched off only at the end.
  EXPECT_TRUE(menu->gameObject()->activeSelf());
  w.Step(0.3f);
  EXPECT_EQ(menu->State(), States::Hidden);
  EXPECT_FALSE(menu->gameObject()->activeSelf());
  // Put back to the out-transition's start, ready for the next show.
  EXPECT_FLOAT_EQ(MenuWorld::Alpha(*menu), 1.f);
  EXPECT_EQ(w.log.back(), "RecordingMenu event hide end");
}

TEST(MenuTest, InterruptedTransitionsNeverRunTheirEnd) {
  MenuWorld w;
  w.manager->_defaultTransitionIn = w.fadeIn;
  w.manager->_defaultTransitionOut = w.fadeOut;
  auto* menu = w.AddMenu<RecordingMenu>();
  auto* other = w.AddMenu<OtherMenu>();
  w.Start();
  w.log.clear();
  menu->Show();
  // Partway through the fade, so the hide that follows interrupts a show that is still running.
  w.Step(0.1f);
  menu->Hide();  // the show never ends
  w.Step(0.1f);
  menu->Show();  // nor does the hide: the menu stays active
  w.Step(0.3f);
  EXPECT_EQ(menu->State(), States::Shown);
  // The one end comes from the second show; the interrupted one left none.
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "RecordingMenu show end"), 1);
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "RecordingMenu hide end"), 0);
  EXPECT_TRUE(menu->gameObject()->activeSelf());

  // An immediate hide cancels a running show; the late end does not show it again.
  other->Show();
  other->HideImmediately();
  // Time enough for the cancelled show to have ended, had it still been running.
  w.Step(0.3f);
  EXPECT_EQ(other->State(), States::Hidden);
  EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST(MenuTest, HideAllWithCallbackCountsDownAndCallsBackOnceOrAtOnceWithNothingShown) {
  MenuWorld w;
  w.manager->_defaultTransitionOut = w.fadeOut;
  auto* a = w.AddMenu<RecordingMenu>();
  auto* b = w.AddMenu<OtherMenu>();
  w.Start();
  int calls = 0;
  w.manager->HideAllMenus([&] { ++calls; });
  // With nothing shown there is nothing to wait for, so the callback comes inside the call.
  EXPECT_EQ(calls, 1);
  a->ShowImmediately();
  b->ShowImmediately();
  w.manager->HideAllMenus([&] { ++calls; });
  // Both menus are still fading out, so the count has not reached zero and the callback waits.
  EXPECT_EQ(calls, 1);
  w.Step(0.3f);
  EXPECT_EQ(calls, 2);
  // Finished transitions leave no record behind.
  EXPECT_EQ(w.manager->TransitionRecords(), 0u);
}

TEST(MenuTest, WithoutManagerOrBodyTransitionsActAtOnceWithAWarningOrError) {
  MenuWorld w(false);
  auto* menu = w.AddMenu<RecordingMenu>(EMenuInstanceMode::Persistent);
  // Set on the menu itself, since there is no manager to supply a default. Without the manager it
  // cannot run, so the menu is shown at once.
  menu->basics.TransitionIn = w.fadeIn;
  // Spans both halves of the test, so it also catches the error logged for the menu without a
  // body.
  engine::LogCapture cap;
  menu->Show();
  EXPECT_EQ(menu->State(), States::Shown);
  EXPECT_TRUE(cap.Contains(engine::LogType::Warning, "No menu manager"));

  MenuWorld m;
  // The last argument leaves the body out, so the transition has nothing to act on.
  auto* bare = m.AddMenu<RecordingMenu>(EMenuInstanceMode::Persistent, false);
  m.Start();
  bare->basics.TransitionIn = m.fadeIn;
  bare->Show();
  EXPECT_EQ(bare->State(), States::Shown);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "RecordingMenu has no Body"));
}

}  // namespace
}  // namespace menutest
