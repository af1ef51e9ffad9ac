#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// The spawn-in of a robot's body: it drops into place from above while turning half a turn,
// its loose parts fly in, and the whole robot scales up from nothing.
class RobotApparition : public engine::Behaviour {
  GM_OBJECT(RobotApparition, engine::Behaviour)
 public:
  static constexpr float DURATION = 1.f;
  static constexpr float SCALE_IN_DURATION = 0.25f;

  engine::Ref<engine::Transform> _body;
  std::vector<engine::Ref<engine::Transform>> _parts;
  engine::Ref<engine::GameObject> Fx;
  float _bodyUpDistance = 1.f;
  float _partsDistance = 2.f;

  bool OnlyFx() const { return !_body || _parts.empty(); }
  engine::Vector3 FxPosition() const;
  bool IsPlaying() const { return _player.IsRunning(); }

  void Play();
  void SetOriginalScale();

  void Awake() override;

 private:
  void Record();
  engine::Routine Playing();

  bool _recorded = false;
  engine::Vector3 _scale{1.f};
  engine::Vector3 _bodyPosition{0.f};
  engine::Quaternion _bodyRotation{1.f, 0.f, 0.f, 0.f};
  std::vector<engine::Vector3> _partPositions;
  engine::RoutineHandle _player;
};

}  // namespace Gravelmarch
