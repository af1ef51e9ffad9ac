/*
 * Drives a health bar through the engine's clock and checks when it reports a value, how its fill
 * moves and when it hides. All but the last test take an active bar whose Refreshed values collect
 * in a local vector, so the vector shows both the order and the number of reports. Glides and
 * fades need simulated time, so checks made before a run see the pending state and checks after it
 * see the settled one.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"

using namespace gmtest;

namespace {
HealthBar* ActiveBar(std::vector<float>& seen) {
  engine::GameObject* go = MakeBarTemplate();
  go->SetActive(true);
  HealthBar* bar = go->GetComponent<HealthBar>();
  // The handler keeps a reference to the caller's vector, so that vector must live as long as the
  // bar can still report.
  bar->Refreshed.Subscribe([&seen](float v) { seen.push_back(v); });
  return bar;
}
}  // namespace

TEST(HealthBar, SetupReportsOnceAndRefreshGlides) {
  engine::Engine eng;
  std::vector<float> seen;
  HealthBar* bar = ActiveBar(seen);
  // Setup reports its starting value of 1 at once, with no frame stepped.
  bar->Setup(nullptr, 2.f, 1.f, 3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0], 1.f);
  bar->Refresh(1.f);  // the current target: nothing
  EXPECT_EQ(seen.size(), 1u);
  bar->Refresh(0.5f);
  EXPECT_TRUE(bar->IsRefreshing());
  eng.RunFor(0.2, 0.01);
  EXPECT_FALSE(bar->IsRefreshing());
  EXPECT_FLOAT_EQ(seen.back(), 0.5f);
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), 0.5f);
}

TEST(HealthBar, InactiveBarStoresValuesSilently) {
  engine::Engine eng;
  std::vector<float> seen;
  HealthBar* bar = ActiveBar(seen);
  bar->gameObject()->SetActive(false);
  bar->Refresh(0.3f);
  EXPECT_TRUE(seen.empty());
  EXPECT_FLOAT_EQ(bar->CurrentValue(), 0.3f);
}

TEST(HealthBar, RefreshToZeroFadesOutWithOldFill) {
  engine::Engine eng;
  std::vector<float> seen;
  HealthBar* bar = ActiveBar(seen);
  bar->Setup(nullptr, 2.f, 0.4f, 1);
  bar->Show();
  eng.RunFor(0.3, 0.01);
  // Going to zero hides the bar instead of draining it: the fill stays at 0.4 while it fades.
  bar->Refresh(0.f);
  eng.RunFor(0.3, 0.01);
  EXPECT_FALSE(bar->IsShowing());
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), 0.4f);
}

TEST(HealthBar, HideWhenRefreshedWaitsForTheGlide) {
  engine::Engine eng;
  std::vector<float> seen;
  HealthBar* bar = ActiveBar(seen);
  bar->Setup(nullptr, 2.f, 0.5f, 1);
  bar->Show();
  eng.RunFor(0.2, 0.01);
  bar->Refresh(1.f);
  bar->HideWhenRefreshed();
  // After 0.05 s the glide from 0.5 to 1 is still running, so the hide must wait.
  eng.RunFor(0.05, 0.01);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  eng.RunFor(0.4, 0.01);
  EXPECT_FALSE(bar->IsShowing());
  EXPECT_FLOAT_EQ(seen.back(), 1.f);
}

TEST(HealthBar, FollowsItsUnitAfterUpdates) {
  engine::Engine eng;
  std::vector<float> seen;
  HealthBar* bar = ActiveBar(seen);
  engine::GameObject* unit = engine::GameObject::Create("Unit");
  unit->transform()->SetPosition(engine::Vector3(3.f, 0.f, 1.f));
  bar->Setup(unit->transform(), 1.5f, 1.f, 1);
  bar->Show();
  eng.Step(0.01);
  EXPECT_NEAR(bar->transform()->position().y, 1.5f, 1e-5);
  EXPECT_NEAR(bar->transform()->position().x, 3.f, 1e-5);
}

TEST(HealthBar, ABarDeactivatedMidGlideStillHidesLater) {
  engine::Engine eng;
  std::vector<float> seen;
  HealthBar* bar = ActiveBar(seen);
  bar->Setup(nullptr, 2.f, 1.f, 1);
  bar->Show();
  bar->Refresh(0.5f);
  eng.RunFor(0.03, 0.01);
  ASSERT_TRUE(bar->IsRefreshing());
  // Deactivation ends the glide at once, yet CurrentValue already holds the target 0.5 rather than
  // a value part-way.
  bar->gameObject()->SetActive(false);
  EXPECT_FALSE(bar->IsRefreshing());
  EXPECT_FLOAT_EQ(bar->CurrentValue(), 0.5f);
  bar->Show();
  bar->HideWhenRefreshed();
  eng.RunFor(0.5, 0.01);
  EXPECT_FALSE(bar->IsShowing());
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST(HealthBar, DisablingTheRobotHidesItsBar) {
  engine::Engine eng;
  engine::GameObject* go = MakeRobotTemplate({.faction = Factions::Enemy});
  go->SetActive(true);
  eng.Step(0.01);
  Robot* robot = go->GetComponent<Robot>();
  robot->Health->ShowBar();
  HealthBar* bar = robot->Health->Bar();
  ASSERT_TRUE(bar->IsShowing());
  robot->SetEnabled(false);
  eng.RunFor(0.5, 0.01);
  EXPECT_FALSE(bar->IsShowing());
  EXPECT_FALSE(bar->gameObject()->activeSelf());
}
