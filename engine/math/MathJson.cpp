/*
 * Converts maths types to and from JSON. Reading goes through one Read overload per type, a
 * template that the FromJson pairs at the end instantiate for both JSON flavours; it relies on
 * ReadFloats and ReadInts for named numbers and on ReadArray for key lists. A Read fills a copy of
 * out and assigns it as its last step, so a failure part-way leaves out as it was. Writing is one
 * ToJson per type, with floats passing through FloatToJson and enums written as integers.
 */
#include "engine/math/MathJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

using OJson = engine::Json;

// Integers count as numbers, so 1 and 1.0 both read. Of strings, only the three spellings that
// FloatToJson writes are accepted, matched exactly: "1.5" or "nan" fails and leaves out untouched.
template <typename J>
bool ReadFloat(const J& j, float& out) {
  if (j.is_number()) {
    out = static_cast<float>(j.template get<double>());
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.template get_ref<const typename J::string_t&>();
    if (s == "Infinity") {
      out = std::numeric_limits<float>::infinity();
      return true;
    }
    if (s == "-Infinity") {
      out = -std::numeric_limits<float>::infinity();
      return true;
    }
    if (s == "NaN") {
      out = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
  }
  return false;
}

// Accepts whole numbers in either form: 2 and 2.0 give 2, while 2.5 fails. out is written on
// success only.
template <typename J>
bool ReadInt(const J& j, int& out) {
  if (j.is_number_integer()) {
    const auto v = j.template get<std::int64_t>();
    // Checked at 64 bits before narrowing, so 3000000000 is refused rather than cut to 32 bits.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.template get<double>();
    // NaN never equals its floor and infinity lies beyond the limits, so neither reaches the cast,
    // which would be undefined for them.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
      return false;
    }
    out = static_cast<int>(d);
    return true;
  }
  return false;
}

// Reads the named float members that are present into the matching slots.
template <typename J, std::size_t N>
bool ReadFloats(const J& j, const char* const (&names)[N], float* const (&slots)[N]) {
  if (!j.is_object()) return false;
  // Values are collected here first, so a bad member found late leaves the earlier slots alone.
  float values[N];
  for (std::size_t i = 0; i < N; ++i) {
    // Starting from the current value is what lets an absent member keep it: ReadFloat is skipped
    // and the same value is written back.
    values[i] = *slots[i];
    const auto it = j.find(names[i]);
    if (it != j.end() && !ReadFloat(*it, values[i])) return false;
  }
  for (std::size_t i = 0; i < N; ++i) *slots[i] = values[i];
  return true;
}

// Integer twin of ReadFloats, with the same all-or-nothing rule. N is deduced from both lists, so
// a name without a slot does not compile.
template <typename J, std::size_t N>
bool ReadInts(const J& j, const char* const (&names)[N], int* const (&slots)[N]) {
  if (!j.is_object()) return false;
  int values[N];
  for (std::size_t i = 0; i < N; ++i) {
    values[i] = *slots[i];
    const auto it = j.find(names[i]);
    if (it != j.end() && !ReadInt(*it, values[i])) return false;
  }
  for (std::size_t i = 0; i < N; ++i) *slots[i] = values[i];
  return true;
}

// Returns false so that a reader can set the message and leave in one statement.
bool Fail(std::string& expected, const char* what) {
  expected = what;
  return false;
}

// The message describes the whole object and does not say which member failed. An empty object
// succeeds and changes nothing.
template <typename J>
bool Read(const J& j, Vector2& out, std::string& expected) {
  Vector2 v = out;
  if (!ReadFloats(j, {"x", "y"}, {&v.x, &v.y})) return Fail(expected, "an object with numbers x, y");
  out = v;
  return true;
}

// Members with other names are ignored, so an object with x, y, z and w also reads as a Vector3.
template <typename J>
bool Read(const J& j, Vector3& out, std::string& expected) {
  Vector3 v = out;
  if (!ReadFloats(j, {"x", "y", "z"}, {&v.x, &v.y, &v.z})) {
    return Fail(expected, "an object with numbers x, y, z");
  }
  out = v;
  return true;
}

template <typename J>
bool Read(const J& j, Rect& out, std::string& expected) {
  Rect r = out;
  if (!ReadFloats(j, {"x", "y", "width", "height"}, {&r.x, &r.y, &r.width, &r.height})) {
    return Fail(expected, "an object with numbers x, y, width, height");
  }
  out = r;
  return true;
}

template <typename J>
bool Read(const J& j, Vector4& out, std::string& expected) {
  Vector4 v = out;
  if (!ReadFloats(j, {"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w})) {
    return Fail(expected, "an object with numbers x, y, z, w");
  }
  out = v;
  return true;
}

// Goes through ReadInts, so an x of 1.5 fails here although it reads as a Vector2.
template <typename J>
bool Read(const J& j, Vector2Int& out, std::string& expected) {
  Vector2Int v = out;
  if (!ReadInts(j, {"x", "y"}, {&v.x, &v.y})) return Fail(expected, "an object with integers x, y");
  out = v;
  return true;
}

template <typename J>
bool Read(const J& j, Vector3Int& out, std::string& expected) {
  Vector3Int v = out;
  if (!ReadInts(j, {"x", "y", "z"}, {&v.x, &v.y, &v.z})) {
    return Fail(expected, "an object with integers x, y, z");
  }
  out = v;
  return true;
}

// The four parts are stored as read and are not normalised.
template <typename J>
bool Read(const J& j, Quaternion& out, std::string& expected) {
  Quaternion q = out;
  if (!ReadFloats(j, {"x", "y", "z", "w"}, {&q.x, &q.y, &q.z, &q.w})) {
    return Fail(expected, "an object with numbers x, y, z, w");
  }
  out = q;
  return true;
}

// Channels are not clamped, so HDR values above 1 survive.
template <typename J>
bool Read(const J& j, Color& out, std::string& expected) {
  Color c = out;
  if (!ReadFloats(j, {"r", "g", "b", "a"}, {&c.r, &c.g, &c.b, &c.a})) {
    return Fail(expected, "an object with numbers r, g, b, a");
  }
  out = c;
  return true;
}

template <typename J>
bool Read(const J& j, Keyframe& out, std::string& expected) {
  constexpr const char* kWhat =
      "an object with numbers time, value, inTangent, outTangent, inWeight, outWeight and "
      "weightedMode 0 to 3";
  // The floats and the mode are read in two steps; working on k keeps a bad weightedMode from
  // leaving new floats in out.
  Keyframe k = out;
  if (!ReadFloats(j, {"time", "value", "inTangent", "outTangent", "inWeight", "outWeight"},
                  {&k.time, &k.value, &k.inTangent, &k.outTangent, &k.inWeight, &k.outWeight})) {
    return Fail(expected, kWhat);
  }
  // Read as an int so that the range can be checked before the value becomes a WeightedMode. It
  // starts from the current mode, which an absent member keeps.
  int mode = static_cast<int>(k.weightedMode);
  if (!ReadInts(j, {"weightedMode"}, {&mode}) || mode < 0 || mode > 3) return Fail(expected, kWhat);
  k.weightedMode = static_cast<WeightedMode>(mode);
  out = k;
  return true;
}

template <typename J>
bool Read(const J& j, GradientColorKey& out, std::string& expected) {
  constexpr const char* kWhat = "an object with a colour color and a number time";
  if (!j.is_object()) return Fail(expected, kWhat);
  GradientColorKey k = out;
  const auto it = j.find("color");
  // The colour's own message is dropped; the caller gets the one for the whole key.
  std::string ignored;
  if (it != j.end() && !Read(*it, k.color, ignored)) return Fail(expected, kWhat);
  if (!ReadFloats(j, {"time"}, {&k.time})) return Fail(expected, kWhat);
  out = k;
  return true;
}

template <typename J>
bool Read(const J& j, GradientAlphaKey& out, std::string& expected) {
  GradientAlphaKey k = out;
  if (!ReadFloats(j, {"alpha", "time"}, {&k.alpha, &k.time})) {
    return Fail(expected, "an object with numbers alpha, time");
  }
  out = k;
  return true;
}

// The accepted set has gaps, so a plain range check would let 3, 5, 6 and 7 through to the
// WrapMode cast.
bool IsWrapMode(int mode) { return mode == 0 || mode == 1 || mode == 2 || mode == 4 || mode == 8; }

// Reads an array member into a fresh vector (elements start from default values).
template <typename J, typename T>
bool ReadArray(const J& j, const char* name, std::vector<T>& out, std::string& expected,
               bool& present) {
  const auto it = j.find(name);
  present = it != j.end();
  // Absence counts as success and leaves out alone; present lets the caller tell it from an empty
  // array, which does replace the list.
  if (!present) return true;
  if (!it->is_array()) {
    expected = std::string("an array ") + name;
    return false;
  }
  std::vector<T> items;
  items.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    // A member missing from an element takes the type's default, not the value at that index in
    // the old list: an empty alpha key object reads as alpha 1 at time 0.
    T item{};
    std::string what;
    if (!Read((*it)[i], item, what)) {
      expected = std::string(name) + "[" + std::to_string(i) + "]: " + what;
      return false;
    }
    items.push_back(item);
  }
  // Assigned only once the whole array has been read, so one bad element discards the new list and
  // keeps the old.
  out = std::move(items);
  return true;
}

template <typename J>
bool Read(const J& j, AnimationCurve& out, std::string& expected) {
  constexpr const char* kWhat =
      "an object with an array keys and optional preWrapMode, postWrapMode (0, 1, 2, 4 or 8)";
  if (!j.is_object()) return Fail(expected, kWhat);
  AnimationCurve curve = out;
  bool present = false;
  std::vector<Keyframe> keys;
  if (!ReadArray(j, "keys", keys, expected, present)) return false;
  if (present) curve = AnimationCurve(std::move(keys));
  // A curve built from new keys does not carry out's wrap modes, so they are put back here. They
  // then serve as the values that absent wrap members keep.
  curve.preWrapMode = out.preWrapMode;
  curve.postWrapMode = out.postWrapMode;
  int pre = static_cast<int>(curve.preWrapMode);
  int post = static_cast<int>(curve.postWrapMode);
  if (!ReadInts(j, {"preWrapMode", "postWrapMode"}, {&pre, &post}) || !IsWrapMode(pre) ||
      !IsWrapMode(post)) {
    return Fail(expected, kWhat);
  }
  curve.preWrapMode = static_cast<WrapMode>(pre);
  curve.postWrapMode = static_cast<WrapMode>(post);
  out = std::move(curve);
  return true;
}

template <typename J>
bool Read(const J& j, Gradient& out, std::string& expected) {
  constexpr const char* kWhat = "an object with arrays colorKeys, alphaKeys and a mode 0 to 2";
  if (!j.is_object()) return Fail(expected, kWhat);
  Gradient g = out;
  bool present = false;
  // These start as the current keys, so a list missing from the JSON goes back through SetKeys as
  // it was, and present need not be looked at.
  std::vector<GradientColorKey> colors = g.colorKeys;
  std::vector<GradientAlphaKey> alphas = g.alphaKeys;
  if (!ReadArray(j, "colorKeys", colors, expected, present)) return false;
  if (!ReadArray(j, "alphaKeys", alphas, expected, present)) return false;
  // Checked before SetKeys, which would silently cut a longer list to eight.
  if (colors.size() > static_cast<std::size_t>(Gradient::kMaxKeys) ||
      alphas.size() > static_cast<std::size_t>(Gradient::kMaxKeys)) {
    return Fail(expected, "at most 8 colorKeys and 8 alphaKeys");
  }
  // Sorts both lists by time, so the JSON may give its keys in any order.
  g.SetKeys(std::move(colors), std::move(alphas));
  int mode = static_cast<int>(g.mode);
  if (!ReadInts(j, {"mode"}, {&mode}) || mode < 0 || mode > 2) return Fail(expected, kWhat);
  g.mode = static_cast<GradientMode>(mode);
  out = std::move(g);
  return true;
}

}  // namespace

// JSON has no number for NaN or infinity, hence the strings. ReadFloat compares against the same
// spellings, so the two must change together.
OJson FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0.f ? "Infinity" : "-Infinity";
  // Going through the shortest float text keeps 0.1f as 0.1 rather than 0.10000000149011612.
  char buffer[32];
  // to_chars writes no terminator but strtod needs one, so a zero goes after the last character.
  // The shortest text of a float is well under 32 characters, which leaves room for it.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

// Both overloads leave out untouched when they return false.
bool FloatFromJson(const nlohmann::json& j, float& out) { return ReadFloat(j, out); }
bool FloatFromJson(const OJson& j, float& out) { return ReadFloat(j, out); }

OJson ToJson(const Vector2& v) {
  OJson j = OJson::object();
  j["x"] = FloatToJson(v.x);
  j["y"] = FloatToJson(v.y);
  return j;
}

// Extends the Vector2 object; the JSON type keeps insertion order, so z lands last. Vector4 builds
// on this one in turn, and Quaternion on Vector4, so a renamed member here reaches them too.
OJson ToJson(const Vector3& v) {
  OJson j = ToJson(Vector2(v));
  j["z"] = FloatToJson(v.z);
  return j;
}

OJson ToJson(const Rect& r) {
  OJson j = OJson::object();
  j["x"] = FloatToJson(r.x);
  j["y"] = FloatToJson(r.y);
  j["width"] = FloatToJson(r.width);
  j["height"] = FloatToJson(r.height);
  return j;
}

OJson ToJson(const Vector4& v) {
  OJson j = ToJson(Vector3(v));
  j["w"] = FloatToJson(v.w);
  return j;
}

// In nlohmann's library a brace list made up of pairs that start with a string becomes an object,
// not an array of arrays.
OJson ToJson(const Vector2Int& v) { return OJson{{"x", v.x}, {"y", v.y}}; }
OJson ToJson(const Vector3Int& v) { return OJson{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

OJson ToJson(const Quaternion& q) { return ToJson(Vector4(q.x, q.y, q.z, q.w)); }

OJson ToJson(const Color& c) {
  OJson j = OJson::object();
  j["r"] = FloatToJson(c.r);
  j["g"] = FloatToJson(c.g);
  j["b"] = FloatToJson(c.b);
  j["a"] = FloatToJson(c.a);
  return j;
}

OJson ToJson(const Keyframe& k) {
  OJson j = OJson::object();
  j["time"] = FloatToJson(k.time);
  j["value"] = FloatToJson(k.value);
  j["inTangent"] = FloatToJson(k.inTangent);
  j["outTangent"] = FloatToJson(k.outTangent);
  j["inWeight"] = FloatToJson(k.inWeight);
  j["outWeight"] = FloatToJson(k.outWeight);
  // Written as its number, the form that Read checks against 0 to 3.
  j["weightedMode"] = static_cast<int>(k.weightedMode);
  return j;
}

OJson ToJson(const AnimationCurve& curve) {
  OJson keys = OJson::array();
  for (const Keyframe& k : curve.keys) keys.push_back(ToJson(k));
  OJson j = OJson::object();
  j["keys"] = std::move(keys);
  // Wrap modes are written only when they differ from holding the ends.
  if (curve.preWrapMode != WrapMode::Clamp) j["preWrapMode"] = static_cast<int>(curve.preWrapMode);
  if (curve.postWrapMode != WrapMode::Clamp) j["postWrapMode"] = static_cast<int>(curve.postWrapMode);
  return j;
}

// The colour is written with its alpha, although Gradient::Evaluate takes alpha from the alpha
// keys.
OJson ToJson(const GradientColorKey& k) {
  OJson j = OJson::object();
  j["color"] = ToJson(k.color);
  j["time"] = FloatToJson(k.time);
  return j;
}

OJson ToJson(const GradientAlphaKey& k) {
  OJson j = OJson::object();
  j["alpha"] = FloatToJson(k.alpha);
  j["time"] = FloatToJson(k.time);
  return j;
}

// Keys go out in stored order, unsorted if the vectors were filled that way; Read sorts them on
// the way in. Unlike a curve's wrap modes, mode is written even at its default.
OJson ToJson(const Gradient& g) {
  OJson colors = OJson::array();
  for (const GradientColorKey& k : g.colorKeys) colors.push_back(ToJson(k));
  OJson alphas = OJson::array();
  for (const GradientAlphaKey& k : g.alphaKeys) alphas.push_back(ToJson(k));
  OJson j = OJson::object();
  j["colorKeys"] = std::move(colors);
  j["alphaKeys"] = std::move(alphas);
  j["mode"] = static_cast<int>(g.mode);
  return j;
}

// Defines both FromJson overloads of a type as calls to Read. A new type needs a Read overload
// above, a line in the list below and a line in the matching list in the header.
#define ENGINE_MATH_FROM_JSON(Type)                                                       \
  bool FromJson(const nlohmann::json& j, Type& out, std::string& expected) {             \
    return Read(j, out, expected);                                                        \
  }                                                                                       \
  bool FromJson(const OJson& j, Type& out, std::string& expected) {                      \
    return Read(j, out, expected);                                                        \
  }
ENGINE_MATH_FROM_JSON(Vector2)
ENGINE_MATH_FROM_JSON(Vector3)
ENGINE_MATH_FROM_JSON(Vector4)
ENGINE_MATH_FROM_JSON(Vector2Int)
ENGINE_MATH_FROM_JSON(Vector3Int)
ENGINE_MATH_FROM_JSON(Quaternion)
ENGINE_MATH_FROM_JSON(Color)
ENGINE_MATH_FROM_JSON(Keyframe)
ENGINE_MATH_FROM_JSON(AnimationCurve)
ENGINE_MATH_FROM_JSON(GradientColorKey)
ENGINE_MATH_FROM_JSON(GradientAlphaKey)
ENGINE_MATH_FROM_JSON(Gradient)
ENGINE_MATH_FROM_JSON(Rect)
#undef ENGINE_MATH_FROM_JSON

}  // namespace engine
