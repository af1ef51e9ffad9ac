#include "engine/math/RandomGenerator.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void RandomGenerator::InitState(int seed) {
  // Spread the seed over the four words with a linear congruential step; y is never 0 when x
  // is, so the state can never be all zero.
  constexpr std::uint32_t kMul = 1812433253u;
  state_.x = static_cast<std::uint32_t>(seed);
  state_.y = state_.x * kMul + 1u;
  state_.z = state_.y * kMul + 1u;
  state_.w = state_.z * kMul + 1u;
}

void RandomGenerator::set_state(const RandomState& s) {
  state_ = s;
  if (state_.x == 0 && state_.y == 0 && state_.z == 0 && state_.w == 0) InitState(0);
}

std::uint32_t RandomGenerator::NextUInt() {
  const std::uint32_t t = state_.x ^ (state_.x << 11);
  state_.x = state_.y;
  state_.y = state_.z;
  state_.z = state_.w;
  state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
  return state_.w;
}

float RandomGenerator::value() {
  // 23 random bits over 2^23 - 1 reach exactly 0 and exactly 1.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.f;
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  const float v = (1.f - t) * minInclusive + t * maxInclusive;
  // Rounding in the blend must not step outside the ends.
  return Mathf::Clamp(v, Mathf::Min(minInclusive, maxInclusive), Mathf::Max(minInclusive, maxInclusive));
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                               static_cast<std::int64_t>(minInclusive));
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextUInt() % span);
}

Vector3 RandomGenerator::onUnitSphere() {
  const float z = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2.f * Mathf::PI);
  const float r = std::sqrt(Mathf::Max(0.f, 1.f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomGenerator::insideUnitSphere() {
  // Radius from the cube root keeps the points uniform in volume.
  return onUnitSphere() * std::cbrt(value());
}

Vector2 RandomGenerator::insideUnitCircle() {
  const float angle = Range(0.f, 2.f * Mathf::PI);
  const float r = std::sqrt(value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion RandomGenerator::rotation() {
  const float u1 = value();
  const float a2 = 2.f * Mathf::PI * value();
  const float a3 = 2.f * Mathf::PI * value();
  const float s1 = std::sqrt(1.f - u1);
  const float s2 = std::sqrt(u1);
  return Quaternion(s2 * std::cos(a3), s1 * std::sin(a2), s1 * std::cos(a2), s2 * std::sin(a3));
}

Color RandomGenerator::ColorHSV(float hueMin, float hueMax, float saturationMin,
                                float saturationMax, float valueMin, float valueMax) {
  const float h = Mathf::Lerp(hueMin, hueMax, value());
  const float s = Mathf::Lerp(saturationMin, saturationMax, value());
  const float v = Mathf::Lerp(valueMin, valueMax, value());
  return Color::HSVToRGB(h, s, v, true);
}

}  // namespace engine
