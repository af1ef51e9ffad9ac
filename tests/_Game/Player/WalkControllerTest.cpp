/*
 * Walks a kinematic capsule over boxes in exact physics steps and compares its position and
 * velocities with values worked out by hand. Input is given once through Move and stays in force
 * over the steps that follow. The cases go from plain acceleration over walls, steps and falls to
 * ground that pushes back, and each builds its own world, so no position or stored input carries
 * over.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "_Game/Player/WalkDirectionController.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "_Game/Player/WalkTestKit.h"

namespace {

using engine::Vector3;
using walktest::Box;
using walktest::WalkWorld;

TEST(WalkControllerTest, AcceleratesToMaxSpeedAndSlowsDownAtTheSameRate) {
  WalkWorld w;
  // The acceleration counts per physics step, not per second: 0.5 of a top speed of 5 adds 0.1 to
  // the percentage each step.
  w.walk->_acceleration = 0.5f;  // full speed (5) after 10 steps
  w.walk->Move({0.f, 1.f});
  std::vector<float> percents;
  for (int i = 0; i < 12; ++i) {
    w.Step();
    percents.push_back(w.walk->WalkSpeedPercent());
  }
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(percents[i], std::min(1.f, 0.1f * (i + 1)), 1e-4f) << i;
  // MoveVelocity is the distance covered in one step: 5 * 0.02 = 0.1.
  EXPECT_NEAR(w.walk->MoveVelocity().z, 5.f * 0.02f, 1e-5f);
  EXPECT_NEAR(w.position().y, 0.f, 1e-3f);  // stays on the ground
  EXPECT_TRUE(w.walk->IsGrounded());
  w.walk->Move({0.f, 0.f});
  w.Step(3);
  EXPECT_NEAR(w.walk->WalkSpeedPercent(), 0.7f, 1e-4f);
  const float z = w.position().z;
  // Nine steps of speeding up sum to 4.5, three at full speed give 3 and three of slowing down
  // 2.4: 9.9 in all, times 0.1 a step, is 0.99 units.
  EXPECT_NEAR(z, 0.02f * 5.f * (0.1f + 0.2f + 0.3f + 0.4f + 0.5f + 0.6f + 0.7f + 0.8f + 0.9f + 3.f + 0.9f + 0.8f + 0.7f),
              2e-3f);
}

TEST(WalkControllerTest, SafeWithZeroSpeedDisabledAndCannotMove) {
  WalkWorld w;
  // With a top speed of 0 the share of full speed would be 0 / 0; it has to read 0 instead.
  w.walk->_maxSpeed = 0.f;
  w.walk->Move({1.f, 0.f});
  w.Step(3);
  EXPECT_EQ(w.walk->WalkSpeedPercent(), 0.f);
  EXPECT_NEAR(w.position().x, 0.f, 1e-5f);

  w.walk->_maxSpeed = 5.f;
  w.walk->SetIsEnabled(false);
  w.Step(3);
  EXPECT_NEAR(w.position().x, 0.f, 1e-5f);
  w.walk->SetIsEnabled(true);  // the stored input is kept
  w.Step();
  EXPECT_GT(w.position().x, 0.f);
  // Unlike disabling, which keeps the input, CanMove = false throws it away on the next step.
  w.walk->CanMove = false;
  w.Step();
  EXPECT_EQ(w.walk->StoredInput(), engine::Vector2(0.f));
}

TEST(WalkControllerTest, StopsAtAWallHeadOnAndSlidesAlongItAtAnAngle) {
  {
    WalkWorld w;
    Box("Wall", {0.f, 1.f, 3.f}, {20.f, 2.f, 1.f}, walktest::kWalls);  // near face at z = 2.5
    w.walk->Move({0.f, 1.f});
    w.Step(100);
    EXPECT_NEAR(w.position().z, 2.f, 0.02f);  // the capsule's front at the face, less the skin
    EXPECT_LT(w.position().z, 2.f);
    EXPECT_NEAR(w.position().x, 0.f, 1e-4f);
    EXPECT_NE(w.walk->SlidingWall(), nullptr);
    ASSERT_NE(w.walk->UtilityTransform(), nullptr);
    EXPECT_EQ(w.walk->UtilityTransform()->gameObject()->name(), "Utility Transform Player");
  }
  {
    WalkWorld w;
    Box("Wall", {0.f, 1.f, 3.f}, {20.f, 2.f, 1.f}, walktest::kWalls);
    const float d = std::sqrt(0.5f);
    w.walk->Move({d, d});
    w.Step(100);
    EXPECT_NEAR(w.position().z, 2.f, 0.05f);
    EXPECT_GT(w.walk->Push().x, 0.f);  // slid toward the side the input leans to
    // On the diagonal, x grows as fast as z, so the player meets the wall at about x = 2; anything
    // beyond that is sliding. The settled push is (1 - 0.7071) * 0.1, about 0.029 a step.
    EXPECT_GT(w.position().x, 2.f);
    // k = 1 + cos(135 degrees): the push settles at that share of full speed.
    EXPECT_NEAR(w.walk->Push().x, (1.f - d) * 5.f * 0.02f, 2e-3f);
  }
}

TEST(WalkControllerTest, StepsUpLowStepsNotHighOnesAndSnapsDown) {
  struct Row {
    float step;
    bool climbs;
  };
  const Row rows[] = {{0.3f, true}, {0.45f, true}, {1.2f, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    WalkWorld w;
    Box("Step", {0.f, row.step * 0.5f, 6.f}, {20.f, row.step, 8.f}, walktest::kGround);  // from z = 2
    int airborne = 0;
    w.walk->Airborn.Subscribe([&] { ++airborne; });
    w.walk->Move({0.f, 1.f});
    // 60 steps at 0.1 reach about z = 6 when nothing stops the player, still on the step, which
    // ends at z = 10. Against the high step the capsule's radius holds it near z = 1.5.
    w.Step(60);
    if (row.climbs) {
      EXPECT_NEAR(w.position().y, row.step, 1e-3f);
      EXPECT_GT(w.position().z, 4.f);
    } else {
      EXPECT_NEAR(w.position().y, 0.f, 1e-3f);
      EXPECT_LT(w.position().z, 1.6f);
    }
    EXPECT_EQ(airborne, 0);
  }
  // Walking off a low ledge snaps straight down to the ground below, without falling.
  WalkWorld w;
  Box("Ledge", {0.f, 0.15f, 0.f}, {4.f, 0.3f, 4.f}, walktest::kGround);
  w.player->transform()->SetPosition({0.f, 0.3f, 0.f});
  int airborne = 0;
  w.walk->Airborn.Subscribe([&] { ++airborne; });
  w.walk->Move({0.f, 1.f});
  // The ledge ends at z = 2 and 40 steps cover about 4 units, so the player is well past the edge.
  w.Step(40);
  EXPECT_GT(w.position().z, 3.f);
  EXPECT_NEAR(w.position().y, 0.f, 1e-3f);
  EXPECT_EQ(airborne, 0);
}

TEST(WalkControllerTest, FallsWithScaledGravityAndLands) {
  WalkWorld w(false);
  Box("Low ground", {0.f, -3.5f, 0.f}, {40.f, 1.f, 40.f}, walktest::kGround);  // top at y = -3
  w.walk->_gravity = 2.f;
  int airborne = 0, grounded = 0;
  w.walk->Airborn.Subscribe([&] { ++airborne; });
  w.walk->Grounded.Subscribe([&] { ++grounded; });
  w.Step();
  EXPECT_FALSE(w.walk->IsGrounded());
  EXPECT_EQ(airborne, 1);
  // Gravity is kept as distance per step, hence the step time twice: -9.81 * 0.0004 * 2 =
  // -0.00785. Two steps drop g + 2g = 3g.
  const float g = -9.81f * 0.02f * 0.02f * 2.f;
  EXPECT_NEAR(w.walk->Gravity().y, g, 1e-6f);
  w.Step();
  EXPECT_NEAR(w.walk->Gravity().y, 2.f * g, 1e-6f);  // the fall gathers step by step
  EXPECT_NEAR(w.position().y, 3.f * g, 1e-5f);
  // After n steps the drop is g * n(n + 1) / 2, which passes 3 units at about n = 28, so 60 steps
  // leave time to land.
  w.Step(60);
  EXPECT_TRUE(w.walk->IsGrounded());
  EXPECT_EQ(grounded, 1);
  EXPECT_NEAR(w.position().y, -3.f, 1e-3f);
  EXPECT_EQ(w.walk->Gravity(), Vector3(0.f));
}

TEST(WalkControllerTest, BlockingGroundPushesBackAndTheFacingFollows) {
  WalkWorld w;
  auto* pad = Box("Block", {0.f, 0.f, 3.f}, {4.f, 0.2f, 4.f}, walktest::kBlock);
  pad->SetIsTrigger(true);  // block ground counts even as a trigger
  auto* dir = w.player->AddComponent<Gravelmarch::WalkDirectionController>();
  dir->_mode = Gravelmarch::WalkDirectionController::Modes::Walk;
  dir->_angularSpeed = 90.f;
  w.walk->Move({1.f, 0.f});
  // Two steps are 0.04 s, and 90 degrees a second allow 3.6 degrees in that time.
  w.Step(2);
  // Turned toward +x by at most 90 degrees a second.
  EXPECT_NEAR(w.player->transform()->eulerAngles().y, 3.6f, 1e-2f);
  // The pad's edge is at x = -2, so the player, still walking toward +x, runs against it from the
  // side.
  w.player->transform()->SetPosition({-3.f, 0.f, 3.f});
  w.Step(30);
  EXPECT_NEAR(w.walk->BlockPush().x, -5.f * 0.02f, 1e-4f);  // grown to cancel full speed
  EXPECT_LT(w.position().x, -2.f);
  w.walk->Move({0.f, 0.f});
  w.player->transform()->SetPosition({-10.f, 0.f, -10.f});
  w.Step(3);
  EXPECT_EQ(w.walk->BlockPush(), Vector3(0.f));  // decays off that ground
  const float yaw = w.player->transform()->eulerAngles().y;
  w.Step(10);
  EXPECT_NEAR(w.player->transform()->eulerAngles().y, yaw, 1e-3f);  // keeps facing while still
}

}  // namespace
