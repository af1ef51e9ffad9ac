/*
 * Drives rigidbodies through forces, gravity, kinematic moves, constraints and collider ownership,
 * and compares the result with values worked out by hand. Tests build their own Engine, create
 * bodies through one helper where a plain sphere will do, and advance time with Step or
 * StepFrames. Physics moves on a fixed step of 0.02 s, so most checks count whole steps. Settings
 * and queued moves show up only after a step, which is why many tests step once before they
 * measure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vector3;

// Makes a small sphere body with gravity off unless asked for, so that a velocity read later comes
// only from what the test applied. An engine must already exist, and the object stays in its world
// until it is destroyed there.
engine::Rigidbody* Body(Vector3 at, bool gravity = false) {
  auto* go = engine::GameObject::Create("Body");
  go->transform()->SetPosition(at);
  go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetUseGravity(gravity);
  return rb;
}

TEST(RigidbodyTest, ExplosionVelocityChangeFallsOffLinearlyWithDistance) {
  engine::Engine eng;
  struct Row {
    Vector3 at;
    float radius, upwards;
    Vector3 expected;
  };
  // Expected speed is f * (1 - distance / radius), directed away from the centre: at distance 1
  // with radius 5 it is 10 * 0.8 = 8. The upwards value lowers the point that sets the direction
  // but not the one that sets the falloff. In the last row the direction comes from (0, -2, 0),
  // while the distance stays 2 of 4, which gives 5.
  const float f = 10.f;
  const std::vector<Row> rows = {
      {{1, 0, 0}, 5, 0, {8, 0, 0}},
      {{0, 0, -2.5f}, 5, 0, {0, 0, -5}},
      {{4, 0, 0}, 5, 0, {2, 0, 0}},
      {{5, 0, 0}, 5, 0, {0, 0, 0}},
      {{6, 0, 0}, 5, 0, {0, 0, 0}},         // beyond the radius: untouched
      {{40, 0, 0}, 0, 0, {10, 0, 0}},       // radius 0: full force anywhere
      {{3, 0, 0}, 0, 1, Vector3(3, 1, 0) / std::sqrt(10.f) * 10.f},  // lowered point lifts
      {{2, 0, 0}, 4, 2, Vector3(1, 1, 0) / std::sqrt(2.f) * 5.f},    // falloff from the point itself
  };
  for (const auto& row : rows) {
    auto* rb = Body(row.at);
    rb->AddExplosionForce(f, {0, 0, 0}, row.radius, row.upwards, engine::ForceMode::VelocityChange);
    // Read without a step in between: a velocity change shows in velocity() at once.
    const Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, row.expected.x, 1e-4f) << row.at.x << "," << row.at.z;
    EXPECT_NEAR(v.y, row.expected.y, 1e-4f) << row.at.x << "," << row.at.z;
    EXPECT_NEAR(v.z, row.expected.z, 1e-4f) << row.at.x << "," << row.at.z;
  }
}

TEST(RigidbodyTest, ForceModesScaleByMassAsTheirNamesSay) {
  engine::Engine eng;
  struct Row {
    engine::ForceMode mode;
    float mass;
    // VelocityChange ignores mass and time, giving 10. Impulse divides by mass: 10 / 2 = 5. Force
    // also multiplies by the step: 10 * 0.02 / 2 = 0.1. Acceleration leaves the mass out: 10 *
    // 0.02 = 0.2.
    float expectedVx;  // after one 0.02 s step, force 10 along x
  };
  const std::vector<Row> rows = {
      {engine::ForceMode::VelocityChange, 2, 10},
      {engine::ForceMode::Impulse, 2, 5},
      {engine::ForceMode::Force, 2, 10 * 0.02f / 2},
      {engine::ForceMode::Acceleration, 2, 10 * 0.02f},
  };
  for (const auto& row : rows) {
    auto* rb = Body({0, 100, 0});
    rb->SetMass(row.mass);
    eng.Step(0.02);  // settings take effect at the step
    rb->SetVelocity({0, 0, 0});
    rb->AddForce({10, 0, 0}, row.mode);
    eng.Step(0.02);
    EXPECT_NEAR(rb->velocity().x, row.expectedVx, 1e-4f) << static_cast<int>(row.mode);
    // The rows share one spawn point, so the body has to go before the next one is created, or the
    // two spheres would overlap and push each other apart.
    engine::Object::DestroyImmediate(rb->gameObject());
  }
}

TEST(RigidbodyTest, FallsUnderGravityOnTheFixedClockDeterministically) {
  // A new engine for each run means that no clock remainder or body carries over. The pair holds
  // copies, so the result outlives the engine.
  auto run = [](int frames) {
    engine::Engine eng;
    auto* rb = Body({0, 100, 0}, true);
    eng.StepFrames(frames, 1.0 / 60.0);
    return std::pair(rb->transform()->position(), rb->velocity());
  };
  // 30 frames of 1/60 s = 0.5 s = 25 fixed steps of 0.02 s (semi-implicit Euler).
  const auto [p, v] = run(30);
  const int n = 25;
  const float dt = 0.02f, g = -9.81f;
  EXPECT_NEAR(v.y, g * dt * n, 1e-3f);
  // Semi-implicit Euler updates the velocity first, so step k moves the body by g * dt * dt * k.
  // Summed over 25 steps the factor is 25 * 26 / 2 = 325, a fall of about 1.275 from 100.
  EXPECT_NEAR(p.y, 100 + g * dt * dt * n * (n + 1) / 2, 1e-3f);
  EXPECT_FLOAT_EQ(p.x, 0.f);
  const auto [p2, v2] = run(30);
  // Compared exactly, without a tolerance: the same steps must give the same bits.
  EXPECT_EQ(p, p2);
  EXPECT_EQ(v, v2);
}

TEST(RigidbodyTest, GravitySwitchAndWorldGravity) {
  engine::Engine eng;
  auto* off = Body({0, 0, 0}, false);
  auto* on = Body({5, 0, 0}, true);
  engine::Physics::SetGravity({0, 0, 10});
  eng.Step(0.02);
  EXPECT_EQ(off->velocity(), Vector3(0.f));
  // One step under the new gravity gives 10 * 0.02 = 0.2 along z, and the check on y shows that
  // the default downward pull is gone.
  EXPECT_NEAR(on->velocity().z, 0.2f, 1e-5f);
  EXPECT_NEAR(on->velocity().y, 0.f, 1e-6f);
}

TEST(RigidbodyTest, KinematicMovePositionLandsAtTheNextStep) {
  engine::Engine eng;
  auto* rb = Body({0, 0, 0});
  rb->SetIsKinematic(true);
  eng.Step(0.02);
  rb->MovePosition({1, 2, 3});
  rb->MoveRotation(engine::Quat::Euler({0, 90, 0}));
  EXPECT_EQ(rb->transform()->position(), Vector3(0.f));  // not before the step
  // 0.005 s is less than the fixed step, so the queued move has to wait. The following 0.02 s
  // brings the clock to 0.025 s, enough for one step.
  eng.Step(0.005);                                      // a frame without a fixed step
  EXPECT_EQ(rb->transform()->position(), Vector3(0.f));
  eng.Step(0.02);
  EXPECT_EQ(rb->transform()->position(), Vector3(1, 2, 3));
  EXPECT_NEAR(engine::Quat::Angle(rb->transform()->rotation(), engine::Quat::Euler({0, 90, 0})), 0.f, 1e-3f);
}

TEST(RigidbodyTest, KinematicBodyPushesDynamicOne) {
  engine::Engine eng;
  auto* pusher = Body({0, 0, 0});
  pusher->SetIsKinematic(true);
  // Two spheres of radius 0.1 placed 0.3 apart leave a gap of 0.1, so the pusher makes contact
  // only after a few of its 0.05 moves.
  auto* pushed = Body({0.3f, 0, 0});
  pushed->SetMass(1);
  for (int i = 0; i < 10; ++i) {
    pusher->MovePosition({0.05f * (i + 1), 0, 0});
    eng.Step(0.02);
  }
  // The pusher's last target is x = 0.5, so the dynamic body must have been carried ahead of it
  // from its start at 0.3.
  EXPECT_GT(pushed->transform()->position().x, 0.5f);
}

TEST(RigidbodyTest, FrozenRotationAndPositionAxes) {
  engine::Engine eng;
  auto* rb = Body({0, 0, 0});
  rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_TRUE(rb->freezeRotation());
  eng.Step(0.02);
  // Pushing at an offset of (1, 0, 0) would cause both motion and spin: the torque is (0, -10,
  // 10). With rotation and y frozen, only the movement along z may remain.
  rb->AddForceAtPosition({0, 10, 10}, {1, 0, 0}, engine::ForceMode::Impulse);
  eng.Step(0.02);
  EXPECT_EQ(rb->angularVelocity(), Vector3(0.f));
  EXPECT_NEAR(rb->velocity().y, 0.f, 1e-6f);
  EXPECT_GT(rb->velocity().z, 1.f);
  rb->SetFreezeRotation(false);
  EXPECT_FALSE(rb->freezeRotation());
}

TEST(RigidbodyTest, BodyAddedUnderExistingColliderTakesItAlong) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Part");
  go->transform()->SetPosition({0, 10, 0});
  go->AddComponent<engine::BoxCollider>();
  eng.Step(0.02);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
  // The box keeps its default size of 1, so its top is at 10.5 and a ray from 20 travels 9.5.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_EQ(hit.rigidbody(), nullptr);
  auto* rb = go->AddComponent<engine::Rigidbody>();
  // Gravity is left at its default here. Ten steps drop the body by about 9.81 * 0.0004 * 55 =
  // 0.22, enough to pass the 9.9 bound below.
  eng.StepFrames(10, 0.02);
  ASSERT_TRUE(engine::Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_LT(go->transform()->position().y, 9.9f);  // falling
  EXPECT_NEAR(hit.distance, 20 - (go->transform()->position().y + 0.5f), 1e-3f);
  // Removing only the body leaves the collider and its object in place, and from then on the
  // height must not change by a single bit.
  engine::Object::DestroyImmediate(rb);
  const float y = go->transform()->position().y;
  eng.StepFrames(5, 0.02);
  EXPECT_EQ(go->transform()->position().y, y);  // static again
}

}  // namespace
