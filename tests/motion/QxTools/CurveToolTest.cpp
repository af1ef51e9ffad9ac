/*
 * Compares preset animation curves with the polynomials they stand for, then checks their keys,
 * tangents and text form. The presets are built from a few keys, so matching tangents at the ends
 * are what make the sampled values agree. The last test runs a component that dumps a curve and
 * replaces it over two frames.
 */
#include "motion/QxTools/CurveTool.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "motion/QxTools/Tests/CurveToolTest.h"

namespace {

using QxTools::CurveTool;
using E = CurveTool::ECurve;

TEST(CurveToolTest, PresetsEvaluateToTheirClosedForms) {
  struct Case {
    E preset;
    float (*f)(float);
  } cases[] = {
      {E::Constant, [](float s) { return s; }},
      {E::EaseIn, [](float s) { return s * s; }},
      {E::EaseOut, [](float s) { return 2 * s - s * s; }},
      {E::Ease, [](float s) { return 3 * s * s - 2 * s * s * s; }},
      {E::PopIn, [](float s) { return -5 * s * s * s + 9 * s * s - 3 * s; }},
      {E::PopOut, [](float s) { return -5 * s * s * s + 6 * s * s; }},
      {E::Hill, [](float s) {
         // Hill is one ease up and its mirror image down: s = 0.25 and s = 0.75 both give u = 0.5
         // and so the height 0.5.
         const float u = s < 0.5f ? 2 * s : 2 - 2 * s;
         return 3 * u * u - 2 * u * u * u;
       }},
  };
  for (auto c : cases) {
    auto curve = CurveTool::GetAnimationCurve(c.preset);
    // The bound lies slightly above 1 because repeated adding of 0.05 can overshoot, and the
    // sample at the end would then be lost.
    for (float s = 0.f; s <= 1.0001f; s += 0.05f)
      EXPECT_NEAR(curve.Evaluate(s), c.f(s), 1e-5f) << static_cast<int>(c.preset) << " at " << s;
    EXPECT_EQ(curve.Evaluate(-1.f), curve.Evaluate(0.f));  // ends held
    EXPECT_EQ(curve.Evaluate(2.f), curve.Evaluate(1.f));
  }
  // PopIn dips below its start: -0.04 + 0.36 - 0.6 = -0.28. PopOut mirrors this by overshooting to
  // 1.28 before it settles on 1.
  EXPECT_NEAR(CurveTool::GetAnimationCurve(E::PopIn).Evaluate(0.2f), -0.28f, 1e-5f);
  EXPECT_NEAR(CurveTool::GetAnimationCurve(E::PopOut).Evaluate(0.8f), 1.28f, 1e-5f);
}

// The expected tangents are the slopes of the closed forms at 0 and 1. EaseOut, 2s - s * s, has
// slope 2 - 2s, which gives 2 and 0. The values 8 and -1 name no preset and yield the same
// flat-ended two keys as Ease instead of an empty curve.
TEST(CurveToolTest, KeysTangentsAndOutOfRangeValues) {
  struct Case {
    int preset;
    int keys;
    float in0, out0, in1, out1;
  } cases[] = {{1, 2, 1, 1, 1, 1}, {2, 2, 0, 0, 2, 2}, {3, 2, 2, 2, 0, 0}, {4, 2, 0, 0, 0, 0},
               {5, 2, -3, -3, 0, 0}, {6, 2, 0, 0, -3, -3}, {8, 2, 0, 0, 0, 0}, {-1, 2, 0, 0, 0, 0}};
  for (auto c : cases) {
    auto curve = CurveTool::GetAnimationCurve(static_cast<E>(c.preset));
    ASSERT_EQ(curve.size(), c.keys) << c.preset;
    EXPECT_EQ(curve[0].inTangent, c.in0);
    EXPECT_EQ(curve[0].outTangent, c.out0);
    EXPECT_EQ(curve[1].inTangent, c.in1);
    EXPECT_EQ(curve[1].outTangent, c.out1);
    EXPECT_EQ(curve[0].inWeight, 0.f);
    EXPECT_EQ(curve[1].outWeight, 0.f);
  }
  EXPECT_EQ(CurveTool::GetAnimationCurve(E::None).size(), 0);
  EXPECT_EQ(CurveTool::GetAnimationCurve(E::Hill).size(), 3);
  // Fresh objects: changing one does not change the next.
  auto a = CurveTool::GetAnimationCurve(E::Ease);
  // Alters only this copy; a curve shared between calls would hand the 5 to the next caller.
  a.keys[0].value = 5.f;
  EXPECT_EQ(CurveTool::GetAnimationCurve(E::Ease)[0].value, 0.f);
}

TEST(CurveToolTest, DumpText) {
  EXPECT_EQ(CurveTool::CurveToString(CurveTool::GetAnimationCurve(E::None)), "");
  // Every key is followed by the separator, the last one included, and whole numbers print without
  // decimals.
  EXPECT_EQ(CurveTool::CurveToString(CurveTool::GetAnimationCurve(E::PopIn)),
            "Key 0: Time: 0 / Value: 0 / InTangent: -3 / OutTangent: -3 / InWeight: 0 / OutWeight: 0| "
            "Key 1: Time: 1 / Value: 1 / InTangent: 0 / OutTangent: 0 / InWeight: 0 / OutWeight: 0| ");
  EXPECT_EQ(CurveTool::KeyToString(engine::Keyframe(0.5f, 1.f)),
            "Time: 0.5 / Value: 1 / InTangent: 0 / OutTangent: 0 / InWeight: 0 / OutWeight: 0");
}

TEST(CurveToolTest, ComponentDumpsOneFrameAndReplacesTheNext) {
  engine::Engine eng;
  engine::LogCapture log;
  auto* c = engine::GameObject::Create("Dbg")->AddComponent<QxTools::Tests::CurveToolTest>();
  c->_animationCurve = CurveTool::GetAnimationCurve(E::Constant);
  c->_curve = E::Hill;
  c->_getDescription = true;
  // Both requests are raised together, but they are served in turn: the first frame dumps the old
  // two-key curve, and the second installs the three-key Hill and clears the flag.
  c->_setCurve = true;
  eng.Step(0.02);
  EXPECT_TRUE(log.Contains("Key 0: Time: 0 / Value: 0 / InTangent: 1"));
  EXPECT_EQ(c->_animationCurve.size(), 2);
  EXPECT_TRUE(c->_setCurve);
  eng.Step(0.02);
  EXPECT_EQ(c->_animationCurve.size(), 3);
  EXPECT_FALSE(c->_setCurve);
}

}  // namespace
