#pragma once
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Colliders a query looks through (a walker's own capsule, say), so that nothing has to be
// switched off and on around the query.
using IgnoredColliders = std::span<const Collider* const>;

// World queries and global settings. Casts report the nearest hit along the way; sphere and
// capsule casts skip colliders the cast shape already overlaps where it starts.
class Physics {
 public:
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  static constexpr int kAllLayers = ~0;
  static constexpr int kIgnoreRaycastLayer = 1 << 2;
  static constexpr float kInfinity = 1e30f;

  static Vector3 gravity();
  static void SetGravity(Vector3 g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                      IgnoredColliders ignore = {});
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                      IgnoredColliders ignore = {});
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                                            IgnoredColliders ignore = {});

  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                         IgnoredColliders ignore = {});
  static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                         IgnoredColliders ignore = {});
  // point1 and point2 are the centres of the capsule's end spheres.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                          IgnoredColliders ignore = {});

  // Colliders touching or inside the sphere (valid for the length of the caller's use).
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Pushes moved transforms into the world now (queries do this themselves).
  static void SyncTransforms();
};

}  // namespace engine
