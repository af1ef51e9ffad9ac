#pragma once

namespace CorvalleTools::TouchInput {

// Two-finger pinch and turn from the platform's touches, recomputed by CalculatePinch.
class PinchDetector {
 public:
  static constexpr float pinchTurnRatio = 1.5707964f;
  static constexpr float minTurnAngle = 0.1f;
  static constexpr float minPinchDistance = 0.1f;
  static constexpr float pinchRatio = 1.f;

  static inline float pinchDistance = 0.f;
  static inline float pinchDistanceDelta = 0.f;  // pixels
  static inline float turnAngle = 0.f;
  static inline float turnAngleDelta = 0.f;  // degrees

  static void CalculatePinch();
  // Degrees of the line from p1 to p2 against the x axis, 0..360 counter-clockwise.
  static float Angle(float p1x, float p1y, float p2x, float p2y);
};

}  // namespace CorvalleTools::TouchInput
