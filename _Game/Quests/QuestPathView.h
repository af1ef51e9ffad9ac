#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "motion/Curve/PolylineCurve.h"

namespace Gravelmarch {

class QuestLocation;
class QuestLog;

// The guide line on the ground from just in front of the player to the nearest point of the
// current quest's location; it draws itself in, retracts toward its end when the player is
// close, and goes when the quest stops being current.
class QuestPathView : public engine::Behaviour {
  GM_OBJECT(QuestPathView, engine::Behaviour)
 public:
  static constexpr float VERTICAL_OFFSET = 0.05f;
  static constexpr float HORIZONTAL_OFFSET = 2.5f;
  static constexpr float HIDING_RANGE = 4.f;
  static constexpr float SHOW_DURATION = 1.f;

  engine::Ref<Curve::PolylineCurve> _polyline;
  engine::Ref<engine::Transform> _startPoint;
  engine::Ref<engine::Transform> _endPoint;
  engine::Ref<engine::Transform> _startObject;

  bool IsShowing() const { return _isShowing; }
  bool IsHiding() const { return _isHiding; }
  engine::Transform* Target() const { return _target.get(); }

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void OnLocationEnabled(QuestLocation* location);
  void OnLocationDisabled(QuestLocation* location);
  void Restart(bool show);
  void SetStartObjectActive(bool active);
  engine::Routine Showing();
  engine::Routine Hiding();
  engine::Transform* player();

  engine::Ref<engine::Transform> m_player;
  engine::Ref<QuestLog> _questLog;
  engine::Ref<QuestLocation> _location;
  engine::Ref<engine::Transform> _target;
  engine::RoutineHandle _shower;
  engine::EventToken _enabledToken = 0, _disabledToken = 0;
  bool _isShowing = false;
  bool _isHiding = false;
};

}  // namespace Gravelmarch
