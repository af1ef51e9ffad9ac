/*
 * Converts between float and 8-bit colours and blends 8-bit ones. The four channels, alpha
 * included, go through the same byte helpers, and Lerp is LerpUnclamped with t limited first.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  // If a NaN passes Clamp01, RoundToInt returns INT_MIN, which the outer clamp turns into 0.
  return static_cast<std::uint8_t>(Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.f), 0, 255));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
  // Truncates towards a, as integer channels always have.
  const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
  // The cast drops the fraction: 0 to 255 at t 0.5 gives 127.5, stored as 127. The clamp covers t
  // outside 0..1.
  return static_cast<std::uint8_t>(Mathf::Clamp(static_cast<int>(v), 0, 255));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
          LerpByte(x.a, y.a, t)};
}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

}  // namespace engine
