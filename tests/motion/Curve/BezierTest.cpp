/*
 * Checks Bezier evaluation on plain points, then the Group that derives such points from live
 * transforms. A Group chooses linear, quadratic or cubic by which handles it was given, and
 * compares current positions with saved ones to report changes. The second test is one sequence:
 * each step relies on the moves and saves before it.
 */
#include "motion/Curve/Bezier.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

using Curve::Bezier;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-6f);
  EXPECT_NEAR(a.y, b.y, 1e-6f);
  EXPECT_NEAR(a.z, b.z, 1e-6f);
}

TEST(BezierTest, PositionsOfEachForm) {
  const Bezier::Points cubic({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
  Bezier::Points quad({0, 0, 0}, {2, 0, 0});
  quad.SetHandle({1, 2, 0});
  // The parameter is clamped, so -0.5 gives the start and 2 gives the end. For the cubic at 0.5
  // the handles weigh 3/8 each and the end 1/8: x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75.
  struct Case {
    Bezier::Points p;
    float t;
    Vector3 want;
  } cases[] = {
      {cubic, 0.5f, {0.5f, 0.75f, 0}}, {cubic, -0.5f, {0, 0, 0}}, {cubic, 2.f, {1, 0, 0}},
      {quad, 0.5f, {1, 1, 0}},         {Bezier::Points({0, 0, 0}, {4, 0, 0}), 0.25f, {1, 0, 0}},
      {Bezier::Points(), 0.5f, {0, 0, 0}},
  };
  for (auto& c : cases) ExpectNear(Bezier::Position(c.p, c.t), c.want);
  EXPECT_EQ(quad.Type, Bezier::BezierType::Quadratic);
  quad.SetHandles({0, 1, 0}, {1, 1, 0});
  EXPECT_EQ(quad.Type, Bezier::BezierType::Cubic);
}

TEST(BezierTest, GroupFormsMissingPartsAndChanges) {
  engine::Engine eng;
  auto* origin = engine::GameObject::Create("Curve")->transform();
  origin->SetPosition({10, 0, 0});
  origin->SetLocalScale({2, 2, 2});
  auto make = [&](const char* n, Vector3 p) {
    auto* t = engine::GameObject::Create(n)->transform();
    t->SetPosition(p);
    return t;
  };
  auto* s = make("S", {10, 0, 0});
  auto* a = make("A", {10, 2, 0});
  auto* e = make("E", {14, 0, 0});
  auto* b = make("B", {14, 2, 0});

  Bezier::Group both(origin, s, a, e, b);
  auto p = both.GetPoint();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Type, Bezier::BezierType::Cubic);
  ExpectNear(p->End, {2, 0, 0});  // in the origin's scaled local space
  EXPECT_EQ(Bezier::Group(origin, s, nullptr, e, nullptr).GetPoint()->Type, Bezier::BezierType::Linear);
  auto onlyB = Bezier::Group(origin, s, nullptr, e, b).GetPoint();
  EXPECT_EQ(onlyB->Type, Bezier::BezierType::Quadratic);
  // A lone handle lands in HandleA even when it was passed as B. Its local position is ((14 - 10)
  // / 2, 2 / 2) = (2, 1).
  ExpectNear(onlyB->HandleA, {2, 1, 0});

  EXPECT_FALSE(both.HasChanged());
  a->SetPosition({10, 2, 0.000001f});
  EXPECT_FALSE(both.HasChanged());  // below the engine's vector tolerance
  a->SetPosition({10, 2, 0.1f});
  EXPECT_TRUE(both.HasChanged());
  both.SavePositions();
  EXPECT_FALSE(both.HasChanged());

  Bezier::Group oneHandle(origin, s, a, e, nullptr);
  // A large move, yet no change is reported, because a group with a missing handle counts as
  // incomplete.
  a->SetPosition({0, 0, 0});
  EXPECT_TRUE(oneHandle.HasMissing());
  EXPECT_FALSE(oneHandle.HasChanged());

  // Without its start the group yields no point at all. Handle A has moved since the last
  // SavePositions(), but HasChanged() stays false while a part is missing.
  engine::Object::DestroyImmediate(s->gameObject());
  EXPECT_FALSE(both.GetPoint());
  EXPECT_TRUE(both.HasMissing());
  EXPECT_FALSE(both.HasChanged());
}

}  // namespace
