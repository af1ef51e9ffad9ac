/*
 * Checks the metal balance: what gains and payments are accepted, what the Changed event carries,
 * how enemy deaths pay out and what reaches the save. The first two tests run without saving,
 * while the last one loads a save file from a temporary folder and lets the currency write back to
 * it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GameTestKit.h"
#include "core/TempDataDir.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"

using namespace gmtest;

// Zero and negative gains are ignored and raise no event. A payment may use up the balance
// exactly, 10 from 10, but 10.5 from 10 is refused and leaves it untouched.
TEST(Currency, AddAndPayTable) {
  engine::Engine eng;
  struct Case {
    float start;
    char op;
    float amount;
    bool ok;
    float after;
    int events;
  };
  const std::vector<Case> cases = {
      {10.f, '+', 0.5f, true, 10.5f, 1}, {10.f, '+', 0.f, false, 10.f, 0}, {10.f, '+', -2.f, false, 10.f, 0},
      {10.f, '-', 10.f, true, 0.f, 1},   {10.f, '-', 10.5f, false, 10.f, 0}, {10.f, '-', 0.f, false, 10.f, 0},
  };
  for (const Case& c : cases) {
    auto* currency = engine::GameObject::Create("Wallet")->AddComponent<Currency>();
    currency->_autoSave = false;
    // The opening balance is added before the subscription, so its event is not counted.
    currency->AddMetal(c.start, Currency::EventData::Types::Reward, engine::Vector3(0.f));
    std::vector<Currency::EventData> seen;
    currency->Changed.Subscribe([&](const Currency::EventData& d) { seen.push_back(d); });
    bool ok = true;
    if (c.op == '+') {
      currency->AddMetal(c.amount, Currency::EventData::Types::Loot, currency->transform());
      // In this branch success is judged by whether an event came, while PayMetal returns its own
      // result.
      ok = !seen.empty();
    } else {
      ok = currency->PayMetal(c.amount, Currency::EventData::Types::BuyRepair, engine::Vector3(1.f, 2.f, 3.f));
    }
    EXPECT_EQ(ok, c.ok);
    EXPECT_FLOAT_EQ(currency->Metal(), c.after);
    ASSERT_EQ(static_cast<int>(seen.size()), c.events);
    if (!seen.empty()) {
      EXPECT_FLOAT_EQ(seen[0].Value, c.after);
      EXPECT_EQ(seen[0].Increased(), c.op == '+');
      // Gains here pass a transform as their source and payments a fixed point, so the event must
      // remember which kind it was given.
      EXPECT_EQ(seen[0].IsFromTransform(), c.op == '+');
      if (c.op == '-') {
        EXPECT_FLOAT_EQ(seen[0].FromPosition.y, 2.f);
      }
    }
  }
}

TEST(Currency, EnemyDeathPaysItsRewardFromItsTargetable) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .reward = 12.7f}));
  level.Register(MakeRobotTemplate({.type = Robots::S01, .faction = Factions::Enemy, .reward = 0.f}));
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .reward = 50.f}));
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::B01, Robots::S01});
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  std::vector<Currency::EventData> seen;
  level.currency->Changed.Subscribe([&](const Currency::EventData& d) { seen.push_back(d); });
  // The flag is set by hand in place of a real fight and put back afterwards, because a static
  // value would carry over into later tests.
  CombatManager::InCombat = true;
  for (Robot* r : squad->GetAliveRobots()) r->Health->Damage(1000.f);
  level.playerSquad->GetRobot(0)->Health->Damage(1000.f);
  CombatManager::InCombat = false;
  // Of three deaths only B01 pays. S01 has a reward of 0, which raises no event, and the ally's 50
  // must not be paid to the player.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0].Delta, 12.7f);
  EXPECT_EQ(seen[0].Type, Currency::EventData::Types::Loot);
  EXPECT_TRUE(seen[0].IsFromTransform());
}

// A save may hold metal up to the int limit; a gain on top is written as the limit, not
// converted out of range.
TEST(Currency, AGainOnMetalAtTheLimitSavesTheLimit) {
  // Declared before the engine so that the folder outlives everything that might still use it.
  TempDataDir dir;
  engine::Engine eng;
  auto* master = engine::Asset::Create<CorvalleFramework::SaveMaster>("SaveMaster");
  auto* player = engine::Asset::Create<CorvalleFramework::PlayerSave>("PlayerSave");
  player->saveConfig.fileName = "PlayerData";
  master->_playerSave = player;
  master->Initialize();
  // The order matters from here on: the file is written, then loaded into the player save, and
  // only then does the currency initialize from it.
  TempDataDir::Write(dir.File("PlayerData.save"), R"({"Currency":{"Metal":2147483647}})");
  ASSERT_TRUE(player->Load());
  auto* currency = engine::GameObject::Create("Wallet")->AddComponent<Currency>();
  currency->_autoSave = true;
  currency->Initialize();
  currency->AddMetal(500.f, Currency::EventData::Types::Reward, engine::Vector3(0.f));
  // As a float the limit becomes 2147483648, and 500 more is beyond what an int can hold. The
  // value has to be capped before it is converted, as an out-of-range conversion is undefined in
  // C++.
  EXPECT_EQ(player->Currency.Metal, std::numeric_limits<int>::max());
}
