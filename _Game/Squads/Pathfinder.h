#pragma once
#include <functional>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// Wraps one navigation agent: computes paths and walks its own object along them.
class Pathfinder : public engine::Behaviour {
  GM_OBJECT(Pathfinder, engine::Behaviour)
 public:
  static constexpr float DYNAMIC_PATH_TICK = 0.5f;
  static constexpr const char* TARGET = "Path Target";
  using Callback = std::function<void()>;

  engine::NavMeshAgent* Agent();
  engine::Transform* Target();
  float StoppingDistance() { return Agent() ? Agent()->stoppingDistance : 0.f; }
  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool value);
  bool IsMoving() const { return _isMoving; }
  engine::NavMeshPathStatus LastPathStatus() const { return _lastPathStatus; }

  engine::NavMeshPath GetPath(engine::Vector3 from, engine::Vector3 to);
  engine::NavMeshPathStatus GetPathStatus(engine::Vector3 from, engine::Vector3 to);
  void DrawPath(engine::Vector3 from, engine::Vector3 to);

  engine::Routine MovingAlongPath(engine::Vector3 to, Callback onEnd = {});
  void MoveAlongPath(engine::Vector3 to, Callback onEnd = {});
  engine::Routine MovingAlongPath(engine::Vector3 to, float speed, float angularSpeed, Callback onEnd = {});
  void MoveAlongPath(engine::Vector3 to, float speed, float angularSpeed, Callback onEnd = {});
  engine::Routine MovingAlongPath(engine::Ref<engine::Transform> to, float speed, float angularSpeed, Callback onEnd = {});
  void MoveAlongPath(engine::Transform* to, float speed, float angularSpeed, Callback onEnd = {});
  void Stop();

 private:
  void EnableAgent();
  // The path from `from` to `to` as the agent finds it (the mesh's when the agent is off),
  // its status kept as the last one.
  engine::NavMeshPath ProbePath(engine::Vector3 from, engine::Vector3 to);
  engine::Routine WaitArrival(Callback onEnd);

  engine::Ref<engine::NavMeshAgent> m_agent;
  engine::Ref<engine::Transform> i_target;
  bool _isEnabled = false;
  bool _isMoving = false;
  engine::RoutineHandle _mover;
  engine::NavMeshPathStatus _lastPathStatus = engine::NavMeshPathStatus::PathInvalid;
};

// Marks objects that only shape the navigation mesh in the editor; they hide at start.
class NavMeshOnly : public engine::Behaviour {
  GM_OBJECT(NavMeshOnly, engine::Behaviour)
 public:
  void Awake() override;
};

}  // namespace Gravelmarch
