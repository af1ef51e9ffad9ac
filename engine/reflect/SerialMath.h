#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"
#include "engine/reflect/Serial.h"

namespace engine {

namespace detail {
// Reads the named float members present in `j`; the others keep their value.
template <class V>
void ReadComponents(V& v, const Json& j, ReadContext& ctx, std::initializer_list<const char*> names,
                    const char* expected) {
  if (!j.is_object()) ctx.Fail(expected);
  int i = 0;
  for (const char* n : names) {
    if (auto it = j.find(n); it != j.end()) {
      if (!it->is_number()) ctx.Fail(expected);
      v[i] = it->get<float>();
    }
    ++i;
  }
}
}  // namespace detail

template <>
struct Serial<Vector2> {
  static constexpr FieldKind kind = FieldKind::Vector2;
  static Json Write(const Vector2& v) { return Json{{"x", v.x}, {"y", v.y}}; }
  static void Read(Vector2& v, const Json& j, ReadContext& ctx) {
    detail::ReadComponents(v, j, ctx, {"x", "y"}, "an object with numbers x, y");
  }
  static void Copy(Vector2& d, const Vector2& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<Vector3> {
  static constexpr FieldKind kind = FieldKind::Vector3;
  static Json Write(const Vector3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
  static void Read(Vector3& v, const Json& j, ReadContext& ctx) {
    detail::ReadComponents(v, j, ctx, {"x", "y", "z"}, "an object with numbers x, y, z");
  }
  static void Copy(Vector3& d, const Vector3& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<Vector4> {
  static constexpr FieldKind kind = FieldKind::Vector4;
  static Json Write(const Vector4& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
  static void Read(Vector4& v, const Json& j, ReadContext& ctx) {
    detail::ReadComponents(v, j, ctx, {"x", "y", "z", "w"}, "an object with numbers x, y, z, w");
  }
  static void Copy(Vector4& d, const Vector4& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<Quaternion> {
  static constexpr FieldKind kind = FieldKind::Quaternion;
  static Json Write(const Quaternion& q) { return Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
  static void Read(Quaternion& q, const Json& j, ReadContext& ctx) {
    Vector4 v(q.x, q.y, q.z, q.w);
    detail::ReadComponents(v, j, ctx, {"x", "y", "z", "w"}, "an object with numbers x, y, z, w");
    q = Quaternion(v.w, v.x, v.y, v.z);
  }
  static void Copy(Quaternion& d, const Quaternion& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static Json Write(const Color& c) { return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
  static void Read(Color& c, const Json& j, ReadContext& ctx) {
    Vector4 v(c.r, c.g, c.b, c.a);
    detail::ReadComponents(v, j, ctx, {"r", "g", "b", "a"}, "an object with numbers r, g, b, a");
    c = Color(v.x, v.y, v.z, v.w);
  }
  static void Copy(Color& d, const Color& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<AnimationCurve> {
  static constexpr FieldKind kind = FieldKind::Curve;
  static Json Write(const AnimationCurve& c);
  static void Read(AnimationCurve& c, const Json& j, ReadContext& ctx);
  static void Copy(AnimationCurve& d, const AnimationCurve& s, const CopyContext&) { d = s; }
};

template <>
struct Serial<Gradient> {
  static constexpr FieldKind kind = FieldKind::Gradient;
  static Json Write(const Gradient& g);
  static void Read(Gradient& g, const Json& j, ReadContext& ctx);
  static void Copy(Gradient& d, const Gradient& s, const CopyContext&) { d = s; }
};

}  // namespace engine
