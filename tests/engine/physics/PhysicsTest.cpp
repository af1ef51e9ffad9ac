/*
 * Checks the scene queries (rays, sphere and capsule casts, overlaps) against a few colliders
 * whose surfaces lie at known distances along an axis. Most tests share one small scene and pick
 * targets out of it by layer mask and by how triggers are treated; the mesh and capsule test
 * builds its own. No test steps the engine, so each query has to see the colliders as they were
 * just placed, moved or resized. Expected distances follow from the surface position minus the
 * start, less the radius for a swept shape.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// Slack for distances and points; the swept shapes below pass wider values for their contact
// points and normals.
constexpr float kEps = 2e-3f;

void ExpectVec(Vector3 a, Vector3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A wall whose near face is at z = 4.5, a trigger box whose near face is at z = 1.5 (layer 4),
// and a ball around the origin where the casts start.
struct Range {
  // As a member, the engine is constructed before the constructor body runs, so it already exists
  // when the first GameObject is created.
  engine::Engine eng;
  engine::BoxCollider* wall;
  engine::BoxCollider* trigger;
  engine::SphereCollider* ball;
  Range() {
    auto* w = engine::GameObject::Create("Wall");
    w->transform()->SetPosition({0, 0, 5});
    wall = w->AddComponent<engine::BoxCollider>();
    wall->SetSize({10, 10, 1});
    w->SetLayer(8);
    auto* t = engine::GameObject::Create("Trigger");
    t->transform()->SetPosition({0, 0, 2});
    trigger = t->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    t->SetLayer(4);
    auto* b = engine::GameObject::Create("Ball");
    ball = b->AddComponent<engine::SphereCollider>();
    ball->SetRadius(1.f);
    b->SetLayer(9);
    // Off by default, so that it takes no part in queries; the cast test switches it on when it
    // needs something around the start.
    ball->SetEnabled(false);
  }
};

TEST(PhysicsTest, RaycastReportsPointNormalDistanceAndCollider) {
  Range r;
  struct Row {
    const char* what;
    int mask;
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const engine::Collider* expected;
    float distance;
  };
  // The trigger argument of a call wins over the global flag: "ignore" passes the trigger with the
  // flag on, and "collide" stops at it with the flag off. Only UseGlobal reads the flag. The last
  // row's mask names layer 3, which holds nothing here, so the ray must miss.
  const std::vector<Row> rows = {
      {"global on", ~0, QueryTriggerInteraction::UseGlobal, true, r.trigger, 1.5f},
      {"global off", ~0, QueryTriggerInteraction::UseGlobal, false, r.wall, 4.5f},
      {"ignore", ~0, QueryTriggerInteraction::Ignore, true, r.wall, 4.5f},
      {"collide", ~0, QueryTriggerInteraction::Collide, false, r.trigger, 1.5f},
      {"wall layer only", 1 << 8, QueryTriggerInteraction::Collide, true, r.wall, 4.5f},
      {"no layers", 1 << 3, QueryTriggerInteraction::Collide, true, nullptr, 0},
  };
  for (const auto& row : rows) {
    Physics::SetQueriesHitTriggers(row.globalHitsTriggers);
    RaycastHit hit;
    const bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, row.mask, row.triggers);
    ASSERT_EQ(any, row.expected != nullptr) << row.what;
    if (!any) continue;
    EXPECT_EQ(hit.collider.get(), row.expected) << row.what;
    EXPECT_NEAR(hit.distance, row.distance, kEps) << row.what;
    ExpectVec(hit.point, {0, 0, row.distance});
    ExpectVec(hit.normal, {0, 0, -1});
  }
  // The rows leave the flag as the last one set it, so it is set explicitly for the casts below. A
  // length of 1 ends before the trigger's near face at 1.5.
  Physics::SetQueriesHitTriggers(true);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1.f));  // too short
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));        // unbounded
  RaycastHit far;
  // The mask leaves out the trigger, so the ray runs from z = -1000 to the wall face at 4.5, which
  // is 1004.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, -1000}, {0, 0, 1}, far, Physics::kInfinity, 1 << 8));
  EXPECT_NEAR(far.distance, 1004.5f, kEps);
}

TEST(PhysicsTest, RaycastAllIsSortedByDistance) {
  Range r;
  auto hits = Physics::RaycastAll(engine::Ray({0, 0, 0}, {0, 0, 1}), 100.f, ~0, QueryTriggerInteraction::Collide);
  // An ASSERT, because the lines below index into the list. The trigger at 1.5 has to come before
  // the wall at 4.5.
  ASSERT_GE(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider.get(), r.trigger);
  EXPECT_EQ(hits.back().collider.get(), r.wall);
}

TEST(PhysicsTest, DefaultLayersSkipIgnoreRaycast) {
  Range r;
  // With the wall on the skipped layer and triggers ignored, nothing is left for the last ray to
  // hit.
  r.wall->gameObject()->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
  // Each name contributes one shifted by its layer number: Default is layer 0 and gives 1, Water
  // is layer 4 and gives 16.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Water"}), 1 | 16);
  EXPECT_EQ(engine::LayerMask::LayerToName(5), "UI");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
}

TEST(PhysicsTest, SphereAndCapsuleCastsStopAtTheWallAndSkipWhatTheyStartIn) {
  Range r;
  r.ball->SetEnabled(true);  // overlaps every cast's start
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100.f, ~0, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider.get(), r.wall);
  // The distance is how far the centre travels, not how far away the contact is: the face at 4.5
  // less the radius 0.5 gives 4.0, while the hit point still lies on the face.
  EXPECT_NEAR(hit.distance, 4.0f, kEps);
  ExpectVec(hit.point, {0, 0, 4.5f}, 2e-2f);
  ExpectVec(hit.normal, {0, 0, -1}, 1e-2f);

  // The capsule stands along Y and moves along Z, so only its radius counts and it stops at 4.0
  // like the sphere.
  ASSERT_TRUE(Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, {0, 0, 1}, hit, 100.f, ~0,
                                   QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider.get(), r.wall);
  EXPECT_NEAR(hit.distance, 4.0f, kEps);
  ExpectVec(hit.normal, {0, 0, -1}, 1e-2f);

  // Triggers count when asked; a cast too short reaches nothing.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100.f, ~0, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider.get(), r.trigger);
  EXPECT_NEAR(hit.distance, 1.0f, kEps);
  // The sphere would need 4.0 to touch the wall, so 3.9 falls just short.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 3.9f, ~0, QueryTriggerInteraction::Ignore));

  // A ray does hit the ball it starts in only if it is outside; from outside, the ball blocks.
  ASSERT_TRUE(Physics::SphereCast({0, 0, -5}, 0.5f, {0, 0, 1}, hit, 100.f, ~0, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider.get(), r.ball);
  // The ball's near side is at z = -1, so the centre stops at -1.5, which is 3.5 from the start at
  // -5.
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
}

TEST(PhysicsTest, OverlapSphereFindsTouchingColliders) {
  Range r;
  // Reaches z = 4.6, just past the wall face at 4.5; the radius 0.4 below reaches only 4.4.
  auto near = Physics::OverlapSphere({0, 0, 4}, 0.6f);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], r.wall);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 4}, 0.4f).empty());
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.1f, ~0, QueryTriggerInteraction::Collide).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f, ~0, QueryTriggerInteraction::Ignore).empty());
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 4}, 0.6f, 1 << 8));
}

TEST(PhysicsTest, RayAgainstOneColliderOnly) {
  Range r;
  RaycastHit hit;
  ASSERT_TRUE(r.wall->Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, 100.f));  // the trigger is not in the way
  EXPECT_EQ(hit.collider.get(), r.wall);
  EXPECT_NEAR(hit.distance, 4.5f, kEps);
  EXPECT_FALSE(r.wall->Raycast(engine::Ray({0, 0, 0}, {0, 0, -1}), hit, 100.f));
  EXPECT_FALSE(r.ball->Raycast(engine::Ray({0, 0, -5}, {0, 0, 1}), hit, 100.f));  // disabled
}

TEST(PhysicsTest, MovedTransformsMoveStaticColliders) {
  Range r;
  RaycastHit hit;
  // The wall is 1 thick, so its near face is half a unit before its centre: 8 - 0.5 = 7.5.
  r.wall->transform()->SetPosition({0, 0, 8});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, 1 << 8));
  EXPECT_NEAR(hit.distance, 7.5f, kEps);
  r.wall->transform()->SetLocalScale({1, 1, 3});  // now 3 thick
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, 1 << 8));
  EXPECT_NEAR(hit.distance, 6.5f, kEps);
  // The offset is scaled by 3 along with the box, so the centre moves from 8 to 5, and half the
  // thickness of 3 puts the near face at 3.5.
  r.wall->SetCenter({0, 0, -1});  // local offset, scaled
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f, 1 << 8));
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
}

TEST(PhysicsTest, MeshAndCapsuleColliders) {
  engine::Engine eng;
  auto* floor = engine::GameObject::Create("Floor");
  // Both triangles are wound so that the cross product of their first two edges from vertex 0
  // points up, matching the normal expected below. The ray at the origin lands on the diagonal
  // they share.
  floor->AddComponent<engine::MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                       {0, 2, 1, 0, 3, 2});
  auto* pillar = engine::GameObject::Create("Pillar");
  pillar->transform()->SetPosition({3, 1, 0});
  auto* cap = pillar->AddComponent<engine::CapsuleCollider>();
  cap->SetRadius(0.5f);
  // The height includes the round ends: centred at y = 1, the capsule spans y = 0 to 2, so the ray
  // from y = 5 travels 3.
  cap->SetHeight(2.f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 5.f, kEps);
  ExpectVec(hit.normal, {0, 1, 0});
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), cap);
  EXPECT_NEAR(hit.distance, 2.5f, kEps);
  ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.f, kEps);  // top of the upper cap at y = 2
  cap->SetDirection(0);                   // lying along X: top at y = 1.5
  ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, kEps);
}

}  // namespace
