// Ray, sphere and capsule casts, overlaps and a ray against one collider.
#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

namespace {

using Impl = PhysicsWorld::Impl;
using Slot = Impl::ColliderSlot;
using IgnoredColliders = std::span<const Collider* const>;

// Bullet reports fractions of the cast length in single precision; very long casts are redone
// over the found distance so that the reported one stays precise.
constexpr float kLongCast = 1000.f;
// Physics::kInfinity is 1e30, and at that length origin + dir * len would lose the origin to float
// rounding. CastLength turns such a default distance into 1e6.
constexpr float kMaxCast = 1e6f;

float CastLength(float maxDistance) { return std::clamp(maxDistance, 0.f, kMaxCast); }

// Without shape info the index is -1. Resolve never looks at it for a lone collider or a direct
// body, and returns null for it on a body with several children.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Gathers ray hits in one of two modes: the nearest only, or all of them. m_closestHitFraction and
// the value returned from addSingleResult tell Bullet how much of the ray is still worth testing;
// it starts at 1, the full length.
struct RayHits : btCollisionWorld::RayResultCallback {
  RayHits(const Impl& w, const PhysicsWorld::Query& q, bool all) : w_(w), q_(q), all_(all) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // exact against convex shapes
  }
  // Replaces Bullet's own group and mask test, so layers and triggers are judged later, per
  // collider, in Passes.
  bool needsCollision(btBroadphaseProxy* p) const override { return !w_.Ignored(p, q_.ignore); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Compounds name the child in the triangle index; meshes name a triangle, ignored.
    Slot* s = w_.Resolve(r.m_collisionObject, ChildIndexOf(r.m_localShapeInfo));
    // Returning the unchanged fraction discards this hit without shortening the ray, so a collider
    // behind a filtered one can still be found.
    if (!s || !w_.Passes(*s, q_)) return m_closestHitFraction;
    // A local normal needs only the object's rotation, not its position, to become a world
    // direction.
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Hit h{r.m_hitFraction, n, s};
    if (all_) {
      hits.push_back(h);
      // The cutoff stays put in this mode; lowering it to a hit at 0.3 would lose another at 0.7.
      return m_closestHitFraction;
    }
    if (hits.empty() || h.fraction < hits[0].fraction) hits.assign(1, h);
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }
  struct Hit {
    btScalar fraction;
    btVector3 normal;
    Slot* slot;
  };
  std::vector<Hit> hits;

 private:
  // The world, the query and, in SweepHit, the skip list are held by reference, so they must
  // outlive the callback.
  const Impl& w_;
  const PhysicsWorld::Query& q_;
  bool all_;
};

// Keeps the nearest hit of a moving convex shape, passing over the colliders in the skip list.
// slot stays null until a hit is accepted, which is how Sweep recognises a miss.
struct SweepHit : btCollisionWorld::ConvexResultCallback {
  SweepHit(const Impl& w, const PhysicsWorld::Query& q, const std::vector<Slot*>& skip)
      : w_(w), q_(q), skip_(skip) {}
  bool needsCollision(btBroadphaseProxy* p) const override { return !w_.Ignored(p, q_.ignore); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Slot* s = w_.Resolve(r.m_hitCollisionObject, ChildIndexOf(r.m_localShapeInfo));
    if (!s || std::find(skip_.begin(), skip_.end(), s) != skip_.end() || !w_.Passes(*s, q_)) return m_closestHitFraction;
    // The first hit is taken even at fraction 1, where the cutoff starts; after that only a
    // strictly nearer one replaces it.
    if (r.m_hitFraction >= m_closestHitFraction && slot) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    point = r.m_hitPointLocal;
    slot = s;
    return r.m_hitFraction;
  }
  Slot* slot = nullptr;
  btVector3 normal{0, 0, 0}, point{0, 0, 0};

 private:
  const Impl& w_;
  const PhysicsWorld::Query& q_;
  const std::vector<Slot*>& skip_;
};

// Lists each collider near a probe shape once, however many contact points it has. Contact
// distance is negative when shapes penetrate, so a limit of 0 includes touching ones and a
// negative limit asks for real overlap.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const Impl& w, const btCollisionObject* probe, float maxDistance, IgnoredColliders ignore = {})
      : w_(w), probe_(probe), max_(maxDistance), ignore_(ignore) {}
  // Ignored colliders are passed over before any contact is computed: a cast that starts deep
  // inside its walker's own capsule would otherwise pay for the penetration.
  bool needsCollision(btBroadphaseProxy* p) const override { return !w_.Ignored(p, ignore_); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // With a limit of -1e-4, a distance of 0 is dropped and -0.01 is kept.
    if (cp.getDistance() > max_) return 0;
    // Bullet may put the probe on either side of the pair; the collider, and the child index that
    // goes with it, is on the other.
    const bool first = w0->getCollisionObject() != probe_;
    Slot* s = w_.Resolve(first ? w0->getCollisionObject() : w1->getCollisionObject(), first ? index0 : index1);
    // Few are found at once: a look through the list beats a hash set's allocations.
    if (s && std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
    return 0;
  }
  std::vector<Slot*> found;

 private:
  const Impl& w_;
  const btCollisionObject* probe_;
  float max_;
  IgnoredColliders ignore_;
};

RaycastHit ToHit(const Slot& s, Vector3 point, Vector3 normal, float distance) {
  RaycastHit h;
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.collider = s.collider;
  return h;
}

// Overlap threshold for "already inside at the start": touching is not overlapping.
constexpr float kStartOverlap = -1e-4f;

}  // namespace

// Cheap early test on a whole collision object, before any contact or ray work. False does not
// mean accepted: ray and sweep hits still go through Passes, which checks the ignore list again
// for the single collider.
bool PhysicsWorld::Impl::Ignored(const btBroadphaseProxy* proxy, std::span<const Collider* const> ignore) const {
  if (ignore.empty() || !proxy) return false;
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* owner = o ? static_cast<const Owner*>(o->getUserPointer()) : nullptr;
  if (!owner) return false;
  auto listed = [&](const ColliderSlot& s) {
    const Collider* c = s.collider.get();
    return std::find(ignore.begin(), ignore.end(), c) != ignore.end();
  };
  // isBody tells which slot type the user pointer leads to, so it must be checked before either
  // cast.
  if (!owner->isBody) return listed(*static_cast<const ColliderSlot*>(owner));
  // A body is passed over only when every shape it carries is ignored.
  const auto* b = static_cast<const BodySlot*>(owner);
  // Without this, the loop below would run zero times and an empty body would count as fully
  // ignored.
  if (b->children.empty()) return false;
  // If a body carries A and B and only A is listed, the body is still tested; hits on A are then
  // refused in Passes while B can be reported.
  for (int child : b->children)
    if (!colliders[child] || !listed(*colliders[child])) return false;
  return true;
}

// Decides whether one collider may be reported by a query. A collider that is gone or no longer
// registered is refused first, so the callers can use its pointer afterwards.
bool PhysicsWorld::Impl::Passes(const ColliderSlot& s, const PhysicsWorld::Query& q) const {
  Collider* c = s.collider.get();
  if (!c || c->physicsSlot() < 0) return false;
  // The & 31 keeps the shift within an int's width. For layer 2 and the default mask ~(1 << 2),
  // the shifted bit is 0 and the collider is refused.
  if (!((q.layerMask >> (s.layer & 31)) & 1)) return false;
  for (const Collider* ignored : q.ignore)
    if (ignored == c) return false;
  // The trigger mode never affects solid colliders. Ignore refuses triggers, UseGlobal asks the
  // settings, and any other mode lets them through.
  if (s.trigger) {
    if (q.triggers == QueryTriggerInteraction::Ignore) return false;
    if (q.triggers == QueryTriggerInteraction::UseGlobal && !PhysicsSettings::Current().queriesHitTriggers) return false;
  }
  return true;
}

// Finds the nearest accepted hit, in two passes when the cast is long. A zero direction or a
// distance of 0 or less is a miss, and *hit is written only on success.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Query& q, RaycastHit* hit) {
  const Vector3 dir = Vec::SafeNormalize(direction);
  if (dir == Vector3(0.f) || maxDistance <= 0) return false;
  // Brings moved transforms into the world first; the ray would otherwise meet colliders at their
  // old places.
  impl_->Sync();
  float len = CastLength(maxDistance);
  for (int pass = 0; pass < 2; ++pass) {
    RayHits cb(*impl_, q, false);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * len);
    impl_->world->rayTest(from, to, cb);
    if (cb.hits.empty()) return false;
    const auto& h = cb.hits[0];
    // dir has unit length, so fraction times cast length is a distance in world units.
    const float d = h.fraction * len;
    if (len > kLongCast && pass == 0) {
      // If a cast of 1e6 finds something near 40, the second pass covers only 41, where the hit
      // sits at fraction 0.976. The extra unit keeps the target within reach even if the first
      // distance was rounded down.
      len = std::min(len, d + 1.f);
      continue;
    }
    if (hit) *hit = ToHit(*h.slot, origin + dir * d, FromBt(h.normal.normalized()), d);
    return true;
  }
  return false;
}

// Makes one pass at full length and turns each fraction into a distance. A mesh may appear more
// than once, as each triangle the ray crosses can report its own hit.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const Query& q) {
  std::vector<RaycastHit> out;
  const Vector3 dir = Vec::SafeNormalize(direction);
  if (dir == Vector3(0.f) || maxDistance <= 0) return out;
  impl_->Sync();
  const float len = CastLength(maxDistance);
  RayHits cb(*impl_, q, true);
  impl_->world->rayTest(ToBt(origin), ToBt(origin + dir * len), cb);
  for (auto& h : cb.hits) {
    const float d = h.fraction * len;
    out.push_back(ToHit(*h.slot, origin + dir * d, FromBt(h.normal.normalized()), d));
  }
  // Bullet does not report hits in order of distance. The stable sort keeps hits at equal distance
  // in the order they were reported.
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

namespace {

// Shared by the sphere and capsule casts. It relies on the caller having normalized dir and synced
// the world.
bool Sweep(Impl& w, const btConvexShape& shape, const btTransform& start, Vector3 dir, float maxDistance,
           const PhysicsWorld::Query& q, RaycastHit* hit) {
  // What the shape already overlaps where it starts is never reported.
  btCollisionObject probe;
  // The setter wants a non-const pointer. The probe does not own the shape and is never added to
  // the world.
  probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
  probe.setWorldTransform(start);
  Overlaps inside(w, &probe, kStartOverlap, q.ignore);
  w.world->contactTest(&probe, inside);
  // Found once for both passes, since the start pose does not change; only the end point moves
  // closer.
  const std::vector<Slot*>& skip = inside.found;

  float len = CastLength(maxDistance);
  for (int pass = 0; pass < 2; ++pass) {
    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBt(dir * len));
    SweepHit cb(w, q, skip);
    w.world->convexSweepTest(&shape, start, end, cb, 0.f);
    if (!cb.slot) return false;
    const float d = cb.m_closestHitFraction * len;
    if (len > kLongCast && pass == 0) {
      len = std::min(len, d + 1.f);
      continue;
    }
    Vector3 n = FromBt(cb.normal.normalized());
    if (glm::dot(n, dir) > 0) n = -n;  // always facing back along the cast
    // The point is Bullet's contact point. Unlike for a ray, start + dir * d would give the centre
    // of the moved shape, not the place it touches.
    if (hit) *hit = ToHit(*cb.slot, FromBt(cb.point), n, d);
    return true;
  }
  return false;
}

}  // namespace

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const Query& q,
                              RaycastHit* hit) {
  const Vector3 dir = Vec::SafeNormalize(direction);
  // Unlike Raycast, a distance of exactly 0 is let through; only negative ones are refused.
  if (dir == Vector3(0.f) || maxDistance < 0) return false;
  impl_->Sync();
  // A zero or negative radius is raised to 1e-4, so the sphere always has some extent.
  btSphereShape sphere(std::max(1e-4f, radius));
  return Sweep(*impl_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), dir, maxDistance, q, hit);
}

// Builds a capsule around the segment p1 to p2, centred on its midpoint, and hands it to Sweep.
bool PhysicsWorld::CapsuleCast(Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance,
                               const Query& q, RaycastHit* hit) {
  const Vector3 dir = Vec::SafeNormalize(direction);
  if (dir == Vector3(0.f) || maxDistance < 0) return false;
  impl_->Sync();
  const Vector3 axis = p2 - p1;
  const float length = glm::length(axis);
  const float r = std::max(1e-4f, radius);
  // Bullet's capsule lies along its local Y axis, so it is turned from Y onto the segment. A
  // segment of almost no length has no direction to divide out and keeps the identity rotation.
  const Quaternion rot = length > 1e-6f ? Quat::FromToRotation(Vector3(0, 1, 0), axis / length) : QuaternionIdentity();
  const btTransform start(ToBt(rot), ToBt((p1 + p2) * 0.5f));
  // Coinciding end points describe a plain sphere.
  if (length <= 1e-6f) {
    btSphereShape sphere(r);
    return Sweep(*impl_, sphere, start, dir, maxDistance, q, hit);
  }
  // The second argument is the distance between the cap centres, not the full height: centres 1
  // apart with radius 0.5 give a capsule 2 long from tip to tip.
  btCapsuleShape capsule(r, length);
  return Sweep(*impl_, capsule, start, dir, maxDistance, q, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, const Query& q) {
  impl_->Sync();
  btSphereShape sphere(std::max(1e-4f, radius));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  // The limit of 0 counts touching colliders as well. No ignore list is given here; Passes applies
  // the one in the query below.
  Overlaps cb(*impl_, &probe, 0.f);
  impl_->world->contactTest(&probe, cb);
  std::vector<Collider*> out;
  for (Slot* s : cb.found)
    if (impl_->Passes(*s, q)) out.push_back(s->collider.get());
  return out;
}

// Casts against one collider's shape alone, with no layer, trigger or ignore filter. hit is left
// as it was when the result is false.
bool PhysicsWorld::RaycastOne(const Collider& c, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) {
  const Vector3 dir = Vec::SafeNormalize(direction);
  if (dir == Vector3(0.f) || maxDistance <= 0) return false;
  impl_->Sync();
  Slot* s = impl_->SlotOf(c);
  if (!s || !s->shape) return false;
  btTransform pose;
  const btCollisionObject* object = nullptr;
  // A collider carried by a body has its pose worked out from the body: with no rotation, a body
  // at x = 5 and a local offset of 1 place it at x = 6. Otherwise its own object supplies the
  // pose, but only while that is in the world.
  if (s->home >= 0) {
    auto& b = *impl_->bodies[s->home];
    pose = b.body->getWorldTransform() * s->local;
    object = b.body.get();
  } else if (s->object && s->inWorld) {
    pose = s->object->getWorldTransform();
    object = s->object.get();
  } else {
    return false;
  }
  float len = CastLength(maxDistance);
  for (int pass = 0; pass < 2; ++pass) {
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * len));
    btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
    // Same exact convex test as in RayHits, so both kinds of raycast treat convex shapes alike.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    // Pairs this one shape with the object that carries it, so the body's other shapes are not
    // tested.
    btCollisionObjectWrapper wrap(nullptr, s->shape.get(), object, pose, -1, -1);
    btCollisionWorld::rayTestSingleInternal(from, to, &wrap, cb);
    if (!cb.hasHit()) return false;
    const float d = cb.m_closestHitFraction * len;
    if (len > kLongCast && pass == 0) {
      // Same shortening as in PhysicsWorld::Raycast: the second pass ends one unit beyond the
      // first hit.
      len = std::min(len, d + 1.f);
      continue;
    }
    hit = ToHit(*s, origin + dir * d, FromBt(cb.m_hitNormalWorld.normalized()), d);
    return true;
  }
  return false;
}

}  // namespace engine
