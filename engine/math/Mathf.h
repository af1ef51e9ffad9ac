#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The smallest positive float (a denormal), so tests against it only reject exact zeros.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2). std::nearbyint follows the
// current rounding mode, which the engine leaves at round-to-nearest-even.
inline float RoundHalfEven(float f) { return std::nearbyint(f); }
inline double RoundHalfEven(double d) { return std::nearbyint(d); }

inline float Round(float f) { return RoundHalfEven(f); }
int RoundToInt(float f);
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int i) { return i < 0 ? -i : i; }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
float Min(std::initializer_list<float> values);  // 0 for an empty list
float Max(std::initializer_list<float> values);  // 0 for an empty list
inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float f) { return std::exp(f); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float f) { return std::sin(f); }
inline float Cos(float f) { return std::cos(f); }
inline float Tan(float f) { return std::tan(f); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }

inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);

// Wraps t into [0, length].
float Repeat(float t, float length);
// Goes back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

// Critically damped spring towards target. velocity is carried by the caller between calls;
// deltaTime is passed in so this stays independent of the engine clock. The change per call is
// limited to maxSpeed * smoothTime, and the result never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime) {
  return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
}
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float deltaTime) {
  return SmoothDampAngle(current, target, velocity, smoothTime, Infinity, deltaTime);
}

// Equal within a relative tolerance of 1e-6, or a few denormals near zero.
bool Approximately(float a, float b);

bool IsPowerOfTwo(int value);
int NextPowerOfTwo(int value);
int ClosestPowerOfTwo(int value);

float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

// Smooth 2D noise, roughly in 0..1; the same inputs always give the same value.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
