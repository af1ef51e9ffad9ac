/*
 * Picks the child camera with the best view of its look-at target. Choose tests each live child
 * with SeesItsTarget, using the poses the group has just updated, and ranks the results.
 */
#include "engine/render/rig/RigClearShotCamera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

GM_REGISTER(RigClearShotCamera, "Engine.CameraRig.ClearShotCamera") {
  t.Field("obstacleLayers", &RigClearShotCamera::obstacleLayers);
}

bool RigClearShotCamera::SeesItsTarget(const RigCamera& camera) const {
  const Transform* target = camera.lookAt.get();
  if (!target) return true;
  const RigPose p = camera.pose();
  const Vector3 dir = target->position() + camera.lookAtOffset - p.position;
  const float length = std::sqrt(glm::dot(dir, dir));
  // Guards the divisions by `length` below.
  if (length < 1e-5f) return true;
  const Vector3 forward = Quat::Rotate(p.rotation, {0.f, 0.f, 1.f});
  const float cosine = glm::dot(forward, dir) / length;
  // The cosine falls as the angle grows. With a 60 degree field the limit is cos 30 = 0.866, so a
  // target 40 degrees off axis (0.766) is refused.
  if (cosine < std::cos(p.lens.fieldOfView * 0.5f * Mathf::Deg2Rad)) return false;
  RaycastHit hit;
  // The ray ends at the aim point, so colliders behind it do not count, and triggers are ignored.
  if (!Physics::Raycast(p.position, dir / length, hit, length, obstacleLayers, QueryTriggerInteraction::Ignore))
    return true;
  const Transform* blocker = hit.transform();
  return blocker && blocker->IsChildOf(target);
}

RigCamera* RigClearShotCamera::Choose(const std::vector<RigCamera*>& children, float) {
  RigCamera* best = nullptr;
  bool bestSees = false;
  for (RigCamera* c : children) {
    if (!c->IsLive()) continue;
    const bool sees = SeesItsTarget(*c);
    // Sight outranks priority: a child at 10 that sees its target beats a blind one at 20. Equal
    // rank keeps the earlier sibling.
    if (!best || (sees && !bestSees) || (sees == bestSees && c->priority > best->priority)) {
      best = c;
      bestSees = sees;
    }
  }
  return best;
}

}  // namespace engine
