/*
 * Computes paths for one navigation agent and walks its object along them. MoveAlongPath stops the
 * walk held in _mover and starts a new one there, while the MovingAlongPath routines can also be
 * awaited directly by another routine, as a formation slot does. Each walk clears the old path,
 * computes a new one through GetPath, hands it to the agent and waits until the remaining distance
 * falls to the stopping distance. Computing a path also moves the object and its target marker and
 * stores the status.
 */
#include "_Game/Squads/Pathfinder.h"

#include "engine/math/Quat.h"
#include "engine/navigation/NavMesh.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/render/Gizmos.h"

namespace Gravelmarch {

GM_REGISTER(Pathfinder, "Gravelmarch.Pathfinder") {}
GM_REGISTER(NavMeshOnly, "Gravelmarch.NavMeshOnly") {}

void NavMeshOnly::Awake() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

engine::NavMeshAgent* Pathfinder::Agent() {
  // Looked up on first use and kept; while no agent is found, each call looks again.
  if (!m_agent) m_agent = GetComponent<engine::NavMeshAgent>();
  return m_agent.get();
}

engine::Transform* Pathfinder::Target() {
  // The marker is made on first use as a child of this object, so it moves along whenever the
  // object does.
  if (!i_target) {
    engine::GameObject* marker = engine::GameObject::Create(TARGET, transform());
    marker->transform()->SetLocalPosition(engine::Vector3(0.f));
    marker->transform()->SetLocalRotation(engine::Quat::Identity());
    i_target = marker->transform();
  }
  return i_target.get();
}

void Pathfinder::SetIsEnabled(bool value) {
  if (value == _isEnabled) return;
  _isEnabled = value;
  // The walk is ended before the agent is switched, so no routine goes on waiting for it.
  Stop();
  if (engine::NavMeshAgent* agent = Agent()) agent->SetEnabled(value);
}

void Pathfinder::EnableAgent() {
  if (engine::NavMeshAgent* agent = Agent(); agent && !agent->enabled()) agent->SetEnabled(true);
}

engine::NavMeshPath Pathfinder::GetPath(engine::Vector3 from, engine::Vector3 to) {
  // The object itself is moved to the start. The marker is its child and would be carried along,
  // so it is placed afterwards.
  transform()->SetPosition(from);
  Target()->SetPosition(to);
  EnableAgent();
  engine::NavMeshPath path;
  // Without an agent the path stays as constructed, and that status is the one stored.
  if (engine::NavMeshAgent* agent = Agent()) agent->CalculatePath(to, path);
  _lastPathStatus = path.status();
  return path;
}

engine::NavMeshPath Pathfinder::ProbePath(engine::Vector3 from, engine::Vector3 to) {
  transform()->SetPosition(from);
  Target()->SetPosition(to);
  engine::NavMeshPath path;
  // Unlike GetPath, this leaves a disabled agent disabled and asks the mesh itself.
  if (engine::NavMeshAgent* agent = Agent(); agent && agent->enabled()) agent->CalculatePath(to, path);
  else engine::NavMesh::CalculatePath(from, to, path);
  _lastPathStatus = path.status();
  return path;
}

engine::NavMeshPathStatus Pathfinder::GetPathStatus(engine::Vector3 from, engine::Vector3 to) {
  ProbePath(from, to);
  return _lastPathStatus;
}

void Pathfinder::DrawPath(engine::Vector3 from, engine::Vector3 to) {
  // The path drawn is the one whose status is shown: computed once, with the agent.
  const engine::NavMeshPath path = ProbePath(from, to);
  const engine::Color color = _lastPathStatus == engine::NavMeshPathStatus::PathComplete  ? engine::Color::green()
                              : _lastPathStatus == engine::NavMeshPathStatus::PathPartial ? engine::Color::yellow()
                                                                                           : engine::Color::red();
  const auto& corners = path.corners();
  // Scene-view lines only: the gizmo recorder keeps them until it is cleared.
  engine::Gizmos::SetColor(color);
  // Starting at 1 keeps i - 1 valid, and a path with fewer than two corners draws nothing. The
  // lines are raised by one unit to stand clear of the ground.
  for (std::size_t i = 1; i < corners.size(); ++i)
    engine::Gizmos::DrawLine(corners[i - 1] + engine::Vec::Up(), corners[i] + engine::Vec::Up());
}

engine::Routine Pathfinder::WaitArrival(Callback onEnd) {
  while (Agent() && Agent()->remainingDistance() > Agent()->stoppingDistance) co_await engine::WaitForFixedUpdate{};
  // Reached on arrival or when the agent is gone. The flag falls before the callback, which
  // therefore sees the walk as finished.
  _isMoving = false;
  if (onEnd) onEnd();
}

engine::Routine Pathfinder::MovingAlongPath(engine::Vector3 to, Callback onEnd) {
  EnableAgent();
  engine::NavMeshAgent* agent = Agent();
  if (agent) agent->ResetPath();
  _isMoving = true;
  // Starting from its own position, GetPath leaves the object where it stands.
  const engine::NavMeshPath path = GetPath(transform()->position(), to);
  if (agent) agent->SetPath(path);
  co_await WaitArrival(std::move(onEnd));
}

void Pathfinder::MoveAlongPath(engine::Vector3 to, Callback onEnd) {
  // A walk cut short here does not call its callback.
  Stop();
  _mover = StartRoutine(MovingAlongPath(to, std::move(onEnd)));
}

engine::Routine Pathfinder::MovingAlongPath(engine::Vector3 to, float speed, float angularSpeed, Callback onEnd) {
  EnableAgent();
  // An agent off the mesh cannot take a path, so it is warped 0.01 forward per physics step until
  // it stands on it.
  while (Agent() && !Agent()->isOnNavMesh()) {
    Agent()->Warp(transform()->position() + transform()->forward() * 0.01f);
    co_await engine::WaitForFixedUpdate{};
  }
  engine::NavMeshAgent* agent = Agent();
  if (agent) agent->ResetPath();
  _isMoving = true;
  const engine::NavMeshPath path = GetPath(transform()->position(), to);
  if (agent) {
    agent->speed = speed;
    agent->angularSpeed = angularSpeed;
    agent->SetPath(path);
  }
  co_await WaitArrival(std::move(onEnd));
}

void Pathfinder::MoveAlongPath(engine::Vector3 to, float speed, float angularSpeed, Callback onEnd) {
  Stop();
  _mover = StartRoutine(MovingAlongPath(to, speed, angularSpeed, std::move(onEnd)));
}

engine::Routine Pathfinder::MovingAlongPath(engine::Ref<engine::Transform> to, float speed, float angularSpeed,
                                            Callback onEnd) {
  // Without a target the routine ends at once, and the callback is not called.
  if (!to) co_return;
  EnableAgent();
  engine::NavMeshAgent* agent = Agent();
  if (agent) agent->ResetPath();
  _isMoving = true;
  engine::Vector3 stored = to->position();
  // The target's height is replaced by the walker's own, so a target moving straight up or down
  // does not by itself cause a new path.
  stored.y = transform()->position().y;
  const engine::NavMeshPath path = GetPath(transform()->position(), stored);
  if (agent) {
    agent->speed = speed;
    agent->angularSpeed = angularSpeed;
    agent->SetPath(path);
  }
  // Between 0.45 and 0.55 seconds, so that walkers started together do not all look for new paths
  // in the same step.
  const float period = DYNAMIC_PATH_TICK * engine::Random::Range(0.9f, 1.1f);
  while (Agent() && Agent()->remainingDistance() > Agent()->stoppingDistance) {
    co_await engine::WaitForSeconds(period);
    // If the target disappears, the walk goes on to its last stored position.
    if (engine::Transform* target = to.get()) {
      engine::Vector3 now = target->position();
      now.y = transform()->position().y;
      // A new destination is set only after a change, which spares the agent a path search on each
      // tick.
      if (now != stored) {
        stored = now;
        if (Agent()) Agent()->SetDestination(stored);
      }
    }
  }
  _isMoving = false;
  if (onEnd) onEnd();
}

void Pathfinder::MoveAlongPath(engine::Transform* to, float speed, float angularSpeed, Callback onEnd) {
  Stop();
  _mover = StartRoutine(MovingAlongPath(engine::Ref<engine::Transform>(to), speed, angularSpeed, std::move(onEnd)));
}

void Pathfinder::Stop() {
  StopRoutine(_mover);
  _mover = {};
  _isMoving = false;
}

}  // namespace Gravelmarch
