// The flying currency icon: moves along its curve in physics steps of game time, tells its
// end with itself and goes.
#include <gtest/gtest.h>

#include "_Game/Menus/CurrencyObject.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace {

using Gravelmarch::Menus::CurrencyObject;

TEST(CurrencyObjectTest, MovesInPhysicsStepsThenEndsAndIsDestroyed) {
  engine::Engine eng;  // physics steps of 0.02 s
  engine::GameObject* go = engine::GameObject::Create("Coin");
  auto* coin = go->AddComponent<CurrencyObject>();
  coin->_moveCurve.keys = {{0.f, 0.f}, {1.f, 1.f}};
  // The Ref turns false once the object is destroyed, so it is taken before the move; the raw
  // pointers must not be read after the icon has gone.
  engine::Ref<engine::GameObject> ref(go);
  int ends = 0;
  coin->Move({0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, [&](CurrencyObject& c) {
    EXPECT_EQ(&c, coin);
    ++ends;
  });
  EXPECT_EQ(go->transform()->position().x, 0.f);
  // 0.06 s is three physics steps: enough to leave x = 0, too short to reach x = 10.
  eng.Step(0.06);
  const float mid = go->transform()->position().x;
  EXPECT_GT(mid, 0.f);
  EXPECT_LT(mid, 10.f);
  // Brings the total to 0.26 s, past the end of the move. The end must be told once, not again in
  // later steps.
  eng.RunFor(0.2, 0.02);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ref);
}

TEST(CurrencyObjectTest, StandsStillWhileGameTimeIsFrozen) {
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Coin");
  auto* coin = go->AddComponent<CurrencyObject>();
  engine::Time::SetTimeScale(0.f);
  // Move places the icon at its start at once, without a step, so x reads 1 although time stands
  // still.
  coin->Move({1.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, {});
  eng.RunFor(1.0, 0.02);
  EXPECT_EQ(go->transform()->position().x, 1.f);
}

TEST(CurrencyObjectTest, AnInactiveIconIsPlacedButStaysAndDisablingForgetsTheEnd) {
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Coin");
  auto* coin = go->AddComponent<CurrencyObject>();
  go->SetActive(false);
  int ends = 0;
  coin->Move({2.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, [&](CurrencyObject&) { ++ends; });
  EXPECT_EQ(go->transform()->position().x, 2.f);
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(go->transform()->position().x, 2.f);

  go->SetActive(true);
  coin->Move({0.f, 0.f, 0.f}, {5.f, 0.f, 0.f}, [&](CurrencyObject&) { ++ends; });
  go->SetActive(false);  // stops the move and clears the end
  go->SetActive(true);
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(ends, 0);
  engine::Ref<engine::GameObject> ref(go);
  // The reference is checked after one more step, which gives the removal a frame to take effect.
  coin->RemoveNow();
  eng.Step(0.02);
  EXPECT_FALSE(ref);
}

}  // namespace
