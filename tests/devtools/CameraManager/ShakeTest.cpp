/*
 * Follows single shakes through their life: fading, looping, stopping and removal. A shake is
 * advanced by stepping the engine, and its strength is read by passing unit extents through its
 * smoothing. The handles returned by play turn false once a shake is done and destroyed, so a test
 * must not use them after that.
 */
#include "devtools/CameraManager/Shake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "devtools/CameraManager/CameraManager.h"
#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace CorvalleTools::CameraManager;
using engine::Vector3;
using Smooth = Shake::SmoothTypes;

struct ShakeWorld {
  engine::Engine eng;
  CameraManager* manager = nullptr;
  ShakeWorld() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->AddComponent<engine::Camera>();
    manager = go->AddComponent<CameraManager>();
  }
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) eng.Step(dt);
  }
};

// With extents of 1 the x component is the smoothing factor itself, from 0 to 1.
float Amplitude(const Shake& s) { return s.AdjustExtents(Vector3(1.f), s.smooth).x; }

TEST(ShakeTest, TimedEaseOutStartsFullAndFadesToZeroThenIsRemoved) {
  ShakeWorld w;
  auto s = w.manager->ShakePlay(Smooth::EaseOut, Shake::NoiseTypes::Perlin, Vector3(1.f), Vector3(0.f), 1.f, 2.f);
  EXPECT_FLOAT_EQ(Amplitude(*s), 1.f);
  w.Run(1.f);
  // Halfway through 2 seconds the progress is the sine of half a quarter turn, about 0.707 and not
  // 0.5, which leaves an amplitude of about 0.293.
  EXPECT_NEAR(s->Progress(), std::sin(std::numbers::pi_v<float> / 4.f), 1e-4f);
  EXPECT_NEAR(Amplitude(*s), 1.f - std::sin(std::numbers::pi_v<float> / 4.f), 1e-4f);
  // This brings the total to 1.95 of 2 seconds, so the shake must still be there. The next 0.1
  // passes the end.
  w.Run(0.95f);
  EXPECT_FALSE(s->IsDone());
  w.Run(0.1f);
  EXPECT_FALSE(s);  // done, removed and destroyed
  EXPECT_EQ(CameraManager::ShakeCount(), 0u);
}

TEST(ShakeTest, LoopingEaseInOutFadesInStaysAndFadesOutWhenStopped) {
  ShakeWorld w;
  auto asset = Shake::Create(Smooth::EaseInOut, Shake::NoiseTypes::Sin, Vector3(1.f), Vector3(0.f), 1.f);
  auto s = asset->Play();
  ASSERT_TRUE(s);
  // No duration is given, so the shake loops. EaseInOut then plays as EaseIn until it is stopped.
  EXPECT_EQ(s->smooth, Smooth::EaseIn);
  EXPECT_FLOAT_EQ(Amplitude(*s), 0.f);
  w.Run(0.5f);
  EXPECT_GT(Amplitude(*s), 0.f);
  EXPECT_LT(Amplitude(*s), 1.f);
  w.Run(1.f);
  EXPECT_FLOAT_EQ(Amplitude(*s), 1.f);
  w.Run(5.f);
  EXPECT_FLOAT_EQ(Amplitude(*s), 1.f);
  s->Stop();
  // Stopping must not cause a jump: the fade-out begins at the full strength reached so far.
  EXPECT_FLOAT_EQ(Amplitude(*s), 1.f);
  w.Run(0.5f);
  EXPECT_LT(Amplitude(*s), 1.f);
  w.Run(0.6f);
  EXPECT_FALSE(s);
}

TEST(ShakeTest, ZeroDurationIsDoneAtOnceAndShortTimedShakesIgnoreStop) {
  ShakeWorld w;
  auto zero = w.manager->ShakePlay(Smooth::EaseOut, Shake::NoiseTypes::Perlin, Vector3(1.f), Vector3(1.f), 1.f, 0.f);
  EXPECT_TRUE(zero->IsDone());
  // Element [3][0] is the x translation. Dividing by the zero duration would show up here as
  // infinity or NaN.
  EXPECT_TRUE(std::isfinite(zero->ComputeMatrix()[3][0]));
  auto shortOne = w.manager->ShakePlay(Smooth::EaseOut, Shake::NoiseTypes::Perlin, Vector3(1.f), Vector3(0.f), 1.f, 0.5f);
  shortOne->Stop();
  // For a timed shake this short Stop changes nothing, so it keeps its own end.
  EXPECT_FLOAT_EQ(shortOne->duration, 0.5f);
  EXPECT_FALSE(shortOne->loop);
  w.eng.Step(0.05f);
  EXPECT_FALSE(zero);
}

TEST(ShakeTest, ZeroExtentsOnlyRotateOrOnlyMoveAndCopiesDiffer) {
  ShakeWorld w;
  auto rotating = w.manager->ShakePlay(Smooth::Constant, Shake::NoiseTypes::Sin, Vector3(0.f), Vector3(10.f), 1.f);
  auto moving = w.manager->ShakePlay(Smooth::Constant, Shake::NoiseTypes::Sin, Vector3(1.f), Vector3(0.f), 1.f);
  w.Run(0.3f);
  const engine::Matrix4x4 r = rotating->ComputeMatrix();
  // Column 3 holds the translation, which has to be exactly zero when only the rotation has an
  // extent.
  EXPECT_EQ(engine::Vector3(r[3]), Vector3(0.f));
  const engine::Matrix4x4 m = moving->ComputeMatrix();
  // Cutting the matrix to 3x3 and widening it again drops the translation, so what is compared
  // with identity is the rotation alone.
  EXPECT_EQ(engine::Matrix4x4(glm::mat3(m)), engine::Matrix4x4(1.f));
  EXPECT_NE(rotating->seed, moving->seed);
}

}  // namespace
