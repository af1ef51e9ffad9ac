#pragma once
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// The break-apart at death: listed parts are thrown by an explosion, shrink away after a
// while, and are put back in place so that the pooled robot can live again.
class RobotDestruction : public engine::Behaviour {
  GM_OBJECT(RobotDestruction, engine::Behaviour)
 public:
  struct Data {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::Transform> Parent;  // where the part goes back
    engine::Vector3 Position{0.f};
    engine::Quaternion Rotation{1.f, 0.f, 0.f, 0.f};
    engine::Vector3 Scale{1.f};
  };

  static constexpr float MAX_POINT_DELTA = 3.f;
  static constexpr float FORCE = 1.5f;
  static constexpr float RADIUS = 5.f;
  static constexpr float UPWARDS = 1.f;
  static constexpr float SCALE_DOWN = 1.f;

  float _lifeTime = 2.f;
  std::vector<engine::Ref<engine::Transform>> _transforms;

  bool UsePhysics() const { return !_transforms.empty(); }
  bool IsPlaying() const { return _player.IsRunning(); }
  void Play(std::function<void()> onEnd);
  // Takes the parts' rest pose, once; later calls keep the first.
  void Record();

  void Start() override;

 private:
  void Restore();
  engine::Routine LifeTiming(std::function<void()> onEnd);

  bool _recorded = false;
  std::vector<Data> _datas;
  engine::Vector3 _scale{1.f};
  engine::RoutineHandle _player;
};

}  // namespace Gravelmarch
