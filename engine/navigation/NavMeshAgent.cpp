/*
 * Moves an agent over the navigation mesh by steering at the next corner of a Detour path
 * corridor. Public queries and Step first synchronise with the mesh version and the object's
 * transform, so a rebuild or an outside move re-places the agent before its state is used.
 * Planning yields a polygon list that Follow loads into the corridor; Step then accelerates, moves
 * the corridor and writes the result to the transform. position_ is the place on the mesh, while
 * the transform sits baseOffset above it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/detail/NavMeshData.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
constexpr float kArriveEpsilon = 1e-3f;
// Outside moves no longer than this are ignored by SyncFromTransform.
constexpr float kMovedEpsilon = 1e-4f;
constexpr int kLookAheadCorners = 8;
// Relies on x, y and z being adjacent floats. The pointer lives only as long as the vector, so a
// temporary may be passed only within the same call expression.
const float* F(const Vector3& v) { return &v.x; }
}  // namespace

// Keeps the Detour types out of the header. init allocates the polygon buffer and has to run
// before the corridor is first reset.
struct NavMeshAgent::Corridor {
  dtPathCorridor corridor;
  dtPolyRef ref = 0;  // polygon under the agent when it has no path
  Corridor() { corridor.init(NavMeshData::kMaxPathPolygons); }
};

GM_REGISTER(NavMeshAgent, "NavMeshAgent") {
  t.Field("speed", &NavMeshAgent::speed);
  t.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  t.Field("acceleration", &NavMeshAgent::acceleration);
  t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  t.Field("autoBraking", &NavMeshAgent::autoBraking);
  t.Field("baseOffset", &NavMeshAgent::baseOffset);
  t.Field("updatePosition", &NavMeshAgent::updatePosition);
  t.Field("updateRotation", &NavMeshAgent::updateRotation);
  t.Field("isStopped", &NavMeshAgent::isStopped);
}

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<Corridor>()) {}
// Defined here because unique_ptr needs the complete Corridor type to destroy it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  placed_ = false;  // found on the mesh when first needed, once the level is complete
  NavigationModule::Get().Register(*this);
}

void NavMeshAgent::OnDisable() {
  // The module may be absent at this point, so it is looked up and tested.
  if (auto* m = Engine::Get().GetModule<NavigationModule>()) m->Unregister(*this);
  hasPath_ = false;
  velocity_ = desiredVelocity_ = Vector3(0.f);
}

// Re-places the agent when it is unplaced or the mesh version has changed. SetDestination leads
// back here through SyncFromTransform, but Place has by then recorded the new version, so the
// nested call returns early.
void NavMeshAgent::EnsurePlaced() {
  NavigationModule& module = NavigationModule::Get();
  module.data();  // rebuilds when out of date, bumping the version
  if (placed_ && meshVersion_ == module.version()) return;
  // Read before Place, which clears hasPath_.
  const bool hadPath = placed_ && hasPath_;
  Place(transform()->position() - Vector3(0.f, baseOffset, 0.f));
  if (hadPath) SetDestination(destination_);
}

// Takes a position at mesh level, without baseOffset, and drops the path and velocity. A zero
// polygon reference means no mesh was found nearby; position_ then keeps the requested point.
void NavMeshAgent::Place(Vector3 position) {
  NavigationModule& module = NavigationModule::Get();
  NavMeshData* data = module.data();
  placed_ = true;
  meshVersion_ = module.version();
  hasPath_ = false;
  velocity_ = desiredVelocity_ = Vector3(0.f);
  Vector3 onMesh = position;
  const dtPolyRef ref = data ? data->Nearest(position, module.settings().searchExtents, &onMesh) : 0;
  onMesh_ = ref != 0;
  position_ = onMesh;
  corridor_->ref = ref;
  if (onMesh_) {
    corridor_->corridor.reset(ref, F(position_));
    WriteTransform();
  }
  // Recorded off the mesh too, or each later sync would see an outside move and place the agent
  // again.
  lastWritten_ = transform()->position();
}

void NavMeshAgent::SyncFromTransform() {
  EnsurePlaced();
  if (!updatePosition) return;
  const Vector3 now = transform()->position();
  // Compares with the last written value, so the agent's own writes do not count as outside moves.
  if (glm::distance(now, lastWritten_) <= kMovedEpsilon) return;
  const bool hadPath = hasPath_;
  Place(now - Vector3(0.f, baseOffset, 0.f));
  if (hadPath) SetDestination(destination_);
}

void NavMeshAgent::WriteTransform() {
  if (!updatePosition) return;
  transform()->SetPosition(position_ + Vector3(0.f, baseOffset, 0.f));
  lastWritten_ = transform()->position();
}

bool NavMeshAgent::isOnNavMesh() {
  SyncFromTransform();
  return onMesh_;
}

bool NavMeshAgent::Warp(Vector3 position) {
  Place(position);
  if (!onMesh_ && updatePosition) {
    // Off the mesh the object still goes where it was sent.
    transform()->SetPosition(position + Vector3(0.f, baseOffset, 0.f));
    // Without this the next sync would take the warp for an outside move.
    lastWritten_ = transform()->position();
  }
  return onMesh_;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
  SyncFromTransform();
  path.ClearCorners();
  NavigationModule& module = NavigationModule::Get();
  NavMeshData* data = module.data();
  if (!onMesh_ || !data) return false;
  return data->FindPath(position_, target, module.settings().searchExtents, path);
}

// A failed plan returns before Follow and so does not itself drop the path being followed.
bool NavMeshAgent::SetDestination(Vector3 target) {
  NavMeshPath path;
  if (!CalculatePath(target, path)) return false;
  return Follow(path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  SyncFromTransform();
  if (!onMesh_ || path.status() == NavMeshPathStatus::PathInvalid || path.polygons_.empty()) {
    ResetPath();
    return false;
  }
  // The corridor has to begin at the polygon under the agent.
  if (static_cast<dtPolyRef>(path.polygons_.front()) != corridor_->ref) {
    // Computed from elsewhere: walk to the same end from where the agent is.
    NavMeshPath fromHere;
    if (!CalculatePath(path.goal_, fromHere)) {
      ResetPath();
      return false;
    }
    return Follow(fromHere);
  }
  return Follow(path);
}

// Needs a non-empty polygon list that starts under the agent. reset sets the corridor's position
// first, since setCorridor replaces only the target and the polygons.
bool NavMeshAgent::Follow(const NavMeshPath& path) {
  std::vector<dtPolyRef> polys(path.polygons_.begin(), path.polygons_.end());
  dtPathCorridor& c = corridor_->corridor;
  c.reset(polys.front(), F(position_));
  c.setCorridor(F(path.goal_), polys.data(), static_cast<int>(polys.size()));
  hasPath_ = true;
  pathStatus_ = path.status();
  destination_ = path.goal_;
  return true;
}

// Shrinks the corridor to the agent's own polygon. Velocity is left for the next Step to clear.
void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  pathStatus_ = NavMeshPathStatus::PathComplete;
  if (onMesh_) corridor_->corridor.reset(corridor_->ref, F(position_));
}

// Sums the legs through the upcoming corners: one 3 units away and another 4 beyond it give 7.
// Without a path or corners it returns 0 and sets next to the agent's own position.
float NavMeshAgent::Remaining(Vector3* next) {
  NavMeshData* data = NavigationModule::Get().data();
  if (!hasPath_ || !data) {
    if (next) *next = position_;
    return 0.f;
  }
  Vector3 corners[kLookAheadCorners];
  unsigned char flags[kLookAheadCorners];
  dtPolyRef refs[kLookAheadCorners];
  dtPathCorridor& c = corridor_->corridor;
  const int n = c.findCorners(&corners[0].x, flags, refs, kLookAheadCorners, &data->query(), &data->filter());
  if (n == 0) {
    if (next) *next = position_;
    return 0.f;
  }
  if (next) *next = corners[0];
  float d = glm::distance(position_, corners[0]);
  for (int i = 1; i < n; ++i) d += glm::distance(corners[i - 1], corners[i]);
  // Beyond the look-ahead, count the rest as a straight line.
  if (!(flags[n - 1] & DT_STRAIGHTPATH_END)) d += glm::distance(corners[n - 1], destination_);
  return d;
}

float NavMeshAgent::remainingDistance() {
  SyncFromTransform();
  return Remaining(nullptr);
}

Vector3 NavMeshAgent::steeringTarget() {
  SyncFromTransform();
  Vector3 next;
  Remaining(&next);
  return next;
}

NavMeshPath NavMeshAgent::path() {
  SyncFromTransform();
  NavMeshPath out;
  NavMeshData* data = NavigationModule::Get().data();
  if (!hasPath_ || !data) return out;
  dtPathCorridor& c = corridor_->corridor;
  data->StraightPath(position_, destination_, c.getPath(), c.getPathCount(), out.corners_);
  // Copies just the polygons still in the corridor, not those already passed.
  out.polygons_.assign(c.getPath(), c.getPath() + c.getPathCount());
  out.status_ = pathStatus_;
  out.goal_ = destination_;
  return out;
}

void NavMeshAgent::Step(float dt) {
  SyncFromTransform();
  desiredVelocity_ = Vector3(0.f);
  if (!onMesh_ || !hasPath_ || isStopped || dt <= 0.f) {
    // A zero dt keeps the velocity, so paused time does not make the agent start again from rest.
    if (dt > 0.f) velocity_ = Vector3(0.f);
    return;
  }
  Vector3 next;
  const float remaining = Remaining(&next);
  if (remaining <= stoppingDistance + kArriveEpsilon) {
    velocity_ = Vector3(0.f);
    return;
  }
  Vector3 direction = next - position_;
  // Steering is horizontal; height comes from the mesh when the corridor moves.
  direction.y = 0.f;
  direction = Vec::SafeNormalize(direction);
  float targetSpeed = speed;
  // From v² = 2ad, the speed that can still be braked in time. With acceleration 8, a quarter unit
  // left allows 2, and one unit allows 4, capped by speed. The arrival test above keeps the
  // remaining distance past stoppingDistance positive.
  if (autoBraking) targetSpeed = std::min(speed, std::sqrt(2.f * acceleration * (remaining - stoppingDistance)));
  desiredVelocity_ = direction * targetSpeed;
  velocity_ = Vec::MoveTowards(velocity_, desiredVelocity_, acceleration * dt);

  Vector3 move = velocity_ * dt;
  const float length = glm::length(move);
  // length exceeds a non-negative remaining here, so the division is never by zero.
  if (length > remaining) move *= remaining / length;  // never past the end
  NavMeshData* data = NavigationModule::Get().data();
  dtPathCorridor& c = corridor_->corridor;
  // The corridor holds the move to the mesh surface, so the position is read back instead of
  // assuming the full move happened.
  c.movePosition(F(position_ + move), &data->query(), &data->filter());
  position_ = Vector3(c.getPos()[0], c.getPos()[1], c.getPos()[2]);
  // SetPath and ResetPath use this reference, so it has to follow each move.
  corridor_->ref = c.getFirstPoly();
  WriteTransform();

  if (updateRotation) {
    const Vector3 flat(velocity_.x, 0.f, velocity_.z);
    // Almost no horizontal speed gives no usable heading, so the object keeps its facing.
    if (glm::length(flat) > 1e-4f) {
      Transform* t = transform();
      t->SetRotation(Quat::RotateTowards(t->rotation(), Quat::LookRotation(flat), angularSpeed * dt));
    }
  }
}

}  // namespace engine
