/*
 * Derives pinch and turn from two touches by comparing their present positions with those before
 * the last movement. The results are shared statics, valid until the next calculation.
 */
#include "framework/TouchInput/PinchDetector.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace CorvalleTools::TouchInput {

float PinchDetector::Angle(float p1x, float p1y, float p2x, float p2y) {
  const engine::Vector2 d(p2x - p1x, p2y - p1y);
  const float a = engine::Vec::Angle(d, engine::Vector2(1.f, 0.f));
  // The angle between vectors has no sign, so a line pointing down is mirrored: 90 becomes 270.
  return d.y < 0.f ? 360.f - a : a;
}

void PinchDetector::CalculatePinch() {
  // Cleared first, so the early returns below report no gesture.
  pinchDistance = pinchDistanceDelta = turnAngle = turnAngleDelta = 0.f;
  if (engine::Input::touchCount() != 2) return;
  const engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
  if (t0.phase != engine::TouchPhase::Moved && t1.phase != engine::TouchPhase::Moved) return;
  const engine::Vector2 p0 = t0.position, p1 = t1.position;
  const engine::Vector2 q0 = p0 - t0.deltaPosition, q1 = p1 - t1.deltaPosition;

  pinchDistance = engine::Vec::Distance(p0, p1);
  pinchDistanceDelta = pinchDistance - engine::Vec::Distance(q0, q1);
  if (std::fabs(pinchDistanceDelta) <= minPinchDistance) pinchDistance = pinchDistanceDelta = 0.f;

  turnAngle = Angle(p0.x, p0.y, p1.x, p1.y);
  // Takes the short way round: from 350 to 10 degrees is a turn of 20, not -340.
  turnAngleDelta = engine::Mathf::DeltaAngle(Angle(q0.x, q0.y, q1.x, q1.y), turnAngle);
  if (std::fabs(turnAngleDelta) > minTurnAngle) turnAngleDelta *= pinchTurnRatio;
  else turnAngle = turnAngleDelta = 0.f;
}

}  // namespace CorvalleTools::TouchInput
