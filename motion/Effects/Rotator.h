#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace QxTools {

// Spins its object about one of its local axes, one physics step at a time.
class Rotator : public engine::Behaviour {
  GM_OBJECT(Rotator, engine::Behaviour)
 public:
  enum class Axis : int { X = 0, Y = 1, Z = 2 };

  float _speed = 1.f;  // turns per second
  bool _invertDirection = false;
  Axis _aroundAxis = Axis::Z;
  bool _playOnEnable = false;

  static engine::Vector3 AxisVector(Axis axis);
  engine::Vector3 LocalAxis() const { return AxisVector(_aroundAxis); }
  void Play();
  void Stop();
  void SetSpeed(float speed) { _speed = speed; }
  bool isPlaying() const { return _rotater.IsRunning(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  engine::Routine Spinning();
  engine::RoutineHandle _rotater;
};

}  // namespace QxTools
