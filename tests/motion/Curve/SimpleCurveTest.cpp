/*
 * Checks a curve drawn through a line renderer between two transforms, with up to two handles that
 * bend it. Build chooses the handles, and their number decides the form: one gives a quadratic
 * curve, two a cubic. The tests then alter the draw window, an end or a handle, and look at the
 * line after a direct refresh or after an engine step, where the change check runs.
 */
#include "motion/Curve/SimpleCurve.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vector3;

class SimpleCurveTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  engine::GameObject* root = engine::GameObject::Create("Simple");
  engine::LineRenderer* line = nullptr;
  Curve::SimpleCurve* curve = nullptr;
  engine::Transform* Make(const char* n, Vector3 p) {
    auto* t = engine::GameObject::Create(n, root->transform())->transform();
    t->SetPosition(p);
    return t;
  }
  void Build(bool a, bool b) {
    root->SetActive(false);
    line = root->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    curve = root->AddComponent<Curve::SimpleCurve>();
    curve->_start = Make("S", {0, 0, 0});
    curve->_end = Make("E", {10, 0, 0});
    if (a) curve->_handleA = Make("A", {0, 5, 0});
    if (b) curve->_handleB = Make("B", {10, 5, 0});
    // Activated last, so the curve initialises with its ends and handles already assigned.
    root->SetActive(true);
  }
};

TEST_F(SimpleCurveTest, FormsAndWindow) {
  Build(false, true);
  EXPECT_EQ(curve->bezierType(), Curve::Bezier::BezierType::Quadratic);
  ASSERT_EQ(line->positionCount(), 52);
  EXPECT_EQ(line->GetPosition(51), Vector3(10, 0, 0));
  // Sample 26 lies near t = 0.5, where a quadratic with its control at height 5 reaches about 2 *
  // 0.5 * 0.5 * 5 = 2.5.
  EXPECT_GT(line->GetPosition(26).y, 0.f);  // pulled toward handle B

  // The count follows the window without an upper clamp: 1.5 * 52 gives 78 positions, and the last
  // one rests on the end point. A negative start counts as 0, so -0.5 to 0.5 gives 26.
  struct Case {
    float start, amount;
    int count;
    Vector3 last;
  } cases[] = {{0.f, 1.f, 52, {10, 0, 0}}, {0.f, 0.f, 0, {}}, {0.5f, 0.5f, 0, {}}, {0.f, 1.5f, 78, {10, 0, 0}},
               {-0.5f, 0.5f, 26, {}}};
  for (auto c : cases) {
    curve->StartDraw = c.start;
    curve->DrawAmount = c.amount;
    curve->RefreshCurve();
    EXPECT_EQ(line->positionCount(), c.count) << c.start << " " << c.amount;
    if (c.count > 0 && c.amount > 1.f) {
      EXPECT_EQ(line->GetPosition(c.count - 1), c.last);
    }
  }
}

// With an end destroyed there is no curve to compute, and the refresh returns with the earlier
// positions untouched instead of clearing them.
TEST_F(SimpleCurveTest, WithoutAnEndTheLineKeepsWhatItShowed) {
  Build(true, true);
  EXPECT_EQ(curve->bezierType(), Curve::Bezier::BezierType::Cubic);
  const auto shown = line->positions();
  engine::Object::DestroyImmediate(curve->End()->gameObject());
  curve->RefreshCurve();
  EXPECT_EQ(line->positions(), shown);
}

TEST_F(SimpleCurveTest, ChangeCheckAtThePhysicsStep) {
  Build(true, false);
  eng.Step(0.02);
  EXPECT_FALSE(curve->HasChanged());
  curve->HandleA()->SetPosition({0, 6, 0});
  eng.Step(0.02);
  EXPECT_TRUE(curve->HasChanged());
  // A change is reported for one step; the next step compares against the moved handle and finds
  // nothing new.
  eng.Step(0.02);
  EXPECT_FALSE(curve->HasChanged());
}

}  // namespace
