/*
 * Checks the JSON form of the math types: the exact text written, the reading of partial objects,
 * the refusal of bad input, and full round trips for curves and gradients. FromJson returns a
 * success flag, fills the value, and on failure describes what it wanted in a string. The rule
 * running through the rejection tests is that a failed read leaves the target as it was. The text
 * comparisons are exact, so member order and number formatting are part of what is fixed here.
 */
#include "engine/math/MathJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

using OJson = engine::Json;

TEST(MathJsonTest, WritesMembersInOrderWithShortFloats) {
  struct Case {
    OJson json;
    const char* text;
  };
  // The Quaternion constructor takes w first, but the text puts it last. JSON has no literal for
  // infinity, so an infinite tangent is written as a string. Floats use their short form: 0.1f
  // widened to double would otherwise print a long tail of digits.
  const Case cases[] = {
      {ToJson(Vector3(1.f, 0.1f, -3.25f)), R"({"x":1.0,"y":0.1,"z":-3.25})"},
      {ToJson(Vector2(0.3f, 2.f)), R"({"x":0.3,"y":2.0})"},
      {ToJson(Quaternion(1.f, 0.f, 0.5f, 0.f)), R"({"x":0.0,"y":0.5,"z":0.0,"w":1.0})"},
      {ToJson(Color(0.2f, 0.4f, 0.6f, 1.f)), R"({"r":0.2,"g":0.4,"b":0.6,"a":1.0})"},
      {ToJson(Vector3Int(1, -2, 3)), R"({"x":1,"y":-2,"z":3})"},
      {ToJson(Keyframe(0.5f, 1.f, 0.f, std::numeric_limits<float>::infinity())),
       R"({"time":0.5,"value":1.0,"inTangent":0.0,"outTangent":"Infinity","inWeight":0.0,)"
       R"("outWeight":0.0,"weightedMode":0})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.json.dump(), c.text);
}

TEST(MathJsonTest, ReadsPresentMembersOnly) {
  Vector3 v(1, 2, 3);
  std::string expected;
  // This input is parsed as nlohmann::json rather than OJson, so FromJson has to take either.
  // Members missing from the text keep their old values, here x = 1 and z = 3.
  ASSERT_TRUE(FromJson(nlohmann::json::parse(R"({"y":5})"), v, expected));
  EXPECT_EQ(v, Vector3(1, 5, 3));

  Color c = Color::red();
  ASSERT_TRUE(FromJson(OJson::parse(R"({"a":0.5,"g":1})"), c, expected));
  EXPECT_EQ(c, Color(1, 1, 0, 0.5f));

  Quaternion q(1, 0, 0, 0);
  ASSERT_TRUE(FromJson(OJson::parse(R"({"x":0,"y":1,"z":0,"w":0})"), q, expected));
  EXPECT_EQ(q, Quaternion(0, 0, 1, 0));
}

TEST(MathJsonTest, RejectsBadInputAndLeavesTheValue) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // In the third case x is valid and z is not, so writing members as they are read would leave x
  // changed to 1. A boolean does not count as a number.
  const Case vectorCases[] = {
      {R"({"x":"a"})", "an object with numbers x, y, z"},
      {R"([1,2,3])", "an object with numbers x, y, z"},
      {R"({"x":1,"z":true})", "an object with numbers x, y, z"},
      {R"(null)", "an object with numbers x, y, z"},
  };
  for (const Case& c : vectorCases) {
    Vector3 v(1, 2, 3);
    std::string expected;
    EXPECT_FALSE(FromJson(OJson::parse(c.text), v, expected)) << c.text;
    EXPECT_EQ(expected, c.expected);
    EXPECT_EQ(v, Vector3(1, 2, 3));
  }

  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  std::string expected;
  EXPECT_FALSE(FromJson(OJson::parse(R"({"keys":[{"time":0},{"time":"late"}]})"), curve, expected));
  // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
  // index counts from zero: the second key is the bad one.
  EXPECT_EQ(expected.rfind("keys[1]: ", 0), 0u) << expected;
  EXPECT_EQ(curve, AnimationCurve::Linear(0, 0, 1, 1));
  EXPECT_FALSE(FromJson(OJson::parse(R"({"keys":[{"weightedMode":4}]})"), curve, expected));
  EXPECT_FALSE(FromJson(OJson::parse(R"({"keys":{}})"), curve, expected));

  Gradient g;
  EXPECT_FALSE(FromJson(OJson::parse(R"({"mode":5})"), g, expected));
  OJson nine = OJson::object();
  nine["alphaKeys"] = OJson::array();
  // Nine keys are one more than SetKeys keeps. Reading refuses them instead of trimming, and the
  // gradient still has its two default alpha keys.
  for (int i = 0; i < 9; ++i) nine["alphaKeys"].push_back({{"alpha", 1}, {"time", i / 8.0}});
  EXPECT_FALSE(FromJson(nine, g, expected));
  EXPECT_EQ(g.alphaKeys.size(), 2u);
}

TEST(MathJsonTest, CurveAndGradientRoundTrip) {
  AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(0.5f, 1, -std::numeric_limits<float>::infinity(), 0),
                        Keyframe(1, 0.25f, 0, 0, 0.2f, 0.7f)});
  curve.postWrapMode = WrapMode::Loop;
  AnimationCurve curveBack;
  std::string expected;
  // Going through dumped text also proves that the short floats and the infinite tangent parse
  // back to equal values.
  ASSERT_TRUE(FromJson(OJson::parse(ToJson(curve).dump()), curveBack, expected)) << expected;
  EXPECT_EQ(curveBack, curve);

  // Keys read from data default to weights of 1/3 when the weights are missing.
  ASSERT_TRUE(FromJson(OJson::parse(R"({"keys":[{"time":0,"value":1}]})"), curveBack, expected));
  ASSERT_EQ(curveBack.size(), 1);
  EXPECT_FLOAT_EQ(curveBack[0].outWeight, 1.f / 3.f);
  EXPECT_FLOAT_EQ(curveBack.Evaluate(4.f), 1.f);

  Gradient g;
  g.mode = GradientMode::Fixed;
  g.SetKeys({{Color::red(), 0.f}, {Color(0.1f, 0.2f, 0.3f, 1.f), 0.6f}}, {{0.5f, 0.25f}});
  const OJson j = ToJson(g);
  EXPECT_EQ(j.dump(),
            R"({"colorKeys":[{"color":{"r":1.0,"g":0.0,"b":0.0,"a":1.0},"time":0.0},)"
            R"({"color":{"r":0.1,"g":0.2,"b":0.3,"a":1.0},"time":0.6}],)"
            R"("alphaKeys":[{"alpha":0.5,"time":0.25}],"mode":1})");
  Gradient back;
  ASSERT_TRUE(FromJson(nlohmann::json(j), back, expected)) << expected;
  EXPECT_EQ(back.mode, GradientMode::Fixed);
  ASSERT_EQ(back.colorKeys.size(), 2u);
  EXPECT_EQ(back.colorKeys[1].color, Color(0.1f, 0.2f, 0.3f, 1.f));
  // The single alpha key sits at 0.25, yet 0.3 still reads 0.5 because the last key holds beyond
  // its time.
  EXPECT_FLOAT_EQ(back.Evaluate(0.3f).a, 0.5f);
}

TEST(MathJsonTest, NonFiniteFloats) {
  float f = 0;
  ASSERT_TRUE(FloatFromJson(OJson("-Infinity"), f));
  EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
  ASSERT_TRUE(FloatFromJson(OJson("NaN"), f));
  // NaN is unequal to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(f));
  // The spelling must match: the short form "inf" is refused.
  EXPECT_FALSE(FloatFromJson(OJson("inf"), f));
  EXPECT_EQ(FloatToJson(std::nanf("")).dump(), R"("NaN")");
}

}  // namespace
}  // namespace engine
