/*
 * Checks how a curve point keeps its two handles opposite each other, and how a point with one
 * handle gains a second. Mirroring happens during an engine step, so the tests move a handle, step
 * once and then read the other one.
 */
#include "motion/Curve/CurvePoint.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "motion/support/CurveBuilder.h"

namespace {

using engine::Vector3;

TEST(CurvePointTest, AutoPointMirrorsAMovedHandleWithinTheFrame) {
  engine::Engine eng;
  auto* root = engine::GameObject::Create("Root");
  // The root stays inactive until the point and its handles are in place, so they go live
  // together.
  root->SetActive(false);
  auto* point = motiontest::MakePoint(root->transform(), "P", {0, 0, 0}, {1, 0, 0}, Vector3(-1, 0, 0));
  root->SetActive(true);
  ASSERT_TRUE(point->HandleA && point->HandleB);
  EXPECT_FALSE(point->IsEdge);
  EXPECT_EQ(point->HandleA->link(), point->HandleB.get());
  EXPECT_EQ(point->HandleB->link(), point->HandleA.get());
  eng.Step(0.02);  // settles the flags of the new objects

  // The handle moves from distance 1 to distance 2, and its partner follows in both direction and
  // length: (0, 2, 0) gives (0, -2, 0) around a point at the origin.
  point->HandleA->transform()->SetPosition({0, 2, 0});
  eng.Step(0.02);
  EXPECT_EQ(point->HandleB->transform()->position(), Vector3(0, -2, 0));
  EXPECT_EQ(point->HandleA->transform()->position(), Vector3(0, 2, 0));
  eng.Step(0.02);  // no bounce
  EXPECT_EQ(point->HandleA->transform()->position(), Vector3(0, 2, 0));

  // In Free mode the handles are independent, so moving B leaves A where it was.
  point->Point = Curve::CurvePointType::Free;
  point->HandleB->transform()->SetPosition({5, 5, 5});
  eng.Step(0.02);
  EXPECT_EQ(point->HandleA->transform()->position(), Vector3(0, 2, 0));
}

TEST(CurvePointTest, SingleHandleIsAnEdgeUntilDuplicated) {
  engine::Engine eng;
  auto* root = engine::GameObject::Create("Root");
  root->SetActive(false);
  auto* point = motiontest::MakePoint(root->transform(), "P", {0, 0, 0}, {0, 0, 1});
  root->SetActive(true);
  EXPECT_TRUE(point->IsEdge);
  EXPECT_TRUE(point->HasSingleHandle());
  // Set to Free first, so that the later check proves DuplicateHandle() itself switches the point
  // back to Auto.
  point->Point = Curve::CurvePointType::Free;
  point->DuplicateHandle();
  ASSERT_TRUE(point->HandleB);
  EXPECT_EQ(point->HandleB->gameObject()->name(), "HandleB");
  EXPECT_EQ(point->HandleB->transform()->parent(), point->transform());
  EXPECT_EQ(point->Point, Curve::CurvePointType::Auto);
  EXPECT_FALSE(point->IsEdge);
  EXPECT_FALSE(point->HasSingleHandle());
  eng.Step(0.02);
  EXPECT_EQ(point->HandleB->transform()->position(), Vector3(0, 0, -1));
  EXPECT_EQ(point->GetLink(point->HandleA.get()), nullptr);  // the set was collected before the copy
}

}  // namespace
