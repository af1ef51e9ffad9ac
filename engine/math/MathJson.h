#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/reflect/Json.h"

// JSON forms of the maths types. Writers produce ordered objects so members keep the order
// x, y, z, w / r, g, b, a (convert to nlohmann::json if order does not matter). Floats are
// written with the shortest text that reads back to the same float; infinities and NaN (a
// stepped curve key has infinite tangents) are written as "Infinity", "-Infinity" and "NaN".
//
// Readers accept either JSON flavour. A member that is absent leaves the value unchanged; on
// failure they return false, leave out untouched and set expected to a short description of
// what was wanted (for an element of an array, prefixed by its place, e.g. "keys[2]: ...").
namespace engine {

engine::Json ToJson(const Vector2& v);
engine::Json ToJson(const Vector3& v);
engine::Json ToJson(const Vector4& v);
engine::Json ToJson(const Vector2Int& v);
engine::Json ToJson(const Vector3Int& v);
engine::Json ToJson(const Quaternion& q);
engine::Json ToJson(const Color& c);
engine::Json ToJson(const Keyframe& k);
engine::Json ToJson(const AnimationCurve& curve);
engine::Json ToJson(const GradientColorKey& k);
engine::Json ToJson(const GradientAlphaKey& k);
engine::Json ToJson(const Gradient& g);
engine::Json ToJson(const Rect& r);  // x, y, width, height

#define ENGINE_MATH_FROM_JSON(Type)                                                   \
  bool FromJson(const nlohmann::json& j, Type& out, std::string& expected);          \
  bool FromJson(const engine::Json& j, Type& out, std::string& expected);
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

// A float as JSON: the shortest decimal that reads back to f, or a string for non-finite values.
engine::Json FloatToJson(float f);
// Reads a number or "Infinity" / "-Infinity" / "NaN".
bool FloatFromJson(const nlohmann::json& j, float& out);
bool FloatFromJson(const engine::Json& j, float& out);

}  // namespace engine
