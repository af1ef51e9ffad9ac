/*
 * Checks that a closed curve through several points is sampled into a polygon, and that the
 * polygon follows when points move or disappear. Build() makes the shape. The tests then change
 * points and either call RefreshCurve() or let an engine step trigger the redraw.
 */
#include "motion/Curve/PolygonCurve.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "motion/support/CurveBuilder.h"

namespace {

using engine::Vector3;

// `points` keeps creation order, so the first and last entries are the curve's start and end. Its
// pointers dangle once a test destroys a point.
struct Built {
  engine::Polygon* polygon;
  Curve::PolygonCurve* curve;
  std::vector<Curve::CurvePoint*> points;
};

Built Build(int count, float smoothness) {
  auto* root = engine::GameObject::Create("Shape");
  root->SetActive(false);
  Built b;
  b.polygon = root->AddComponent<engine::Polygon>();
  for (int i = 0; i < count; ++i)
    b.points.push_back(motiontest::MakePoint(root->transform(), "P", {10.f * i, 5.f * (i % 2), 0}, {1, 1, 0}, Vector3(-1, -1, 0)));
  b.curve = root->AddComponent<Curve::PolygonCurve>();
  b.curve->_startPoint = b.points.front();
  b.curve->_endPoint = b.points.back();
  b.curve->_smoothness = smoothness;
  root->SetActive(true);
  return b;
}

TEST(PolygonCurveTest, SampleBudgetIsSharedBySegments) {
  engine::Engine eng;
  struct Case {
    int points;
    float smoothness;
    int perSegment;
  } cases[] = {{2, 0.5f, 26}, {3, 0.5f, 17}, {4, 1.f, 25}, {2, 0.f, 2}, {7, 0.f, 0}};
  for (auto c : cases) {
    auto b = Build(c.points, c.smoothness);
    EXPECT_EQ(b.curve->groups().size(), static_cast<std::size_t>(c.points));
    EXPECT_EQ(b.polygon->Count(), c.perSegment * c.points) << c.points << " " << c.smoothness;
    if (c.perSegment > 0) {
      EXPECT_EQ(b.polygon->points[0], engine::Vector2(0, 0));
    }
  }
}

TEST(PolygonCurveTest, PhysicsStepRedrawsWhenAPointIsDestroyed) {
  engine::Engine eng;
  auto b = Build(4, 0.5f);
  eng.Step(0.02);
  // No explicit refresh here: the steps alone must notice the loss and redraw with three segments
  // of 17 samples.
  engine::Object::Destroy(b.points[1]->gameObject());
  eng.Step(0.02);
  eng.Step(0.02);
  EXPECT_EQ(b.curve->_curvePoints.size(), 3u);
  EXPECT_EQ(b.polygon->Count(), 17 * 3);
}

TEST(PolygonCurveTest, DestroyedPointsRebuildAndMissingEndsEmptyIt) {
  engine::Engine eng;
  auto b = Build(4, 0.5f);
  engine::Object::DestroyImmediate(b.points[1]->gameObject());
  b.curve->RefreshCurve(true);
  ASSERT_EQ(b.curve->_curvePoints.size(), 3u);
  EXPECT_EQ(b.curve->_curvePoints[1].get(), b.points[2]);
  EXPECT_EQ(b.polygon->Count(), 17 * 3);

  // No segments left: no points, and no division by zero.
  engine::Object::DestroyImmediate(b.points[0]->gameObject());
  // Two points are still alive, but losing the start point empties the whole curve. The second
  // refresh below starts from that empty state and must also cope with it.
  b.curve->RefreshCurve(true);
  EXPECT_TRUE(b.curve->_curvePoints.empty());
  EXPECT_TRUE(b.curve->groups().empty());
  EXPECT_EQ(b.polygon->Count(), 0);
  b.curve->RefreshCurve(true);
  EXPECT_EQ(b.polygon->Count(), 0);
}

TEST(PolygonCurveTest, MovingAPointRedrawsAtThePhysicsStep) {
  engine::Engine eng;
  auto b = Build(3, 0.5f);
  eng.Step(0.02);
  // Taken after a settling step, so an idle step must leave the version alone and only the move
  // may change it.
  const auto v = b.polygon->version();
  eng.Step(0.02);
  EXPECT_EQ(b.polygon->version(), v);
  b.points[1]->transform()->SetPosition({3, 3, 0});
  eng.Step(0.02);
  EXPECT_TRUE(b.curve->HasChanged());
  EXPECT_NE(b.polygon->version(), v);
}

}  // namespace
