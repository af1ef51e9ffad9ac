/*
 * Checks that a Lifetime component gives its object back to the pool when its time is up, restarts
 * its count when enabled again and does nothing while disabled. Objects come from Pool::Create on
 * an inactive bullet template, and the engine is stepped in fixed frames until they turn inactive.
 */
#include "core/Lifetime.h"

#include <gtest/gtest.h>

#include "core/Pool.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Core::Lifetime;
using CorvalleTools::Core::Pool;

class LifetimeTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  Pool* pool = engine::GameObject::Create("Pool")->AddComponent<Pool>();
  engine::GameObject* bullet = [] {
    auto* go = engine::GameObject::Create("Bullet");
    go->SetActive(false);
    go->AddComponent<Lifetime>()->_lifetime = 0.5f;
    return go;
  }();
  // Frames of 0.05 s until the instance is back in the pool.
  int FramesUntilReturned(engine::GameObject* instance, int limit = 100) {
    // The limit ends the loop for an object that never comes back; then 100 is returned. With
    // _lifetime 0.5 and steps of 0.05 the expected count is 10.
    int frames = 0;
    while (instance->activeSelf() && frames < limit) {
      eng.Step(0.05);
      ++frames;
    }
    return frames;
  }
};

TEST_F(LifetimeTest, ReturnsItsObjectAfterItsLifetimeEachLife) {
  for (int life = 0; life < 3; ++life) {
    auto* b = pool->Create(*bullet);
    EXPECT_EQ(b->name(), "Bullet |0") << "the same object every life";
    EXPECT_EQ(FramesUntilReturned(b), 10) << "life " << life;
    EXPECT_EQ(pool->GetPoolData(*bullet)->Destroyed.size(), 1u);
  }
}

TEST_F(LifetimeTest, EnablingAgainRestartsTheCount) {
  auto* b = pool->Create(*bullet);
  eng.StepFrames(6, 0.05);  // 0.3 s into its life
  auto* lifetime = b->GetComponent<Lifetime>();
  lifetime->SetEnabled(false);
  lifetime->SetEnabled(true);
  // Without a restart only 4 of the 10 frames would be left.
  EXPECT_EQ(FramesUntilReturned(b), 10);
  EXPECT_EQ(pool->GetPoolData(*bullet)->Destroyed.size(), 1u) << "returned once";
}

TEST_F(LifetimeTest, DisabledLifetimeNeverReturns) {
  auto* b = pool->Create(*bullet);
  b->GetComponent<Lifetime>()->SetEnabled(false);
  eng.StepFrames(40, 0.05);
  EXPECT_TRUE(b->activeSelf());
}

TEST_F(LifetimeTest, CachesThePool) {
  auto* b = pool->Create(*bullet);
  EXPECT_EQ(b->GetComponent<Lifetime>()->pool(), pool);
}

}  // namespace
