/*
 * Drives a walking user in and out of trigger zones and checks when a zone counts as used. A
 * physics step reports the overlap, the user then runs the hold, and the zone keeps the progress,
 * which drains after the player leaves. Moves therefore take effect only after the next engine
 * step, and the tests step once after each move before reading state. Times are measured from the
 * clock after that step.
 */
#include "_Game/Zones/Usable.h"

#include <gtest/gtest.h>

#include "ZoneTestKit.h"

using namespace gmtest;

namespace {

// Counts a zone's events and notes the clock at each use. The handlers keep this object's address,
// so it must not be copied or moved after Watch.
struct UseLog {
  int entered = 0, exited = 0, used = 0;
  std::vector<float> usedAt;
  void Watch(Usable& zone) {
    zone.PlayerEnteredZone.Subscribe([this](Usable*) { ++entered; });
    zone.PlayerExitedZone.Subscribe([this](Usable*) { ++exited; });
    zone.Used.Subscribe([this](Usable*) {
      ++used;
      usedAt.push_back(engine::Time::time());
    });
  }
};

}  // namespace

TEST(Usable, HoldDecaysWhenLeftAndResumesWhereItStands) {
  engine::Engine eng;
  Usable* zone = MakeZone("Zone", engine::Vector3(0.f), true, 2.f);
  Walker walker;
  UseLog log;
  log.Watch(*zone);
  eng.Step(kFrame);
  walker.MoveTo(engine::Vector3(0.f));
  eng.Step(kFrame);
  const float entered = engine::Time::time();
  ASSERT_TRUE(walker.user->IsDelayingUse());
  RunUntil(eng, entered + 1.f);
  // One second of a 2 s hold gives 0.5.
  EXPECT_NEAR(zone->DelayPercent(), 0.5f, 0.02f);

  walker.MoveTo(engine::Vector3(-20.f, 0.f, 0.f));
  eng.Step(kFrame);
  const float left = engine::Time::time();
  EXPECT_FALSE(walker.user->IsDelayingUse());
  RunUntil(eng, left + 0.25f);
  EXPECT_NEAR(zone->DelayPercent(), 0.25f, 0.03f) << "decays at 1 per second";
  walker.MoveTo(engine::Vector3(0.f));
  eng.Step(kFrame);
  const float back = engine::Time::time();
  // The user's own progress is taken from the zone: 0.5 less 0.25 s of decay at 1 per second
  // leaves 0.25.
  EXPECT_NEAR(walker.user->DelayingUsePercentTime(), 0.25f, 0.03f) << "the hold resumes at the zone's progress";
  RunUntil(eng, back + 1.6f);
  ASSERT_EQ(log.used, 1);
  // A quarter of the 2 s hold is already done, so 0.75 x 2 = 1.5 s remain. The margin is three
  // frames.
  EXPECT_NEAR(log.usedAt[0] - back, 1.5f, 0.06f);
  EXPECT_EQ(zone->DelayPercent(), 0.f) << "the use empties the progress";
  // Two entries but one exit, since the walker is still inside at the end.
  EXPECT_EQ(log.entered, 2);
  EXPECT_EQ(log.exited, 1);
}

TEST(Usable, LeftAloneTheProgressEmptiesInHalfASecondFromHalfway) {
  engine::Engine eng;
  Usable* zone = MakeZone("Zone", engine::Vector3(0.f), true, 2.f);
  Walker walker(engine::Vector3(0.f));
  eng.Step(kFrame);
  RunUntil(eng, engine::Time::time() + 1.f);
  walker.MoveTo(engine::Vector3(-20.f, 0.f, 0.f));
  eng.Step(kFrame);
  const float left = engine::Time::time();
  float emptyAt = -1.f;
  // Subscribed after the exit, so it sees the draining and not the filling. Only the first exact
  // zero is kept, which requires the progress to stop at 0 and not pass below it.
  zone->DelayPercentUpdated.Subscribe([&](float p) {
    if (p == 0.f && emptyAt < 0.f) emptyAt = engine::Time::time();
  });
  RunUntil(eng, left + 1.f);
  EXPECT_NEAR(emptyAt - left, 0.5f, 0.05f);
  EXPECT_EQ(zone->DelayPercent(), 0.f);
}

TEST(Usable, InstantOnceOnlyZoneIsUsedOnceAndLosesItsCollider) {
  engine::Engine eng;
  Usable* zone = MakeZone("Zone", engine::Vector3(0.f), false, 0.f, true);
  Walker walker;
  UseLog log;
  log.Watch(*zone);
  int userUsed = 0;
  // The comparison adds 1 only when the reported zone is this one.
  walker.user->Used.Subscribe([&](Usable* z) { userUsed += z == zone; });
  eng.Step(kFrame);
  for (int i = 0; i < 3; ++i) {
    walker.MoveTo(engine::Vector3(0.f));
    eng.Step(kFrame);
    walker.MoveTo(engine::Vector3(-20.f, 0.f, 0.f));
    eng.Step(kFrame);
  }
  EXPECT_EQ(log.used, 1);
  EXPECT_EQ(userUsed, 1);
  EXPECT_FALSE(zone->Collider()->enabled());
  // Called directly, since the disabled collider already keeps the walker from triggering it; the
  // zone itself must refuse too.
  zone->Use();
  EXPECT_EQ(log.used, 1) << "a once-only zone refuses every later use";
}

TEST(Usable, ZoneThatCannotBeUsedOnlyRecordsEntryAndExit) {
  engine::Engine eng;
  Usable* zone = MakeZone("Zone", engine::Vector3(0.f), false);
  // The zone has no delay, so without this flag the entry below would use it at once.
  zone->CanBeUsed = false;
  Walker walker;
  UseLog log;
  log.Watch(*zone);
  eng.Step(kFrame);
  walker.MoveTo(engine::Vector3(0.f));
  eng.Step(kFrame);
  EXPECT_TRUE(zone->PlayerInside());
  walker.MoveTo(engine::Vector3(-20.f, 0.f, 0.f));
  eng.Step(kFrame);
  EXPECT_EQ(log.entered, 1);
  EXPECT_EQ(log.exited, 1);
  EXPECT_EQ(log.used, 0);
  zone->Use();
  EXPECT_EQ(log.used, 0) << "Use checks again";
}

// A zone turned off under a running hold never completes it, whichever way it was turned off;
// a deactivated trigger reports no exit, so the hold itself must notice.
TEST(Usable, HoldNeverCompletesOnAZoneTurnedOff) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*turnOff)(Usable&);
  };
  const Case cases[] = {
      {"disabled", [](Usable& z) { z.SetEnabled(false); }},
      {"deactivated", [](Usable& z) { z.gameObject()->SetActive(false); }},
      {"no longer usable", [](Usable& z) { z.CanBeUsed = false; }},
      {"destroyed", [](Usable& z) { engine::Object::Destroy(z.gameObject()); }},
  };
  for (const Case& c : cases) {
    engine::Engine eng;
    Usable* zone = MakeZone("Zone", engine::Vector3(0.f), true, 1.f);
    Walker walker(engine::Vector3(0.f));
    UseLog log;
    log.Watch(*zone);
    int stopped = 0, ended = 0;
    walker.user->StoppedDelayedUse.Subscribe([&] { ++stopped; });
    walker.user->EndDelayedUse.Subscribe([&] { ++ended; });
    eng.Step(kFrame);
    ASSERT_TRUE(walker.user->IsDelayingUse()) << c.name;
    RunUntil(eng, engine::Time::time() + 0.5f);
    // From here on only the log, the counters and the walker are read, because in the last case
    // the zone is destroyed.
    c.turnOff(*zone);
    // The 1 s hold was half done, so 1.5 s more would be ample time for it to complete.
    RunUntil(eng, engine::Time::time() + 1.5f);
    EXPECT_EQ(log.used, 0) << c.name;
    EXPECT_EQ(ended, 0) << c.name;
    // An interrupted hold is reported once, even though the user goes on being stepped after it.
    EXPECT_EQ(stopped, 1) << c.name;
    EXPECT_FALSE(walker.user->IsDelayingUse()) << c.name;
  }
}

TEST(Usable, EnteringAnotherDelayedZoneAbandonsTheFirstHold) {
  engine::Engine eng;
  Usable* a = MakeZone("A", engine::Vector3(0.f), true, 2.f);
  // The boxes are 2 wide, so A spans x from -1 to 1 and B from 0.5 to 2.5. The walker at -0.8
  // touches A alone; at 0.75 its centre lies in both.
  Usable* b = MakeZone("B", engine::Vector3(1.5f, 0.f, 0.f), true, 2.f);
  Walker walker(engine::Vector3(-0.8f, 0.f, 0.f));
  int stopped = 0;
  walker.user->StoppedDelayedUse.Subscribe([&] { ++stopped; });
  eng.Step(kFrame);
  RunUntil(eng, engine::Time::time() + 0.5f);
  walker.MoveTo(engine::Vector3(0.75f, 0.f, 0.f));  // inside both
  eng.Step(kFrame);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(walker.user->DelayingUseOn(), b);
  // About 0.25, from 0.5 s of a 2 s hold. Decay at 1 per second would empty it within the next
  // wait, so an equal value proves none ran.
  const float held = a->DelayPercent();
  RunUntil(eng, engine::Time::time() + 0.5f);
  EXPECT_EQ(a->DelayPercent(), held) << "the first zone decays only once the player leaves it";
}

TEST(User, DisablingTheUserInterruptsItsHold) {
  engine::Engine eng;
  MakeZone("Zone", engine::Vector3(0.f), true, 1.f);
  Walker walker(engine::Vector3(0.f));
  eng.Step(kFrame);
  // Walker never sets a layer, so the component puts its own object there.
  EXPECT_EQ(walker.user->gameObject()->layer(), User::Layer);
  ASSERT_TRUE(walker.user->IsDelayingUse());
  walker.user->SetIsEnabled(false);
  // Checked without a step in between: disabling ends the hold within the call.
  EXPECT_FALSE(walker.user->IsDelayingUse());
  EXPECT_FALSE(walker.user->gameObject()->GetComponent<engine::Collider>()->enabled());
}
