#pragma once
#include "_Game/Squads/GroupFormations.h"

namespace Gravelmarch {

// The player's formation chooser: its anchor follows the player character and turns toward
// it every physics step, carrying the layouts placed under it.
class PlayerGroupFormations : public GroupFormations {
  GM_OBJECT(PlayerGroupFormations, GroupFormations)
 public:
  engine::Ref<engine::Transform> _follow;
  engine::Vector3 _followShift{0.f, 0.f, -1.f};
  float _moveSmoothTime = 0.15f;
  float _rotateSmoothTime = 0.15f;

  engine::Vector3 FollowPosition() const;

  void FixedUpdate() override;

 private:
  engine::Vector3 _velocity{0.f};
  float _angularSpeed = 0.f;
};

}  // namespace Gravelmarch
