#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace {

TEST(ParticleSystemTest, EmitsAtItsRateAndDropsDeadParticles) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Sparks");
  go->SetActive(false);
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 1.f;
  ps->rateOverTime = 10.f;
  ps->startLifetime = 0.5f;
  go->SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  eng.StepFrames(10, 0.05);  // 0.5 s at 10 per second, lifetime 0.5 s
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_GE(ps->particleCount(), 4);
  EXPECT_LE(ps->particleCount(), 5);
  eng.RunFor(1.5, 0.05);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());

  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 3);
  EXPECT_TRUE(ps->isPlaying());
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
