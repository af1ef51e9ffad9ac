#pragma once
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// 8-bit-per-channel colour. Converting from Color clamps each channel to 0..1 and rounds
// x * 255 half to even.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  Color32(Color c);  // NOLINT(google-explicit-constructor): converts like the float colour does
  operator Color() const;  // NOLINT(google-explicit-constructor)

  static Color32 Lerp(Color32 a, Color32 b, float t);
  static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

  friend bool operator==(Color32 x, Color32 y) = default;
};

}  // namespace engine
