/*
 * Scalar helpers for rounding, interpolation, wrapping, angles in degrees, smoothing, powers of
 * two and sRGB conversion. The angle functions rest on DeltaAngle, which rests on Repeat, so a
 * change to Repeat reaches them too. SmoothDamp keeps its speed in the caller's velocity variable,
 * which has to be passed back on the next call.
 */
#include "engine/math/Mathf.h"

#include <climits>

#include "engine/math/Perlin.h"

namespace engine::Mathf {

int RoundToInt(float f) {
  const double r = RoundHalfEven(static_cast<double>(f));
  // Out-of-range and NaN inputs would be undefined behaviour in the cast.
  if (!(r >= static_cast<double>(INT_MIN) && r <= static_cast<double>(INT_MAX))) return INT_MIN;
  return static_cast<int>(r);
}

float Min(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.f;
  float m = *values.begin();
  for (float v : values) m = v < m ? v : m;
  return m;
}

float Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0.f;
  float m = *values.begin();
  for (float v : values) m = v > m ? v : m;
  return m;
}

float InverseLerp(float a, float b, float value) {
  // Equal ends would divide by zero.
  if (a == b) return 0.f;
  return Clamp01((value - a) / (b - a));
}

// floor makes negative input wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
// rounding that lands just outside the range.
float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
  // Folds a cycle of twice the length: with length 3, t 4 gives 3 - |4 - 3| = 2, on the way back
  // down.
  t = Repeat(t, length * 2.f);
  return length - std::fabs(t - length);
}

// The short way round, above -180 and up to 180: 350 to 10 gives 20, and 10 to 350 gives 340 - 360
// = -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.f);
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Aiming at current + delta takes the short way, and the result may leave 0..360: 350 towards 10
  // by 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap approximation of exp(-x), accurate enough for the spring.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // A far target is replaced by one at most maxSpeed * smoothTime away, which limits the speed.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never pass the target: land on it and stop.
  if ((originalTarget - current > 0.f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  // Moves the target to the equivalent angle nearest current, so the spring never takes the long
  // way.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, one part in a million; the Epsilon term takes
  // over near zero.
  return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}

bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int NextPowerOfTwo(int value) {
  if (value <= 1) return value < 0 ? 0 : 1;
  if (value > (1 << 30)) return 0;  // no larger power of two fits in an int
  // Subtracting one lets an exact power map to itself; the shifts then fill every bit below the
  // top one: 5 gives 4, then 7, then 8.
  unsigned v = static_cast<unsigned>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value) {
  if (value <= 1) return value < 0 ? 0 : 1;
  if (value >= (1 << 30)) return 1 << 30;
  const int next = NextPowerOfTwo(value);
  const int prev = next / 2;
  // 5 is nearer to 4 and gives 4; 6 is 2 away from both 4 and 8 and gives 8.
  return (value - prev) < (next - value) ? prev : next;  // ties go up
}

float GammaToLinearSpace(float value) {
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
  // The straight segment near zero also takes negative input, for which pow would return NaN.
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.f / 2.4f) - 0.055f;
}

float PerlinNoise(float x, float y) { return Perlin(x, y); }

}  // namespace engine::Mathf
