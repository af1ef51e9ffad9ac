/*
 * Drives a Bezier curve component that samples a chain of points into a polyline, and checks the
 * sampled positions, colours and thickness. Build places the points, wires the curve while its
 * object is inactive and then activates it, so the line is already filled when a test body goes
 * on. From there the tests change a field or destroy a part, and redraw either by calling
 * RefreshCurve or by stepping the engine, whose physics step redraws only when the change check
 * finds a difference. The line's version number tells a redraw from a skipped one even when the
 * sample count stays the same. At the default smoothness each segment gives 52 samples, the base
 * of most expected counts here.
 */
#include "motion/Curve/PolylineCurve.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "motion/Curve/PolylineShapes.h"
#include "motion/support/CurveBuilder.h"

namespace {

using engine::Vector3;

class PolylineCurveTest : public ::testing::Test {
 protected:
  // Declared first, so the engine is constructed before the initialiser of root creates an object,
  // and is destroyed after the other members.
  engine::Engine eng;
  engine::GameObject* root = engine::GameObject::Create("Line");
  engine::Polyline* line = nullptr;
  Curve::PolylineCurve* curve = nullptr;
  std::vector<Curve::CurvePoint*> points;

  // Points 10 units apart along x, each with handles one unit either side.
  void Build(int count, bool loop = false, engine::PolylineGeometry geometry = engine::PolylineGeometry::Volumetric3D,
             float smoothness = 0.5f) {
    // The object stays inactive until every field is set, because activation is what initialises
    // the curve; activating earlier would initialise it without its points.
    root->SetActive(false);
    line = root->AddComponent<engine::Polyline>();
    line->geometry = geometry;
    for (int i = 0; i < count; ++i)
      points.push_back(motiontest::MakePoint(root->transform(), "P", {10.f * i, 0, 0}, {1, 1, 0}, Vector3(-1, -1, 0)));
    curve = root->AddComponent<Curve::PolylineCurve>();
    curve->_start = points.front();
    curve->_end = points.back();
    for (auto* p : points) curve->_points.emplace_back(p);
    if (count == 2) curve->_points.clear();  // built at initialisation
    curve->_loop = loop;
    curve->_smoothness = smoothness;
    engine::Gradient g;
    // Black to white makes colour a measure of the place along the path, so a sample drawn with
    // the wrong path fraction shows up as a wrong grey.
    g.SetKeys({{engine::Color::black(), 0.f}, {engine::Color::white(), 1.f}}, {{1.f, 0.f}, {1.f, 1.f}});
    curve->_gradient = g;
    root->SetActive(true);
  }
};

// Each segment gets the same number of samples: 3 at smoothness 0, 100 at 1, and 52 at 0.5, next
// to the midpoint 51.5. Eleven points make ten segments, hence 1000. Smoothness -1 gives the same
// 3 as 0, so low values are clamped.
TEST_F(PolylineCurveTest, SampleCountsBySmoothness) {
  struct Case {
    int points;
    float smoothness;
    int samples;
  } cases[] = {{2, 0.5f, 52}, {3, 0.5f, 104}, {2, 0.f, 3}, {2, 1.f, 100}, {3, 1.f, 200}, {2, -1.f, 3}, {11, 1.f, 1000}};
  for (auto c : cases) {
    points.clear();
    // Build adds its components to root and appends to points, so every case needs a new object
    // and an emptied list; otherwise counts would mix with the previous case.
    root = engine::GameObject::Create("Line");
    Build(c.points, false, engine::PolylineGeometry::Volumetric3D, c.smoothness);
    EXPECT_EQ(line->Count(), c.samples) << c.points << " " << c.smoothness;
    EXPECT_EQ(curve->pointsCount(), c.samples);
    EXPECT_EQ(line->points.front().point, Vector3(0, 0, 0));
    EXPECT_EQ(line->points.back().point, Vector3(10.f * (c.points - 1), 0, 0));
  }
}

// A joint belongs to the later segment only. The first segment divides by 52, so its last sample
// sits at 51/52, short of the joint; the last segment divides by 51, so its final sample reaches t
// = 1. Sample 52 is the joint itself, at x = 10.
TEST_F(PolylineCurveTest, ThreePointsSampleEachJointOnce) {
  Build(3);
  ASSERT_EQ(line->Count(), 104);
  const auto seg0 = curve->groups()[0].GetPoint().value();
  const auto seg1 = curve->groups()[1].GetPoint().value();
  for (int k : {0, 13, 51}) EXPECT_EQ(line->points[k].point, Curve::Bezier::Position(seg0, k / 52.f));
  for (int j : {0, 20, 51}) EXPECT_EQ(line->points[52 + j].point, Curve::Bezier::Position(seg1, j / 51.f));
  EXPECT_EQ(line->points[52].point, Vector3(10, 0, 0));
}

// DrawAmount is where the window ends, not how long it is. From 0.25 to 0.75 of 52 samples runs
// from index 13 up to but excluding 39, which leaves 26. Both ends are clamped to the path: 0.9 to
// 1.5 starts at 46.8, rounded to 47, and stops at 52, leaving 5. An end equal to the start draws
// nothing.
TEST_F(PolylineCurveTest, DrawWindowsKeepTheirPathColours) {
  Build(2);
  // A copy, since each refresh below rewrites the line's own points.
  const auto whole = line->points;
  struct Case {
    float start, amount;
    int first, count;
  } cases[] = {{0.25f, 0.75f, 13, 26}, {0.125f, 0.5f, 6, 20}, {0.f, 1.f, 0, 52}, {0.f, 0.f, 0, 0},
               {0.5f, 0.5f, 0, 0},     {-0.5f, 0.4f, 0, 21}, {0.9f, 1.5f, 47, 5}, {-1.f, 2.f, 0, 52}};
  for (auto c : cases) {
    curve->StartDraw = c.start;
    curve->DrawAmount = c.amount;
    curve->RefreshCurve(false);
    ASSERT_EQ(line->Count(), c.count) << c.start << " " << c.amount;
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(line->points[i].point, whole[c.first + i].point);
      // Colour must match the same sample of the whole curve: the gradient spans the full path and
      // is not stretched over the window.
      EXPECT_EQ(line->points[i].color, whole[c.first + i].color);
    }
  }
}

TEST_F(PolylineCurveTest, NewGradientOrThicknessIsPickedUp) {
  Build(2);
  EXPECT_EQ(line->points.front().color, engine::Color::black());
  engine::Gradient g;
  g.SetKeys({{engine::Color::red(), 0.f}, {engine::Color::red(), 1.f}}, {{1.f, 0.f}, {1.f, 1.f}});
  curve->_gradient = g;
  curve->_thicknessCurve = engine::AnimationCurve::Linear(0, 2, 1, 2);
  curve->RefreshCurve();
  EXPECT_EQ(line->points.front().color, engine::Color::red());
  EXPECT_EQ(line->points.back().thickness, 2.f);
}

TEST_F(PolylineCurveTest, PhysicsStepChecksTinyMovesAndWindowChanges) {
  Build(2);
  eng.Step(0.02);
  const auto before = line->version();
  // A shift of one millionth is below the tolerance of the change check, so the step neither
  // redraws nor reports a change.
  points[0]->HandleA->transform()->SetPosition(points[0]->HandleA->transform()->position() + Vector3(0, 0, 1e-6f));
  eng.Step(0.02);
  EXPECT_EQ(line->version(), before);
  EXPECT_FALSE(curve->HasChanged());
  // The window gets no such tolerance: 0.9999 of 52 still rounds to 52 samples, yet the line is
  // redrawn, which only the version can show.
  curve->DrawAmount = 0.9999f;
  eng.Step(0.02);
  EXPECT_NE(line->version(), before);
  EXPECT_TRUE(curve->HasChanged());

  // A disabled polyline is not drawn, and the change counts as seen.
  line->SetEnabled(false);
  const auto disabled = line->version();
  curve->DrawAmount = 0.5f;
  eng.Step(0.02);
  EXPECT_EQ(line->version(), disabled);
  line->SetEnabled(true);
  eng.Step(0.02);
  // The step taken while disabled used up the change, so enabling the line does not bring a redraw
  // by itself. It needs an explicit refresh, which then gives 0.5 of 52, or 26 samples.
  EXPECT_EQ(line->version(), disabled);
  curve->RefreshCurve();
  EXPECT_EQ(line->Count(), 26);
}

// Looping adds a segment from the last point back to the first, so two points give two groups and
// 104 samples, ending where the line began.
TEST_F(PolylineCurveTest, LoopAndFlatGeometry) {
  Build(2, true, engine::PolylineGeometry::Flat2D);
  EXPECT_EQ(curve->groups().size(), 2u);
  EXPECT_EQ(line->Count(), 104);
  EXPECT_EQ(line->points.back().point, Vector3(0, 0, 0));
  for (auto& p : line->points) EXPECT_EQ(p.point.z, 0.f);
}

TEST_F(PolylineCurveTest, DestroyedPointsAreDropped) {
  Build(3);
  engine::Object::DestroyImmediate(points[1]->gameObject());
  curve->RefreshCurve(true);
  // The neighbours of the destroyed point are joined directly, leaving one segment from the first
  // point to the third.
  EXPECT_EQ(curve->groups().size(), 1u);
  EXPECT_EQ(line->Count(), 52);
  engine::Object::DestroyImmediate(points[2]->gameObject());
  curve->RefreshCurve(true);
  // A single surviving point forms no segment, so the line is emptied rather than left showing old
  // samples.
  EXPECT_EQ(curve->groups().size(), 0u);
  EXPECT_EQ(line->Count(), 0);
}

// Nothing moves when a part goes: the change check itself must see the missing part.
TEST_F(PolylineCurveTest, PhysicsStepRedrawsWhenAPointOrHandleIsDestroyed) {
  Build(4);
  eng.Step(0.02);
  ASSERT_EQ(curve->groups().size(), 3u);
  engine::Object::Destroy(points[1]->gameObject());
  eng.Step(0.02);  // destroyed at the end of this frame
  eng.Step(0.02);
  EXPECT_TRUE(curve->HasChanged());
  EXPECT_EQ(curve->groups().size(), 2u);
  EXPECT_EQ(line->Count(), 52 * 2);
  engine::Object::Destroy(points[2]->HandleA->gameObject());
  eng.Step(0.02);
  // Read after the frame that destroyed the handle, so a later difference can come only from the
  // next step noticing the loss.
  const auto before = line->version();
  eng.Step(0.02);
  EXPECT_TRUE(curve->HasChanged());
  EXPECT_NE(line->version(), before);
  // Once redrawn without the handle, the curve is quiet again.
  eng.Step(0.02);
  EXPECT_FALSE(curve->HasChanged());
}

// One shape is made per sample, and narrowing the window switches shapes off instead of destroying
// them. The list keeps its 52 entries, and shape k stays tied to sample k: a window from 0.25 to
// 0.75 leaves 13 to 38 active.
TEST_F(PolylineCurveTest, ShapesFollowTheWindowAndAreReused) {
  root->SetActive(false);
  auto* templ = engine::GameObject::Create("Dot");
  // The template is inactive, so the 52 active shapes counted below must have been switched on by
  // the component.
  templ->SetActive(false);
  points.push_back(motiontest::MakePoint(root->transform(), "A", {0, 0, 0}, {1, 1, 0}, Vector3(-1, -1, 0)));
  points.push_back(motiontest::MakePoint(root->transform(), "B", {10, 0, 0}, {1, 1, 0}, Vector3(-1, -1, 0)));
  auto* shapes = root->AddComponent<Curve::PolylineShapes>();
  shapes->_start = points[0];
  shapes->_end = points[1];
  shapes->_shape = templ;
  root->SetActive(true);
  ASSERT_EQ(shapes->_shapes.size(), 52u);
  auto active = [&] {
    int n = 0;
    for (auto& s : shapes->_shapes) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(active(), 52);
  EXPECT_EQ(shapes->_shapes.back()->transform()->position(), Vector3(10, 0, 0));
  shapes->StartDraw = 0.25f;
  shapes->DrawAmount = 0.75f;
  shapes->RefreshCurve(false);
  EXPECT_EQ(shapes->_shapes.size(), 52u);
  EXPECT_EQ(active(), 26);
  EXPECT_TRUE(shapes->_shapes[13]->activeSelf());
  EXPECT_FALSE(shapes->_shapes[12]->activeSelf());
  shapes->DrawAmount = 0.f;
  shapes->RefreshCurve(false);
  EXPECT_EQ(active(), 0);
}

}  // namespace
