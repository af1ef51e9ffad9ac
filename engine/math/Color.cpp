/*
 * Color arithmetic on four float channels, with conversions between gamma and linear space and
 * between RGB and HSV. Channels are not limited to 0..1 unless a function clamps them, so values
 * above 1 pass through the operators. Arithmetic and interpolation treat alpha like the other
 * channels, whereas the space conversions leave it alone and the HSV pair does not carry it.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float& Color::operator[](int i) {
  switch (i) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    // Any index other than 0, 1 or 2 reaches alpha, negative ones included.
    default: return a;
  }
}

float Color::operator[](int i) const { return const_cast<Color&>(*this)[i]; }

float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color Color::linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
          Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
          Mathf::LinearToGammaSpace(b), a};
}

Color Color::LerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color c(v, v, v, 1.f);
  if (s != 0.f && v != 0.f) {
    // Hue wraps, so 1.25 and -0.75 both act as 0.25. For h 0.5 with s and v at 1, scaled is 3, f
    // is 0 and case 3 gives (0, 1, 1).
    const float scaled = (h - std::floor(h)) * 6.f;
    const float sector = std::floor(scaled);
    const float f = scaled - sector;
    const float p = v * (1.f - s);
    const float q = v * (1.f - s * f);
    const float t = v * (1.f - s * (1.f - f));
    // A tiny negative hue can round up to a full turn, making sector 6; the remainder brings it
    // back to 0.
    switch (static_cast<int>(sector) % 6) {
      case 0: c = {v, t, p, 1.f}; break;
      case 1: c = {q, v, p, 1.f}; break;
      case 2: c = {p, v, t, 1.f}; break;
      case 3: c = {p, q, v, 1.f}; break;
      case 4: c = {t, p, v, 1.f}; break;
      default: c = {v, p, q, 1.f}; break;
    }
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float delta = max - min;
  v = max;
  s = max > 0.f ? delta / max : 0.f;
  // Greys have no hue; returning 0 also avoids dividing by a zero delta.
  if (delta <= 0.f) {
    h = 0.f;
    return;
  }
  float sector;
  if (max == c.r) {
    sector = (c.g - c.b) / delta;
  } else if (max == c.g) {
    sector = 2.f + (c.b - c.r) / delta;
  } else {
    sector = 4.f + (c.r - c.g) / delta;
  }
  h = sector / 6.f;
  // Red as the maximum with more blue than green gives a negative sector: (1, 0, 0.5) yields -0.5,
  // so h becomes about 0.917.
  if (h < 0.f) h += 1.f;
}

Color& Color::operator+=(Color o) { return *this = *this + o; }
Color& Color::operator-=(Color o) { return *this = *this - o; }
Color& Color::operator*=(Color o) { return *this = *this * o; }
Color& Color::operator*=(float f) { return *this = *this * f; }
Color& Color::operator/=(float f) { return *this = *this / f; }

Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color operator*(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
Color operator*(float f, Color c) { return c * f; }
Color operator/(Color c, float f) { return {c.r / f, c.g / f, c.b / f, c.a / f}; }

// Approximate: colors match when their distance is below about 0.00001. Two equal pairs in a row
// need not make the outer two equal, and a NaN channel makes a color unequal even to itself.
bool operator==(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}

bool operator!=(Color a, Color b) { return !(a == b); }

}  // namespace engine
