/*
 * Evaluates Bezier segments and derives them from scene objects. A group turns its transforms into
 * control positions in the origin's local space, choosing the curve type by how many handles are
 * alive, and Position then blends those by type. Groups also keep the world positions last saved,
 * which lets AnyChangedOrLost tell when a path is out of date; after a change, SavePositions must
 * run again or the group keeps reporting it.
 */
#include "motion/Curve/Bezier.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace Curve {

using engine::Vector3;

// Compares squares to avoid a root. A shift of 0.00002 on one axis gives 4e-10 and counts;
// 0.000005 gives 2.5e-11 and does not.
bool Bezier::Differs(Vector3 a, Vector3 b) {
  constexpr float kEpsilon = 1e-5f;
  return engine::Vec::SqrMagnitude(a - b) >= kEpsilon * kEpsilon;
}

// HandleB keeps its old value, which Position does not read for a quadratic segment.
void Bezier::Points::SetHandle(Vector3 handle) {
  HandleA = handle;
  Type = BezierType::Quadratic;
}

void Bezier::Points::SetHandles(Vector3 handleA, Vector3 handleB) {
  HandleA = handleA;
  HandleB = handleB;
  Type = BezierType::Cubic;
}

namespace {
std::string VectorText(Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}
}  // namespace

void Bezier::Points::ShowLog() const {
  engine::Debug::Log(VectorText(Origin) + " | " + VectorText(HandleA) + " | " + VectorText(HandleB) + " | " +
                     VectorText(End));
}

// The weights add up to 1, so t = 0 gives Origin and t = 1 gives End. At t = 0.5 a quadratic
// weighs its positions 0.25, 0.5 and 0.25. A segment of type None gives zero.
Vector3 Bezier::Position(const Points& p, float t) {
  t = engine::Mathf::Clamp01(t);
  const float s = 1.f - t;
  switch (p.Type) {
    case BezierType::Cubic:
      return s * s * s * p.Origin + 3.f * s * s * t * p.HandleA + 3.f * s * t * t * p.HandleB + t * t * t * p.End;
    case BezierType::Quadratic: return s * s * p.Origin + 2.f * s * t * p.HandleA + t * t * p.End;
    case BezierType::Linear: return s * p.Origin + t * p.End;
    default: return Vector3(0.f);
  }
}

Bezier::Group::Group(engine::Transform* origin, engine::Transform* start, engine::Transform* handleA,
                     engine::Transform* end, engine::Transform* handleB)
    : _origin(origin), _start(start), _handleA(handleA), _end(end), _handleB(handleB) {
  SavePositions();
}

std::optional<Bezier::Points> Bezier::Group::GetPoint() const {
  engine::Transform* origin = _origin.get();
  engine::Transform* start = _start.get();
  engine::Transform* end = _end.get();
  if (!origin || !start || !end) return std::nullopt;
  auto local = [origin](engine::Transform* t) { return origin->InverseTransformPoint(t->position()); };
  engine::Transform* a = _handleA.get();
  engine::Transform* b = _handleB.get();
  if (!a && !b) return Points(local(start), local(end));
  if (a && b) return Points(local(start), local(end), local(a), local(b));
  // With one handle left, it serves as the quadratic's handle whichever of the two it is.
  return Points(local(start), local(end), local(a ? a : b));
}

// A part that is gone keeps its last saved position.
void Bezier::Group::SavePositions() {
  if (auto* t = _start.get()) _lastStart = t->position();
  if (auto* t = _handleA.get()) _lastHandleA = t->position();
  if (auto* t = _end.get()) _lastEnd = t->position();
  if (auto* t = _handleB.get()) _lastHandleB = t->position();
}

// A part that was never given counts as missing too, unlike in HasLost.
bool Bezier::Group::HasMissing() const { return !_origin || !_start || !_handleA || !_end || !_handleB; }

bool Bezier::AnyChangedOrLost(const std::vector<Group>& groups) {
  for (const Group& g : groups)
    if (g.HasLost() || g.HasChanged()) return true;
  return false;
}

bool Bezier::Group::HasLost() const {
  // A reference that was set but no longer resolves means its object was destroyed.
  for (const engine::Ref<engine::Transform>* part : {&_origin, &_start, &_handleA, &_end, &_handleB})
    if (part->IsSet() && !*part) return true;
  return false;
}

bool Bezier::Group::HasChanged() const {
  // The references are dereferenced below, so all of them must be alive.
  if (HasMissing()) return false;
  return Differs(_start->position(), _lastStart) || Differs(_handleA->position(), _lastHandleA) ||
         Differs(_end->position(), _lastEnd) || Differs(_handleB->position(), _lastHandleB);
}

}  // namespace Curve
