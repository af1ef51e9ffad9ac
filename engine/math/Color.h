#pragma once
#include "engine/math/Types.h"

namespace engine {

// Linear RGBA colour with float channels (HDR values above 1 are allowed). Default is all zero.
struct Color {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 0.f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.f)
      : r(red), g(green), b(blue), a(alpha) {}
  explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
  // Yellow is deliberately not pure (1, 1, 0): data and UI were tuned against this tone.
  static constexpr Color yellow() { return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f}; }
  static constexpr Color cyan() { return {0.f, 1.f, 1.f, 1.f}; }
  static constexpr Color magenta() { return {1.f, 0.f, 1.f, 1.f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
  static constexpr Color grey() { return gray(); }

  Vector4 ToVector4() const { return {r, g, b, a}; }
  float& operator[](int i);
  float operator[](int i) const;

  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;
  Color linear() const;  // sRGB-encoded to linear, alpha unchanged
  Color gamma() const;   // linear to sRGB-encoded, alpha unchanged

  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);

  // h, s, v in 0..1 (h wraps); alpha 1. Without hdr the channels are clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color c, float& h, float& s, float& v);

  Color& operator+=(Color o);
  Color& operator-=(Color o);
  Color& operator*=(Color o);
  Color& operator*=(float f);
  Color& operator/=(float f);
};

Color operator+(Color a, Color b);
Color operator-(Color a, Color b);
Color operator*(Color a, Color b);  // per channel
Color operator*(Color c, float f);
Color operator*(float f, Color c);
Color operator/(Color c, float f);
// Equal within a tiny tolerance (squared distance as RGBA vectors below 1e-10), so colours that
// went through arithmetic still compare equal.
bool operator==(Color a, Color b);
bool operator!=(Color a, Color b);

}  // namespace engine
