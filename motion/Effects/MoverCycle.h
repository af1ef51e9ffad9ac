/*
 * Holds the settings and running state of a cycle whose move and turn halves work separately. The
 * control methods only set flags, and the routines act on them as they run, so no call here cuts a
 * leg short.
 */
#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "motion/Effects/Rotator.h"

namespace QxTools {

// Moves its object back and forth by a local shift and/or turns a transform between two
// angles, with waits and curves, and an alternate pair of durations.
class MoverCycle : public engine::Behaviour {
  GM_OBJECT(MoverCycle, engine::Behaviour)
 public:
  bool _useMove = true;
  // Waited once, while _waitTime comes before each leg, the first included: 1 s and 2 s start the
  // first leg after 3 s.
  float _startDelay = 0.f;
  float _waitTime = 0.f;
  float _moveDuration = 1.f;
  float _altMoveDuration = 1.f;
  // Added to the local position found at start, so it is in the parent's space.
  engine::Vector3 _shift{0.f};
  engine::AnimationCurve _moveCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

  bool _useRotation = false;
  // Affects the turn only; the move alternates direction regardless.
  bool _backAndForth = true;
  engine::Ref<engine::Transform> _rotationTransform;
  float _rotateStartDelay = 0.f;
  float _rotateWaitTime = 0.f;
  float _rotateDuration = 1.f;
  float _altRotateDuration = 1.f;
  // Relative to the angles found at start, not an absolute heading.
  float _targetAngle = 180.f;
  Rotator::Axis _axis = Rotator::Axis::X;
  engine::AnimationCurve _rotationCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

  void Move();
  void Rotate();
  void StopMove() { _isMoving = false; }
  void StopAll() {
    _isMoving = false;
    _isRotating = false;
  }
  // One switch serves both halves, and a leg under way picks it up at its next step.
  void SetAltDuration() { _isAltDuration = true; }
  void SetOriginalDuration() { _isAltDuration = false; }

  bool isMoving() const { return _isMoving; }
  bool isWaiting() const { return _isWaiting; }
  bool isRotating() const { return _isRotating; }
  engine::Vector3 originalPosition() const { return _originalPosition; }

  void Start() override;

 private:
  engine::Routine Moving();
  engine::Routine Rotating();

  engine::Vector3 _originalPosition{0.f};
  // True once a leg has ended at the shifted position, so the next one heads back.
  bool _shifted = false;
  bool _isMoving = false;
  bool _isWaiting = false;
  engine::Vector3 _originalEuler{0.f};
  engine::Vector3 _targetEuler{0.f};
  bool _rotateShifted = false;
  bool _isRotating = false;
  bool _isWaitingRotation = false;
  bool _isAltDuration = false;
};

}  // namespace QxTools
