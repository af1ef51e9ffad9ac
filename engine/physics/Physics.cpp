/*
 * Static entry point to the physics world and its settings: calls forward to PhysicsWorld::Get()
 * or PhysicsSettings::Current() and keep no state here. Query overloads pack the layer mask,
 * trigger mode and ignore list into one Query, so the Ray and origin/direction forms end in the
 * same world call. The world normalizes directions and syncs transforms before it searches.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The ignore list is a span that borrows the caller's array, so the array must stay alive until
// the query returns.
PhysicsWorld::Query Q(int mask, QueryTriggerInteraction t, IgnoredColliders ignore = {}) { return {mask, t, ignore}; }
}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsSettings::Current().queriesHitTriggers; }
// Read while a query runs, and only for triggers under UseGlobal, so a change counts from the next
// query on.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSettings::Current().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The settings store "collide" while this API speaks of "ignore", hence the negation here and
  // again in GetIgnoreLayerCollision.
  PhysicsSettings::Current().SetLayersCollide(layer1, layer2, !ignore);
  // Comes after the settings write, since the notice itself carries no layer numbers.
  PhysicsWorld::Get().LayerMatrixChanged();
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return !PhysicsSettings::Current().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction t) {
  // With a null hit the world only answers whether something was struck and fills in no
  // RaycastHit.
  return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, Q(layerMask, t), nullptr);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction t, IgnoredColliders ignore) {
  return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, Q(layerMask, t, ignore), &hit);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction t,
                      IgnoredColliders ignore) {
  return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, Q(layerMask, t, ignore), &hit);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction t,
                                            IgnoredColliders ignore) {
  return PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, maxDistance, Q(layerMask, t, ignore));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction t, IgnoredColliders ignore) {
  return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, Q(layerMask, t, ignore), &hit);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction t, IgnoredColliders ignore) {
  return PhysicsWorld::Get().SphereCast(ray.origin, radius, ray.direction, maxDistance, Q(layerMask, t, ignore), &hit);
}
bool Physics::CapsuleCast(Vector3 p1, Vector3 p2, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                          int layerMask, QueryTriggerInteraction t, IgnoredColliders ignore) {
  return PhysicsWorld::Get().CapsuleCast(p1, p2, radius, direction, maxDistance, Q(layerMask, t, ignore), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction t) {
  // No ignore list is taken, so the caller's own colliders are returned too unless the mask leaves
  // them out.
  return PhysicsWorld::Get().OverlapSphere(position, radius, Q(layerMask, t));
}
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction t) {
  // The mask is passed explicitly because the defaults differ: OverlapSphere takes all layers,
  // CheckSphere leaves out layer 2.
  return !OverlapSphere(position, radius, layerMask, t).empty();
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
