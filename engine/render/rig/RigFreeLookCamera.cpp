/*
 * Places a camera on an orbit around its follow target and turns it toward its aim. The y axis
 * value selects height and radius, the x axis value turns that offset around the vertical, and the
 * result goes into the transform.
 */
#include "engine/render/rig/RigFreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/object/Transform.h"

namespace engine {

GM_REGISTER(RigOrbit, "Engine.CameraRig.Orbit") {
  t.Field("height", &RigOrbit::height);
  t.Field("radius", &RigOrbit::radius);
}

GM_REGISTER(RigFreeLookCamera, "Engine.CameraRig.FreeLookCamera") {
  t.Field("xAxisValue", &RigFreeLookCamera::xAxisValue);
  t.Field("yAxisValue", &RigFreeLookCamera::yAxisValue);
  t.Field("topOrbit", &RigFreeLookCamera::topOrbit);
  t.Field("middleOrbit", &RigFreeLookCamera::middleOrbit);
  t.Field("bottomOrbit", &RigFreeLookCamera::bottomOrbit);
}

RigOrbit RigFreeLookCamera::OrbitAt(float y) const {
  // A value that is not finite would survive the clamp or pick an extreme, so it means the middle
  // orbit.
  y = std::isfinite(y) ? Mathf::Clamp01(y) : 0.5f;
  const RigOrbit& from = y < 0.5f ? bottomOrbit : middleOrbit;
  const RigOrbit& to = y < 0.5f ? middleOrbit : topOrbit;
  // Each half of the range is stretched to 0..1. With the default orbits, y = 0.25 gives t = 0.5
  // between bottom and middle: height 1.45, radius 2.15.
  const float t = y < 0.5f ? y * 2.f : (y - 0.5f) * 2.f;
  return {Mathf::Lerp(from.height, to.height, t), Mathf::Lerp(from.radius, to.radius, t)};
}

RigPose RigFreeLookCamera::UpdatePose(float deltaTime) {
  Transform* target = follow.get();
  if (!target) return RigCamera::UpdatePose(deltaTime);
  const RigOrbit orbit = OrbitAt(yAxisValue);
  const float heading = std::isfinite(xAxisValue) ? xAxisValue : 0.f;
  // Turned about the world's Y axis, so the target's own rotation has no effect. `followOffset`
  // and `followDamping` are not applied on this path.
  const Vector3 offset = Quat::Rotate(Quat::AngleAxis(heading, {0.f, 1.f, 0.f}), {0.f, orbit.height, -orbit.radius});
  Transform* t = transform();
  t->SetPosition(target->position() + offset);
  const Transform* look = lookAt.get();
  const Vector3 aim = look ? look->position() + lookAtOffset : target->position();
  const Vector3 dir = aim - t->position();
  // Keeps the old rotation when the camera sits on its aim point.
  if (glm::dot(dir, dir) > 1e-10f) t->SetRotation(Quat::LookRotation(dir));
  return pose();
}

}  // namespace engine
