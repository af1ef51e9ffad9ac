/*
 * Checks that physics queries look through the colliders named in an ignore list and still stop at
 * the others, and that the project's layers keep their numbers and collision pairs. The cast test
 * drives a ray, a sphere and a capsule through one table, so the three kinds of query have to
 * agree on the wall they hit. The layer test starts an engine on the real assets folder and reads
 * the settings that the engine puts in force. In both, the engine is built before anything is
 * created or queried.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

// Two walls one behind the other along +z: near face of the first at z = 2.5, of the second at 5.5.
struct Corridor {
  // Declared before the wall pointers and built before the constructor body runs, so the engine is
  // there when the walls are created. The pointers are plain references into its world and are not
  // deleted here.
  engine::Engine eng;
  engine::BoxCollider* nearWall;
  engine::BoxCollider* farWall;
  Corridor() {
    nearWall = Wall("Near", 3.f);
    farWall = Wall("Far", 6.f);
  }
  static engine::BoxCollider* Wall(const char* name, float z) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, z});
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The depth of 1 puts the near face half a unit before the centre: 3 - 0.5 = 2.5. The 10 by 10
    // front is far wider than the 0.5 radius shapes, so a cast along the axis cannot slip past an
    // edge.
    box->SetSize({10, 10, 1});
    return box;
  }
};

TEST(QueryExclusionTest, CastsLookThroughIgnoredCollidersOnly) {
  Corridor c;
  // A list with a single null entry has to behave like no exclusion at all.
  const engine::Collider* none[] = {nullptr};
  const engine::Collider* nearOnly[] = {c.nearWall};
  const engine::Collider* both[] = {c.nearWall, c.farWall};
  struct Row {
    const char* what;
    engine::IgnoredColliders ignore;
    const engine::Collider* expected;
  };
  const Row rows[] = {
      {"nothing ignored", none, c.nearWall},
      {"near ignored", nearOnly, c.farWall},
      {"both ignored", both, nullptr},
  };
  for (const Row& row : rows) {
    RaycastHit ray, sphere, capsule;
    const bool r = Physics::Raycast({0, 0, 0}, {0, 0, 1}, ray, 100.f, ~0, QueryTriggerInteraction::Ignore, row.ignore);
    const bool s =
        Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, sphere, 100.f, ~0, QueryTriggerInteraction::Ignore, row.ignore);
    // The end points at y -0.5 and 0.5 with radius 0.5 make a capsule reaching from y -1 to 1.
    const bool k = Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, {0, 0, 1}, capsule, 100.f, ~0,
                                        QueryTriggerInteraction::Ignore, row.ignore);
    EXPECT_EQ(r, row.expected != nullptr) << row.what;
    EXPECT_EQ(s, row.expected != nullptr) << row.what;
    EXPECT_EQ(k, row.expected != nullptr) << row.what;
    // On a miss there is no collider to compare, so only the return values count.
    if (!row.expected) continue;
    EXPECT_EQ(ray.collider.get(), row.expected) << row.what;
    EXPECT_EQ(sphere.collider.get(), row.expected) << row.what;
    EXPECT_EQ(capsule.collider.get(), row.expected) << row.what;
  }
  // An ignored collider stays in the world: the next query without the list sees it again.
  EXPECT_TRUE(c.nearWall->enabled());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.f));
  EXPECT_EQ(hit.collider.get(), c.nearWall);
  const auto all = Physics::RaycastAll(engine::Ray({0, 0, 0}, {0, 0, 1}), 100.f, ~0, QueryTriggerInteraction::Ignore,
                                       nearOnly);
  // The ray crosses both walls, so exactly one result shows that the list filters RaycastAll too,
  // and not just the nearest hit.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].collider.get(), c.farWall);
}

TEST(QueryExclusionTest, ProjectLayersAreNamedAndKeepTheUserOutOfTheWorld) {
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  const struct {
    const char* name;
    int layer;
  } layers[] = {{"Default", 0}, {"User", 7},       {"HitBox", 8},        {"Ground", 9},
                {"Walls", 10},  {"Block", 11},     {"Climbable", 20},    {"SmallObjects", 21}};
  for (const auto& l : layers) EXPECT_EQ(engine::LayerMask::NameToLayer(l.name), l.layer) << l.name;
  // A mask has one bit per layer number: 512 for layer 9 and 1024 for layer 10 give 1536.
  EXPECT_EQ(engine::LayerMask::GetMask({"Ground", "Walls"}), (1 << 9) | (1 << 10));
  const auto& settings = engine::PhysicsSettings::Current();
  EXPECT_TRUE(settings.LayersCollide(7, 0));  // the user still enters zones
  EXPECT_FALSE(settings.LayersCollide(7, 9));
  EXPECT_FALSE(settings.LayersCollide(7, 10));
  EXPECT_FALSE(settings.LayersCollide(7, 8));
  EXPECT_FALSE(settings.LayersCollide(8, 8));
  EXPECT_TRUE(settings.LayersCollide(9, 10));
  EXPECT_TRUE(settings.LayersCollide(20, 0));
}

}  // namespace
