/*
 * Checks how health reacts to damage, timed regeneration, full healing and repeated
 * initialisation. Damage counts only while the static combat flag is set, so tests that need a
 * wound raise the flag for a short scope and let it drop again. Regeneration runs on engine time:
 * tests note the start time, step the engine to chosen moments and compare the value there.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"

using namespace gmtest;

namespace {
// Holds the combat flag for one scope. The flag is static, so clearing it in the destructor keeps
// it from leaking into the next case or test.
struct FightFlag {
  FightFlag() { CombatManager::InCombat = true; }
  ~FightFlag() { CombatManager::InCombat = false; }
};
Health* MakeHealth(float max) {
  engine::GameObject* go = engine::GameObject::Create("Unit");
  auto* health = go->AddComponent<Health>();
  health->_barPrefab = MakeBarTemplate();
  health->Initialize(max, 1);
  return health;
}
}  // namespace

TEST(Health, DamageTable) {
  engine::Engine eng;
  struct Case {
    bool inFight;
    std::vector<float> hits;
    float value;
    bool dead;
    int damageEvents, diedEvents;
  };
  // A killing hit raises Died but not DamageTaken: 60 then 40 gives one event of each. Overkill
  // stops at 0, hits of zero or less are ignored, and so are hits after death or outside a fight.
  const std::vector<Case> cases = {
      {true, {30.f}, 70.f, false, 1, 0},   {true, {100.f}, 0.f, true, 0, 1},
      {true, {150.f}, 0.f, true, 0, 1},    {true, {0.f, -5.f}, 100.f, false, 0, 0},
      {false, {50.f}, 100.f, false, 0, 0}, {true, {100.f, 10.f, 10.f}, 0.f, true, 0, 1},
      {true, {60.f, 40.f}, 0.f, true, 1, 1},
  };
  for (const Case& c : cases) {
    Health* health = MakeHealth(100.f);
    int damage = 0, died = 0;
    health->DamageTaken.Subscribe([&](float) { ++damage; });
    health->Died.Subscribe([&] { ++died; });
    {
      // The optional builds the flag only for fight rows, and the block's end clears it before the
      // next row.
      std::optional<FightFlag> flag;
      if (c.inFight) flag.emplace();
      for (float h : c.hits) health->Damage(h);
    }
    EXPECT_FLOAT_EQ(health->Value, c.value);
    EXPECT_EQ(health->IsDead, c.dead);
    EXPECT_EQ(damage, c.damageEvents);
    EXPECT_EQ(died, c.diedEvents);
  }
}

TEST(Health, RegenerationTicksFromThirtyFivePercent) {
  engine::Engine eng;
  Health* health = MakeHealth(100.f);
  {
    FightFlag f;
    health->Damage(65.f);
  }
  bool ended = false;
  float endedAt = -1.f;
  const float t0 = engine::Time::time();
  health->Regenerate(2.f, [&] {
    ended = true;
    endedAt = engine::Time::time() - t0;
  });
  health->Regenerate(0.f);  // ignored while one runs
  // After the 2 s delay each second adds 10, starting from 35: 45 at 2 s, 95 at 7 s, then capped
  // at 100 at 8 s. Sampling 0.01 s beside a tick leaves room for frame timing. The end callback
  // comes only at 13 s, well after the maximum is reached.
  const std::vector<std::pair<float, float>> table = {{1.99f, 35.f}, {2.01f, 45.f}, {3.01f, 55.f},
                                                       {7.01f, 95.f}, {8.01f, 100.f}, {12.9f, 100.f}};
  for (const auto& [at, v] : table) {
    StepUntil(eng, t0 + at);
    EXPECT_FLOAT_EQ(health->Value, v) << at;
  }
  EXPECT_FALSE(ended);
  StepUntil(eng, t0 + 13.05f);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(endedAt, 13.f, 0.02f);
  EXPECT_FALSE(health->IsRegenerating());
}

TEST(Health, RegenerationAtFullHealthEndsAfterDelayAndFourTicks) {
  engine::Engine eng;
  Health* health = MakeHealth(100.f);
  float endedAt = -1.f;
  const float t0 = engine::Time::time();
  health->Regenerate(2.f, [&] { endedAt = engine::Time::time() - t0; });
  StepUntil(eng, t0 + 7.f);
  EXPECT_NEAR(endedAt, 6.f, 0.02f);
}

TEST(Health, StopRegenerateSkipsTheEndCallback) {
  engine::Engine eng;
  Health* health = MakeHealth(100.f);
  bool ended = false;
  health->Regenerate(1.f, [&] { ended = true; });
  eng.RunFor(0.5, 0.01);
  health->StopRegenerate();
  // Long enough for the whole regeneration to have finished, so a callback that survived the stop
  // would show.
  eng.RunFor(10.0, 0.01);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(health->IsRegenerating());
}

TEST(Health, BarIsMadeOncePerObject) {
  engine::Engine eng;
  Health* health = MakeHealth(100.f);
  HealthBar* bar = health->Bar();
  ASSERT_NE(bar, nullptr);
  health->Initialize(50.f, 2);
  EXPECT_EQ(health->Bar(), bar);
  ASSERT_NE(bar->_levelText.get(), nullptr);
  EXPECT_EQ(bar->_levelText->text(), "2");
  EXPECT_FLOAT_EQ(health->Value, 50.f);
}

TEST(Health, HealFullyOnlyBelowMaximum) {
  engine::Engine eng;
  Health* health = MakeHealth(100.f);
  auto* fx = engine::GameObject::Create("HealFx");
  fx->SetActive(false);
  health->_healOnceFx = fx;
  health->_fxTransform = health->transform();
  // The effect for a heal appears as a child of the unit. The count of 0 after the first heal
  // shows that full health plays none.
  engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  health->HealFully();
  EXPECT_EQ(health->transform()->childCount(), 0u);
  {
    FightFlag f;
    health->Damage(10.f);
  }
  health->HealFully();
  EXPECT_FLOAT_EQ(health->Value, 100.f);
  EXPECT_EQ(health->transform()->childCount(), 1u);
}

// A maximum of 0 or less (a damaged data asset) reads as empty rather than NaN, and a
// regeneration on it still ends.
TEST(Health, NonPositiveMaximumGivesZeroPercent) {
  engine::Engine eng;
  for (float max : {0.f, -10.f}) {
    Health* health = MakeHealth(max);
    EXPECT_EQ(health->Percent(), 0.f) << max;
    bool ended = false;
    health->Regenerate(0.1f, [&] { ended = true; });
    eng.RunFor(8.0, 0.05);
    EXPECT_TRUE(ended) << max;
  }
}
