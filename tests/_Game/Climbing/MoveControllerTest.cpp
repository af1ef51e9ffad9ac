#include <gtest/gtest.h>

#include "_Game/Climbing/DirectionController.h"
#include "_Game/Climbing/MoveController.h"
#include "_Game/Player/WalkTestKit.h"
#include "engine/math/Quat.h"

namespace {

using engine::Vector3;
using walktest::Box;

constexpr int kClimb = 20;

// A character (capsule radius 0.5, height 2, feet at its position) on the ground of the walk kit.
struct ClimbWorld {
  walktest::WalkWorld w;
  engine::Ref<Gravelmarch::MoveController> move;
  std::vector<std::string> log;
  ClimbWorld() {
    w.walk->SetIsEnabled(false);
    w.walk->SetEnabled(false);
    move = w.player->AddComponent<Gravelmarch::MoveController>();
    move->_moveMask = (1 << walktest::kGround) | (1 << walktest::kWalls);
    move->_climbMask = 1 << kClimb;
    move->_moveSpeed = 2.f;
    move->_climbSpeed = 1.f;
    move->OnStartClimbing.Subscribe([this] { log.push_back("start climbing"); });
    move->OnEndClimbing.Subscribe([this] { log.push_back("end climbing"); });
    move->OnAirborn.Subscribe([this] { log.push_back("airborne"); });
    move->OnGrounded.Subscribe([this] { log.push_back("grounded"); });
  }
  Vector3 position() const { return w.position(); }
};

TEST(MoveControllerTest, ClimbsAWallOnTheClimbLayerAndStandsOnItsTop) {
  ClimbWorld c;
  Box("Climb wall", {0.f, 1.5f, 3.f}, {10.f, 3.f, 1.f}, kClimb);  // face at z = 2.5, top at y = 3
  auto* facing = c.w.player->AddComponent<Gravelmarch::DirectionController>();
  c.w.player->transform()->SetRotation(engine::Quat::LookRotation({1.f, 0.f, 0.f}));
  c.move->Move({0.f, 1.f});
  c.w.Step(60);  // 1.2 m at 2 m/s: at the wall
  EXPECT_TRUE(c.move->IsClimbing);
  EXPECT_FALSE(c.move->IsGrounded);
  EXPECT_EQ(c.log, (std::vector<std::string>{"airborne", "start climbing"}));
  EXPECT_EQ(c.move->Gravity, Vector3(0.f));
  const float y = c.position().y;
  c.w.Step(10);
  EXPECT_NEAR(c.position().y - y, 10 * 1.f * 0.02f, 1e-3f);  // straight up at the climb speed
  EXPECT_LT(c.position().z, 2.f);
  EXPECT_NEAR(c.move->ClimbNormal().z, -1.f, 1e-3f);
  EXPECT_NEAR(c.w.player->transform()->forward().z, 1.f, 1e-2f);  // faces the wall
  // Zero input: the tests are skipped, it stays on the wall without gravity.
  c.move->Move({0.f, 0.f});
  const float held = c.position().y;
  c.w.Step(10);
  EXPECT_TRUE(c.move->IsClimbing);
  EXPECT_NEAR(c.position().y, held, 1e-5f);
  c.move->Move({0.f, 1.f});
  c.w.Step(145);  // over the rounded top edge; the wall is 1 deep
  EXPECT_FALSE(c.move->IsClimbing);
  EXPECT_TRUE(c.move->IsGrounded);
  EXPECT_NEAR(c.position().y, 3.f, 1e-2f);
  EXPECT_GT(c.position().z, 2.5f);
  ASSERT_GE(c.log.size(), 4u);
  EXPECT_EQ(c.log[2], "grounded");  // the landing comes before the end of the climb
  EXPECT_EQ(c.log[3], "end climbing");
  (void)facing;
}

TEST(MoveControllerTest, HopsOffEdgesAndOutsidePushesFade) {
  {
    ClimbWorld c;
    c.w.player->transform()->SetPosition({0.f, 0.f, 20.45f});  // the ground ends at z = 20
    c.move->Move({0.f, 1.f});
    c.w.Step(2);
    EXPECT_EQ(c.log, (std::vector<std::string>{"airborne"}));
    EXPECT_GT(c.move->LastJumpPoint.z, 20.45f);
  }
  {
    ClimbWorld c;
    c.move->AddExternalForce({0.1f, 0.f, 0.f});
    EXPECT_NEAR(c.move->ExternalForces.x, 0.065f, 1e-6f);
    c.w.Step();
    EXPECT_NEAR(c.move->ExternalForces.x, 0.04f, 1e-6f);
    EXPECT_NEAR(c.position().x, 0.04f, 1e-4f);
    c.w.Step(2);
    EXPECT_EQ(c.move->ExternalForces, Vector3(0.f));
  }
  {  // A block-layer collider under the next position cancels the move; walls alone do not.
    ClimbWorld c;
    c.move->_blockMask = 1 << walktest::kBlock;
    Box("Block", {0.f, 0.05f, 1.5f}, {4.f, 0.1f, 1.f}, walktest::kBlock)->SetIsTrigger(true);
    c.move->Move({0.f, 1.f});
    c.w.Step(60);
    EXPECT_LT(c.position().z, 1.01f);
    EXPECT_GT(c.position().z, 0.9f);
  }
}

}  // namespace
