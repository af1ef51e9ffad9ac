#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "motion/Effects/CamTarget.h"
#include "motion/Effects/MoverCycle.h"
#include "motion/Effects/NoiseMover.h"
#include "motion/Effects/Rotator.h"

namespace {

using engine::Vector3;

TEST(MoverTest, MoverCycleGoesOutWaitsAndComesBack) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Platform");
  go->transform()->SetLocalPosition({1, 0, 0});
  auto* m = go->AddComponent<QxTools::MoverCycle>();
  m->_shift = {0, 1, 0};
  m->_waitTime = 0.5f;
  // Start runs in the first frame; the start delay lasts a frame and the first wait 0.5 s,
  // so the first leg runs from 0.54 s to 1.54 s.
  eng.RunFor(1.56, 0.02);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 1, 0));
  eng.RunFor(0.44, 0.02);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 1, 0));
  eng.RunFor(0.54, 0.02);
  EXPECT_NEAR(go->transform()->localPosition().y, 0.5f, 0.05f);
  m->StopMove();  // the leg finishes, then the routine ends
  eng.RunFor(2.0, 0.02);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_FALSE(m->isMoving());
}

TEST(MoverTest, MoverCycleRotationClampsItsCurve) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Door");
  auto* m = go->AddComponent<QxTools::MoverCycle>();
  m->_useMove = false;
  m->_useRotation = true;
  m->_rotationTransform = go->transform();
  m->_axis = QxTools::Rotator::Axis::Y;
  m->_targetAngle = 90.f;
  m->_rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);  // overshoots: clamped
  eng.RunFor(0.7, 0.02);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 90.f, 1e-3f);
}

TEST(MoverTest, RotatorTurnsPerPhysicsStep) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Fan");
  auto* r = go->AddComponent<QxTools::Rotator>();
  r->_speed = 0.5f;
  r->_aroundAxis = QxTools::Rotator::Axis::Y;
  r->Play();  // 3.6 degrees at once
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 3.6f, 1e-3f);
  eng.StepFrames(4, 0.02);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 18.f, 1e-3f);
  r->SetEnabled(false);
  eng.StepFrames(4, 0.02);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 18.f, 1e-3f);
}

TEST(MoverTest, NoiseMoverLegsEndOnTheSphereAndZeroLegsDoNotSpin) {
  engine::Engine eng;
  engine::Random::InitState(3);
  auto* go = engine::GameObject::Create("Fly");
  go->transform()->SetLocalPosition({5, 5, 5});
  auto* n = go->AddComponent<QxTools::NoiseMover>();
  n->_distanceBounds = {2, 2};
  n->_speedBounds = {4, 4};
  n->Move();
  // Each leg ends exactly on a point 2 units from the origin; the straight legs between
  // such points never leave the sphere.
  float farthest = 0.f;
  int onSphere = 0;
  for (int f = 0; f < 150; ++f) {
    eng.Step(0.02);
    const float d = engine::Vec::Distance(go->transform()->localPosition(), n->origin());
    farthest = std::max(farthest, d);
    onSphere += std::abs(d - 2.f) < 1e-4f ? 1 : 0;
  }
  EXPECT_LE(farthest, 2.f + 1e-4f);
  EXPECT_GE(onSphere, 4);
  n->Stop();
  EXPECT_FALSE(n->IsMoving());
  n->_distanceBounds = {0, 0};
  n->Move();  // zero-length legs: one per frame, never a hang
  eng.StepFrames(3, 0.02);
  EXPECT_TRUE(n->IsMoving());
}

TEST(MoverTest, CamTargetFollowsAtThePhysicsStep) {
  engine::Engine eng;
  auto* follow = engine::GameObject::Create("Player")->transform();
  auto* t = engine::GameObject::Create("Target")->AddComponent<QxTools::CamTarget>();
  t->_follow = follow;
  t->_offset = {0, 2, 0};
  follow->SetPosition({3, 0, 1});
  eng.Step(0.02);
  EXPECT_EQ(t->transform()->position(), Vector3(3, 2, 1));
}

}  // namespace
