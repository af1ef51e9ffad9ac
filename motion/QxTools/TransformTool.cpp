/*
 * Moves, turns or scales a transform step by step in routines that the public factories build. The
 * at-speed routines turn a distance or an angle into a duration and hand over to the matching
 * in-time routine, which interpolates from the pose read at its start. Chasing another transform
 * at a speed has its own loop, since its path has no fixed length. The routines share no state:
 * each holds its own references, looks them up again after a wait, and ends without the callback
 * when one is gone.
 */
#include "motion/QxTools/TransformTool.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace QxTools {

using engine::Quaternion;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector3;

namespace {
// The start and the current time of one tween must both come from the same clock, so both are read
// through this function with the same flag.
float Now(bool unscaled) { return unscaled ? engine::Time::unscaledTime() : engine::Time::time(); }
bool IsLocal(engine::Space space) { return space == engine::Space::Self; }
}  // namespace

// Takes the absolute dot product because q and -q are the same rotation, which selects the shorter
// arc. The cap at 1 keeps rounding from pushing acos out of its domain and giving NaN. A quarter
// turn has a dot of 0.7071, whose acos is 45 degrees, doubled to 90. The tolerance makes angles
// below about 0.16 degrees read as 0.
float TransformTool::AngleBetween(Quaternion a, Quaternion b) {
  const float dot = std::min(std::fabs(engine::Quat::Dot(a, b)), 1.f);
  // Within the engine's rotation tolerance two rotations count as equal.
  if (dot > 1.f - 1e-6f) return 0.f;
  return std::acos(dot) * 2.f * engine::Mathf::Rad2Deg;
}

// An empty curve makes the in-time routines use the plain time fraction, so None means linear
// without evaluating anything.
TransformTool::Curve TransformTool::PresetCurve(ECurve curve) {
  if (curve == ECurve::None) return std::nullopt;
  return CurveTool::GetAnimationCurve(curve);
}

// ---------------------------------------------------------------- leaves

Routine TransformTool::MoveInTime(Ref<Transform> transform, MoveTarget to, bool local, float inTime, Curve curve,
                                  bool unscaledTime, Callback onEnd) {
  // The value to reach, in the space the move writes; a followed transform is read anew.
  auto target = [&]() -> std::optional<Vector3> {
    if (!to.followsTransform) return to.position;
    Transform* t = to.transform.get();
    Transform* self = transform.get();
    // No value means that one of the two objects is gone; the loop below then ends without calling
    // `onEnd`.
    if (!t || !self) return std::nullopt;
    if (!local) return t->position();
    // A local position is relative to the parent, so the followed world position is converted
    // through the parent as it stands at this step. Without a parent, local and world positions
    // are the same.
    Transform* parent = self->parent();
    return parent ? parent->InverseTransformPoint(t->position()) : t->position();
  };
  Transform* self = transform.get();
  if (!self) co_return;
  const float start = Now(unscaledTime);
  const Vector3 from = local ? self->localPosition() : self->position();
  for (;;) {
    // The object may have been destroyed while the routine was waiting, so the pointer from the
    // previous step must not be reused.
    self = transform.get();
    auto goal = target();
    if (!self || !goal) co_return;
    const float now = Now(unscaledTime);
    // A duration of 0 or less fails this test on the first pass, which avoids the division and
    // places the transform at its goal immediately.
    if (now < start + inTime) {
      float p = (now - start) / inTime;
      if (curve) p = curve->Evaluate(p);
      // Half a second into a 2 second move p is 0.25, so going from x = 0 to x = 8 gives x = 2. p
      // is not clamped, which lets a curve overshoot the goal. `from` stays fixed while the goal
      // may move, so a followed transform bends the path but does not change the arrival time.
      const Vector3 v = from + (*goal - from) * p;
      if (local) self->SetLocalPosition(v);
      else self->SetPosition(v);
      co_await engine::WaitForFixedUpdate{};
      continue;
    }
    // Steps seldom land exactly on the end time and a curve need not finish at 1, so the goal
    // itself is written last. The callback comes after it and sees the final position.
    if (local) self->SetLocalPosition(*goal);
    else self->SetPosition(*goal);
    if (onEnd) onEnd();
    co_return;
  }
}

// Has the same loop as MoveInTime but with a fixed goal, so only the turned transform can end it
// early. The start rotation is read in the space that is later written; mixing the two would make
// the first step jump under a rotated parent.
Routine TransformTool::RotateInTime(Ref<Transform> transform, Quaternion to, bool local, float inTime, Curve curve,
                                    bool unscaledTime, Callback onEnd) {
  Transform* self = transform.get();
  if (!self) co_return;
  const float start = Now(unscaledTime);
  const Quaternion from = local ? self->localRotation() : self->rotation();
  for (;;) {
    self = transform.get();
    if (!self) co_return;
    const float now = Now(unscaledTime);
    if (now < start + inTime) {
      float p = (now - start) / inTime;
      if (curve) p = curve->Evaluate(p);
      // The unclamped form keeps turning past `to` when the curve goes above 1, and backwards from
      // the start when it goes below 0.
      const Quaternion q = engine::Quat::SlerpUnclamped(from, to, p);
      if (local) self->SetLocalRotation(q);
      else self->SetRotation(q);
      co_await engine::WaitForFixedUpdate{};
      continue;
    }
    if (local) self->SetLocalRotation(to);
    else self->SetRotation(to);
    if (onEnd) onEnd();
    co_return;
  }
}

// Works on the local scale only, which is why the scale routines take no space argument.
Routine TransformTool::ScaleInTime(Ref<Transform> transform, Vector3 to, float inTime, Curve curve, bool unscaledTime,
                                   Callback onEnd) {
  Transform* self = transform.get();
  if (!self) co_return;
  const float start = Now(unscaledTime);
  const Vector3 from = self->localScale();
  for (;;) {
    self = transform.get();
    if (!self) co_return;
    const float now = Now(unscaledTime);
    if (now < start + inTime) {
      float p = (now - start) / inTime;
      if (curve) p = curve->Evaluate(p);
      self->SetLocalScale(from + (to - from) * p);
      co_await engine::WaitForFixedUpdate{};
      continue;
    }
    self->SetLocalScale(to);
    if (onEnd) onEnd();
    co_return;
  }
}

// Homes in on a target that may move, reading both positions anew at each step. With a speed of 5
// and a physics step of 0.02 s the reach is 0.1: from 0.25 away it moves to 0.15, then to 0.05,
// and the third step lands on the target.
Routine TransformTool::MoveToTransform(Ref<Transform> transform, Ref<Transform> to, float speed, Callback onEnd) {
  Transform* self = transform.get();
  Transform* target = to.get();
  if (!self || !target) co_return;
  const float reach = speed * engine::Time::fixedDeltaTime();
  // Comparing squared lengths spares a square root at each step.
  const float sqrSpeedDistance = reach * reach;
  bool arrivesNextFrame = sqrSpeedDistance >= engine::Vec::SqrMagnitude(target->position() - self->position());
  for (;;) {
    self = transform.get();
    target = to.get();
    if (!self || !target) co_return;
    // Decided at the end of the previous step, or before the loop when the start is already within
    // reach. The position written is the one the target has now, not the one it had when the
    // distance was tested.
    if (arrivesNextFrame) {
      self->SetPosition(target->position());
      if (onEnd) onEnd();
      co_return;
    }
    const Vector3 next =
        engine::Vec::MoveTowards(self->position(), target->position(), speed * engine::Time::fixedDeltaTime());
    self->SetPosition(next);
    arrivesNextFrame = sqrSpeedDistance >= engine::Vec::SqrMagnitude(target->position() - next);
    co_await engine::WaitForFixedUpdate{};
  }
}

// ---------------------------------------------------------------- at speed

Routine TransformTool::MoveAtSpeed(Ref<Transform> transform, Vector3 to, bool local, float speed, Curve curve,
                                   bool unscaledTime, Callback onEnd) {
  Transform* self = transform.get();
  if (!self) co_return;
  const Vector3 from = local ? self->localPosition() : self->position();
  // 10 units at a speed of 4 take 2.5 seconds. A curve redistributes the pace within that time, so
  // `speed` is then the average. It must be above 0: a zero speed over a real distance gives an
  // infinite duration that never completes.
  const float duration = engine::Vec::Magnitude(to - from) / speed;
  MoveTarget target;
  // `followsTransform` stays false, so the goal is this position for the whole move.
  target.position = to;
  co_await MoveInTime(transform, target, local, duration, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::RotateAtSpeed(Ref<Transform> transform, Quaternion to, bool local, float speed, Curve curve,
                                     bool unscaledTime, Callback onEnd) {
  Transform* self = transform.get();
  if (!self) co_return;
  // AngleBetween returns degrees, so `speed` is in degrees per second: a 90 degree turn at 45
  // takes 2 seconds. Rotations within its tolerance give a duration of 0 and finish at once.
  const float duration = AngleBetween(local ? self->localRotation() : self->rotation(), to) / speed;
  co_await RotateInTime(transform, to, local, duration, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::ScaleAtSpeed(Ref<Transform> transform, Vector3 to, float speed, Curve curve, bool unscaledTime,
                                    Callback onEnd) {
  Transform* self = transform.get();
  if (!self) co_return;
  // The length of the difference over all three axes counts, so growing from (1, 1, 1) to (2, 2,
  // 2) at a speed of 1 takes about 1.73 seconds, not 1.
  const float duration = engine::Vec::Magnitude(to - self->localScale()) / speed;
  co_await ScaleInTime(transform, to, duration, std::move(curve), unscaledTime, std::move(onEnd));
}

// ---------------------------------------------------------------- public factories

Routine TransformTool::MoveToAtSpeed(Transform* transform, Vector3 to, engine::Space space, float speed, Curve curve,
                                     bool unscaledTime, Callback onEnd) {
  // The raw pointer becomes a Ref here, which is what lets the routine notice later that the
  // object is gone.
  return MoveAtSpeed(transform, to, IsLocal(space), speed, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::MoveToAtSpeed(Transform* transform, Vector3 to, engine::Space space, float speed, ECurve curve,
                                     bool unscaledTime, Callback onEnd) {
  return MoveAtSpeed(transform, to, IsLocal(space), speed, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::MoveToInTime(Transform* transform, Vector3 to, engine::Space space, float inTime, Curve curve,
                                    bool unscaledTime, Callback onEnd) {
  MoveTarget target;
  target.position = to;
  return MoveInTime(transform, target, IsLocal(space), inTime, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::MoveToInTime(Transform* transform, Vector3 to, engine::Space space, float inTime, ECurve curve,
                                    bool unscaledTime, Callback onEnd) {
  MoveTarget target;
  target.position = to;
  return MoveInTime(transform, target, IsLocal(space), inTime, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::MoveToInTime(Transform* transform, Transform* to, engine::Space space, float inTime, ECurve curve,
                                    bool unscaledTime, Callback onEnd) {
  MoveTarget target;
  target.transform = to;
  // The flag is kept apart from the reference so that a destroyed target ends the move instead of
  // being mistaken for a fixed position at the origin.
  target.followsTransform = true;
  return MoveInTime(transform, target, IsLocal(space), inTime, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

// Takes no space, curve or clock: the chase works in world positions and advances by a fixed
// distance per physics step.
Routine TransformTool::MoveToAtSpeed(Transform* transform, Transform* to, float speed, Callback onEnd) {
  return MoveToTransform(transform, to, speed, std::move(onEnd));
}

Routine TransformTool::RotateToAtSpeed(Transform* transform, Quaternion to, engine::Space space, float speed, Curve curve,
                                       bool unscaledTime, Callback onEnd) {
  return RotateAtSpeed(transform, to, IsLocal(space), speed, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::RotateToAtSpeed(Transform* transform, Quaternion to, engine::Space space, float speed, ECurve curve,
                                       bool unscaledTime, Callback onEnd) {
  return RotateAtSpeed(transform, to, IsLocal(space), speed, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::RotateToInTime(Transform* transform, Quaternion to, engine::Space space, float inTime, Curve curve,
                                      bool unscaledTime, Callback onEnd) {
  return RotateInTime(transform, to, IsLocal(space), inTime, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::RotateToInTime(Transform* transform, Quaternion to, engine::Space space, float inTime, ECurve curve,
                                      bool unscaledTime, Callback onEnd) {
  return RotateInTime(transform, to, IsLocal(space), inTime, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::ScaleToAtSpeed(Transform* transform, Vector3 to, float speed, Curve curve, bool unscaledTime,
                                      Callback onEnd) {
  return ScaleAtSpeed(transform, to, speed, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::ScaleToAtSpeed(Transform* transform, Vector3 to, float speed, ECurve curve, bool unscaledTime,
                                      Callback onEnd) {
  return ScaleAtSpeed(transform, to, speed, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::ScaleToInTime(Transform* transform, Vector3 to, float inTime, Curve curve, bool unscaledTime,
                                     Callback onEnd) {
  return ScaleInTime(transform, to, inTime, std::move(curve), unscaledTime, std::move(onEnd));
}

Routine TransformTool::ScaleToInTime(Transform* transform, Vector3 to, float inTime, ECurve curve, bool unscaledTime,
                                     Callback onEnd) {
  return ScaleInTime(transform, to, inTime, PresetCurve(curve), unscaledTime, std::move(onEnd));
}

}  // namespace QxTools
