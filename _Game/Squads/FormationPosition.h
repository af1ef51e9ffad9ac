#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class Pathfinder;

// One slot of a layout. A slot with a navigation proxy lets its robot follow the proxy,
// which walks the navigation mesh to the slot instead of cutting through obstacles.
class FormationPosition : public engine::Behaviour {
  GM_OBJECT(FormationPosition, engine::Behaviour)
 public:
  static constexpr float UNBLOCK_DISTANCE = 0.01f;

  engine::Ref<Pathfinder> _pathfinder;

  bool UseNavigation() const;
  engine::Transform* Target() const;
  void SetNavParameters(float speed, float angularSpeed);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Refreshing();
  engine::Vector3 UnblockShift() const;

  engine::RoutineHandle _refresher;
};

}  // namespace Gravelmarch
