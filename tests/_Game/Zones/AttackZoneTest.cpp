/*
 * Plays attack zones and their manager through whole approaches and fights, stepping the engine by
 * hand. Filling the enemy squad switches its zone on and registers it, the manager's timed check
 * shows it when the player is near, and a full hold in the use zone asks the combat manager for
 * the fight. CombatManager::InCombat is static, so it is shared by everything in the process. The
 * tests create the engine before the level and run one frame before filling any squad.
 */
#include "_Game/Zones/AttackZone.h"

#include <gtest/gtest.h>

#include "ZoneTestKit.h"

using namespace gmtest;

namespace {

// Runs until the fight is over (the enemy has one weak robot and no weapon).
void RunFight(engine::Engine& eng) {
  // The limit is 2000 x 0.02 = 40 s of game time, so a fight that never ends fails a later check
  // and does not hang the test.
  for (int i = 0; i < 2000 && CombatManager::InCombat; ++i) eng.Step(kFrame);
}

}  // namespace

TEST(AttackZone, WaitsForItsSquadThenShowsNearThePlayer) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  // ZoneLevel leaves the zone's object switched on, so being off here is the zone's own doing.
  EXPECT_FALSE(z.zone->gameObject()->activeSelf()) << "no zone before its squad spawns";
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  EXPECT_TRUE(z.zone->gameObject()->activeSelf());
  EXPECT_TRUE(z.Registered());
  // Registering alone does not show the zone. That waits for the manager's next distance check,
  // which the 0.3 s below leaves time for.
  EXPECT_FALSE(z.zone->IsShowing());
  RunUntil(eng, engine::Time::time() + 0.3f);
  // The player stands at the origin and the zone at z = 6 - 3 = 3, so they are 3 units apart.
  EXPECT_TRUE(z.zone->IsShowing()) << "the player is within the radius";
  EXPECT_TRUE(z.zone->_zone->activeSelf());
  EXPECT_TRUE(z.useZone->gameObject()->activeSelf());
  EXPECT_TRUE(z.BarsShown());
  z.zone->Show();
  EXPECT_TRUE(z.zone->IsShowing()) << "showing twice changes nothing";
}

TEST(AttackZone, FullHoldStartsTheFightAndLeavesTheManager) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  RunUntil(eng, engine::Time::time() + 0.3f);
  ASSERT_TRUE(z.zone->IsShowing());
  z.walker.MoveTo(z.UseZoneAt());
  eng.Step(kFrame);
  ASSERT_TRUE(z.walker.user->IsDelayingUse());
  RunUntil(eng, engine::Time::time() + 0.5f);
  // The disc's end angle starts at START_ANGLE and falls as the hold fills; about half of the 1 s
  // hold is done here.
  EXPECT_LT(z.useZone->_discs[0]->angRadiansEnd, AttackUseZone::START_ANGLE) << "the arc grows with the hold";
  // With the 0.5 s before, this makes 1.1 s, just past the 1 s hold.
  RunUntil(eng, engine::Time::time() + 0.6f);
  EXPECT_TRUE(CombatManager::InCombat);
  EXPECT_EQ(z.level.manager->DefendingSquad(), z.enemy.get());
  EXPECT_TRUE(z.zone->WasEngaged());
  EXPECT_FALSE(z.zone->IsShowing());
  EXPECT_FALSE(z.Registered());
  EXPECT_FALSE(z.zone->gameObject()->activeSelf()) << "an engaged zone goes once hidden";
  EXPECT_TRUE(z.BarsShown()) << "the enemy's bars stay shown through the fight";
}

// With no robot in the player's squad the manager refuses the fight: the zone stays
// registered and usable, its hold back at zero.
TEST(AttackZone, RefusedFightLeavesTheZoneRegisteredWithItsHoldReset) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  // The enemy is filled but SpawnPlayer is left out, which is what makes the manager refuse.
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  RunUntil(eng, engine::Time::time() + 0.3f);
  ASSERT_TRUE(z.zone->IsShowing());
  z.walker.MoveTo(z.UseZoneAt());
  eng.Step(kFrame);
  RunUntil(eng, engine::Time::time() + 1.1f);
  EXPECT_FALSE(CombatManager::InCombat);
  EXPECT_FALSE(z.zone->WasEngaged());
  EXPECT_TRUE(z.Registered());
  EXPECT_TRUE(z.zone->gameObject()->activeSelf());
  EXPECT_TRUE(z.zone->IsShowing());
  EXPECT_TRUE(z.useZone->CanBeUsed);
  EXPECT_EQ(z.useZone->DelayPercent(), 0.f);
  EXPECT_FLOAT_EQ(z.useZone->_discs[0]->angRadiansEnd, AttackUseZone::START_ANGLE);
  // The player has not moved off the zone, yet no new hold is running after the refusal.
  EXPECT_FALSE(z.walker.user->IsDelayingUse());
}

TEST(AttackZone, HoldFilledDuringAnotherFightStartsNothing) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  RunUntil(eng, engine::Time::time() + 0.3f);
  int used = 0;
  z.useZone->Used.Subscribe([&](Usable*) { ++used; });
  // Progress starts at 0.8 so that the zero checked below can only come from the refused use.
  z.useZone->SetDelayPercent(0.8f);
  // Only the flag is set, no fight is started, so the manager's hiding of zones stays out of this
  // test. It is put back right after Use because a static value would carry over into later tests.
  CombatManager::InCombat = true;  // another squad's fight
  z.useZone->Use();
  CombatManager::InCombat = false;
  EXPECT_EQ(used, 0);
  EXPECT_EQ(z.useZone->DelayPercent(), 0.f);
  EXPECT_TRUE(z.useZone->CanBeUsed);
  EXPECT_TRUE(z.zone->IsShowing());
}

TEST(AttackZone, HiddenByDistanceHidesTheEnemyBars) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  RunUntil(eng, engine::Time::time() + 0.3f);
  ASSERT_TRUE(z.BarsShown());
  // From z = -30 to the zone at z = 3 is 33 units.
  z.walker.MoveTo(engine::Vector3(0.f, 0.f, -30.f));
  RunUntil(eng, engine::Time::time() + 0.3f);
  EXPECT_FALSE(z.zone->IsShowing());
  RunUntil(eng, engine::Time::time() + 1.f);  // the bars fade out
  EXPECT_FALSE(z.BarsShown());
  z.zone->Hide();
  EXPECT_FALSE(z.zone->IsShowing()) << "hiding a hidden zone changes nothing";
}

TEST(AttackZone, SquadRefilledDuringAFightGetsItsZoneBackAfterIt) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  // Switched off by hand, so that its return at the end can only come from the refill.
  z.zone->gameObject()->SetActive(false);
  Squad* other = MakeSquad("Other", Factions::Enemy, engine::Vector3(20.f, 0.f, 0.f));
  other->Initialize(std::vector<Robots>{Robots::B01});
  z.level.manager->StartFight(other);
  ASSERT_TRUE(CombatManager::InCombat);
  // The list asks for two robots where one stands, so one is missing and gets spawned while the
  // other squad is fighting.
  z.enemy->RespawnMissing(std::vector<Robots>{Robots::B01, Robots::B01});
  EXPECT_FALSE(z.zone->gameObject()->activeSelf()) << "not during the fight";
  EXPECT_FALSE(z.useZone->CanBeUsed);
  RunFight(eng);
  EXPECT_TRUE(z.zone->gameObject()->activeSelf()) << "back once the fight ended";
  EXPECT_TRUE(z.useZone->CanBeUsed);
}

TEST(ZoneManager, ShowsAZoneExactlyAtItsRadiusAndHidesItJustBeyond) {
  engine::Engine eng;
  ZoneLevel z(engine::Vector3(0.f, 0.f, 3.f));  // the zone stands at the origin
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  z.zone->Radius = 5.f;
  // The distance is exactly 5, equal to the radius, so the comparison has to include the edge;
  // 5.01 below is the nearest step outside it.
  z.walker.MoveTo(engine::Vector3(5.f, 0.f, 0.f));
  RunUntil(eng, engine::Time::time() + 0.3f);
  EXPECT_TRUE(z.zone->IsShowing());
  z.walker.MoveTo(engine::Vector3(5.01f, 0.f, 0.f));
  RunUntil(eng, engine::Time::time() + 0.26f);
  EXPECT_FALSE(z.zone->IsShowing());
}

TEST(ZoneManager, FightStartHidesEveryZoneAndItsEndShowsThemAtTheNextTick) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  Squad* other = MakeSquad("Other", Factions::Enemy, engine::Vector3(20.f, 0.f, 0.f));
  other->Initialize(std::vector<Robots>{Robots::B01});
  RunUntil(eng, engine::Time::time() + 0.3f);
  ASSERT_TRUE(z.zone->IsShowing());
  z.level.manager->StartFight(other);
  // No frame runs between StartFight and this check: the zones hide within the call, not at the
  // next tick.
  EXPECT_FALSE(z.zone->IsShowing());
  EXPECT_FALSE(z.manager->IsUpdating());
  // Below zero means "not seen yet"; both times are engine clock values.
  float endedAt = -1.f, shownAt = -1.f;
  z.level.manager->CombatEnded.Subscribe([&] { endedAt = engine::Time::time(); });
  RunFight(eng);
  ASSERT_GT(endedAt, 0.f);
  EXPECT_TRUE(z.manager->IsUpdating());
  // The player's robot walks back; put the player next to the zone again.
  z.walker.MoveTo(engine::Vector3(0.f));
  // Looks once per frame for at most 50 frames, or 1 s, and stops at the first frame that shows
  // the zone.
  for (int i = 0; i < 50 && shownAt < 0.f; ++i) {
    eng.Step(kFrame);
    if (z.zone->IsShowing()) shownAt = engine::Time::time();
  }
  // The time is read after a whole 0.02 s step, so it can be a frame late; 0.03 allows for that
  // frame and not for two.
  EXPECT_NEAR(shownAt - endedAt, ZoneManager::UPDATE_TICK, 0.03f);
}

TEST(ZoneManager, RegistrationDuringAFightRestartsTheProximityRoutine) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  Squad* other = MakeSquad("Other", Factions::Enemy, engine::Vector3(20.f, 0.f, 0.f));
  other->Initialize(std::vector<Robots>{Robots::B01});
  z.level.manager->StartFight(other);
  ASSERT_FALSE(z.manager->IsUpdating());
  // The zone's own squad was never filled here, so this direct call is what registers it. Register
  // starts the routine without regard to the fight that stopped it.
  z.manager->Register(z.zone.get());
  EXPECT_TRUE(z.manager->IsUpdating());
}

TEST(ZoneManager, StopsWhileThePlayerSquadIsEmpty) {
  engine::Engine eng;
  ZoneLevel z;
  eng.Step(kFrame);
  z.level.SpawnPlayer({Robots::G01});
  z.enemy->Initialize(std::vector<Robots>{Robots::B01});
  RunUntil(eng, engine::Time::time() + 0.3f);
  ASSERT_TRUE(z.manager->IsUpdating());
  // The event is raised by hand while the squad still has its robot, so the manager goes by the
  // count it is passed. Both effects show at once, with no frame in between.
  z.level.playerSquad->CountChanged.Raise(0);
  EXPECT_FALSE(z.manager->IsUpdating());
  EXPECT_FALSE(z.zone->IsShowing());
  z.level.playerSquad->CountChanged.Raise(1);
  EXPECT_TRUE(z.manager->IsUpdating());
}
