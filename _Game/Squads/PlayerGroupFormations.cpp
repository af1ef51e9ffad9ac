/*
 * Eases the anchor toward a point beside the followed transform on each physics step, then turns
 * it to face that transform from its new position. The move comes first because the heading is
 * measured from where it ends. _velocity and _angularSpeed carry the smoothing from one step to
 * the next and belong to these calls alone.
 */
#include "_Game/Squads/PlayerGroupFormations.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(PlayerGroupFormations, "Gravelmarch.PlayerGroupFormations") {
  t.Field("_follow", &PlayerGroupFormations::_follow);
  t.Field("_followShift", &PlayerGroupFormations::_followShift);
  t.Field("_moveSmoothTime", &PlayerGroupFormations::_moveSmoothTime);
  t.Field("_rotateSmoothTime", &PlayerGroupFormations::_rotateSmoothTime);
}

engine::Vector3 PlayerGroupFormations::FollowPosition() const {
  const engine::Transform* follow = _follow.get();
  if (!follow) return engine::Vector3(0.f);
  const engine::Vector3 target = follow->position();
  // Only z of the shift is used, along the line from the anchor to the followed transform. With
  // -1, an anchor at z = 0 and a target at z = 5 give z = 4.
  return target + engine::Vec::SafeNormalize(target - transform()->position()) * _followShift.z;
}

void PlayerGroupFormations::FixedUpdate() {
  const engine::Transform* follow = _follow.get();
  if (!follow) return;
  const float dt = engine::Time::fixedDeltaTime();
  engine::Transform* self = transform();
  self->SetPosition(engine::Vec::SmoothDamp(self->position(), FollowPosition(), _velocity, _moveSmoothTime,
                                            engine::Mathf::Infinity, dt));
  const engine::Vector3 up = engine::Vec::Up(), forward = engine::Vec::Forward();
  engine::Vector3 toFollow = follow->position() - self->position();
  // Flattened so that a height difference does not affect the heading.
  toFollow.y = 0.f;
  const float current = engine::Vec::SignedAngle(forward, self->forward(), up);
  const float target = engine::Vec::SignedAngle(forward, toFollow, up);
  // Angles are smoothed the short way round: from 170 to -170 degrees is a turn of 20.
  const float yaw = engine::Mathf::SmoothDampAngle(current, target, _angularSpeed, _rotateSmoothTime, dt);
  self->SetRotation(engine::Quat::AngleAxis(yaw, up));
}

}  // namespace Gravelmarch
