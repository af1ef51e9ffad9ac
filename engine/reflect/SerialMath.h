/*
 * Gives the maths types their Serial descriptions through one shared template that forwards to the
 * maths module's ToJson and FromJson. Each specialisation pairs a type with the FieldKind it
 * reports. They must be declared before a field of such a type is registered, so code that
 * registers fields needs this header first.
 */
#pragma once
#include <string>

#include "engine/math/MathJson.h"
#include "engine/reflect/Serial.h"

namespace engine {

// Maths fields use the maths module's JSON forms; a reading failure reports its path.
template <class T, FieldKind K>
struct MathSerial {
  static constexpr FieldKind kind = K;
  static Json Write(const T& v) { return ToJson(v); }
  static void Read(T& v, const Json& j, ReadContext& ctx) {
    std::string expected;
    if (!FromJson(j, v, expected)) ctx.Fail(expected);
  }
  static void Copy(T& d, const T& s, const CopyContext&) { d = s; }
};

template <> struct Serial<Vector2> : MathSerial<Vector2, FieldKind::Vector2> {};
// FieldKind has no entry for this type, so it reports Other, as Rect does.
template <> struct Serial<Vector2Int> : MathSerial<Vector2Int, FieldKind::Other> {};
template <> struct Serial<Vector3> : MathSerial<Vector3, FieldKind::Vector3> {};
template <> struct Serial<Vector4> : MathSerial<Vector4, FieldKind::Vector4> {};
template <> struct Serial<Quaternion> : MathSerial<Quaternion, FieldKind::Quaternion> {};
template <> struct Serial<Color> : MathSerial<Color, FieldKind::Color> {};
template <> struct Serial<AnimationCurve> : MathSerial<AnimationCurve, FieldKind::Curve> {};
template <> struct Serial<Gradient> : MathSerial<Gradient, FieldKind::Gradient> {};
template <> struct Serial<Rect> : MathSerial<Rect, FieldKind::Other> {};

}  // namespace engine
