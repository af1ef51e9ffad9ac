/*
 * Steps a particle system through simulated time to check emission, expiry and the playing flag,
 * then builds one from JSON to check its colours and blending. Each test constructs its engine
 * before any object. The second test simulates no time: it hands ColorOf particles with chosen
 * remaining lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace {

TEST(ParticleSystemTest, EmitsAtItsRateAndDropsDeadParticles) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Sparks");
  // Inactive while the component is added, so playOnAwake is already false when activation comes;
  // otherwise the system could start before Play is called.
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
  // This brings the total to 2 s: emission ends at 1 s, and a particle born then is dead by 1.5 s.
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

// Effects are data: the colour over lifetime and the blending come from the template.
TEST(ParticleSystemTest, ColourOverLifetimeAndBlendingComeFromData) {
  engine::Engine eng;
  engine::SceneBuilder builder(eng, engine::Json::parse(R"({"name": "Sparks", "components": [
      {"type": "ParticleSystem", "playOnAwake": false, "startLifetime": 2, "startSpeed": 0,
       "startColor": {"r": 1, "g": 1, "b": 1, "a": 0.5}, "blendMode": 1,
       "colorOverLifetime": {"colorKeys": [{"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0},
                                           {"color": {"r": 0, "g": 0, "b": 1, "a": 1}, "time": 1}],
                             "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}], "mode": 0}}]})"),
                               "Templates/Sparks.json");
  while (!builder.Step(100)) {}
  auto* ps = builder.TakeRoots().front()->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->blendMode, engine::ParticleBlendMode::Additive);
  const struct {
    float age;  // seconds of the particle's two
    engine::Color expected;
  } ages[] = {{0.f, {1, 0, 0, 0.5f}}, {0.5f, {0.75f, 0, 0.25f, 0.375f}}, {1.5f, {0.25f, 0, 0.75f, 0.125f}}};
  // At age 0.5 of 2 s the gradient is read at 0.25: red 0.75, blue 0.25, and alpha 0.75 times the
  // start colour's 0.5, which gives 0.375.
  for (const auto& a : ages) {
    engine::Particle p;
    p.startLifetime = 2.f;
    p.remainingLifetime = 2.f - a.age;
    const engine::Color c = ps->ColorOf(p);
    EXPECT_NEAR(c.r, a.expected.r, 0.01f) << a.age;
    EXPECT_NEAR(c.b, a.expected.b, 0.01f) << a.age;
    EXPECT_NEAR(c.a, a.expected.a, 0.01f) << a.age;
  }
}

}  // namespace
