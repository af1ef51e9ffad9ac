/*
 * Keeps a slot's navigation proxy walking after the slot, so that a robot following the proxy goes
 * round obstacles. Start takes the proxy off the layout, OnEnable puts its agent at the slot and
 * starts the Refreshing loop, and that loop walks the proxy whenever it is out of reach and turns
 * it to the slot's rotation when it is close. Without a proxy the slot's own transform is the
 * target and the rest does nothing.
 */
#include "_Game/Squads/FormationPosition.h"

#include "_Game/Player/MoveReference.h"
#include "_Game/Squads/Pathfinder.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(FormationPosition, "Gravelmarch.FormationPosition") {
  t.Field("_pathfinder", &FormationPosition::_pathfinder);
}

bool FormationPosition::UseNavigation() const { return static_cast<bool>(_pathfinder); }

engine::Transform* FormationPosition::Target() const {
  if (Pathfinder* proxy = _pathfinder.get()) return proxy->transform();
  return transform();
}

void FormationPosition::SetNavParameters(float speed, float angularSpeed) {
  Pathfinder* proxy = _pathfinder.get();
  if (!proxy) return;
  if (engine::NavMeshAgent* agent = proxy->Agent()) {
    agent->speed = speed;
    agent->angularSpeed = angularSpeed;
  }
}

void FormationPosition::Start() {
  Pathfinder* proxy = _pathfinder.get();
  if (!proxy) return;
  engine::Transform* parent = transform()->parent();
  proxy->gameObject()->SetName("Nav " + (parent ? parent->name() : std::string()) + " " + gameObject()->name());
  // Local values count from the current parent, so they are reset before the parent changes.
  proxy->transform()->SetLocalPosition(engine::Vector3(0.f));
  proxy->transform()->SetLocalRotation(engine::Quat::Identity());
  // Off the layout, so that the proxy does not move with it.
  proxy->transform()->SetParent(MoveReference::Instance() ? MoveReference::Instance()->transform() : nullptr, true);
}

void FormationPosition::OnEnable() {
  Pathfinder* proxy = _pathfinder.get();
  if (!proxy) return;
  if (engine::NavMeshAgent* agent = proxy->Agent()) {
    // OnDisable leaves the agent off, and the layout may have moved since, so the agent is
    // switched on and then placed where the slot is now.
    if (!agent->enabled()) agent->SetEnabled(true);
    agent->Warp(transform()->position());
  }
  StopRoutine(_refresher);
  _refresher = StartRoutine(Refreshing());
}

void FormationPosition::OnDisable() {
  _refresher = {};
  Pathfinder* proxy = _pathfinder.get();
  if (!proxy) return;
  proxy->Stop();
  if (engine::NavMeshAgent* agent = proxy->Agent()) agent->SetEnabled(false);
}

engine::Vector3 FormationPosition::UnblockShift() const {
  // The random turn gives each nudge a new direction. With a physics step of 0.02 seconds its
  // length is 0.01 * 0.02 = 0.0002.
  const float angle = engine::Random::Range(0.f, 360.f);
  return engine::Quat::Rotate(engine::Quat::AngleAxis(angle, engine::Vec::Up()), transform()->forward()) *
         UNBLOCK_DISTANCE * engine::Time::fixedDeltaTime();
}

engine::Routine FormationPosition::Refreshing() {
  bool blocked = false;
  while (true) {
    Pathfinder* proxy = _pathfinder.get();
    if (!proxy) co_return;
    engine::Transform* p = proxy->transform();
    engine::NavMeshAgent* agent = proxy->Agent();
    // The agent halts at its stopping distance, so the margin lets a halted proxy count as
    // arrived: a stopping distance of 0.5 gives a reach of 0.51.
    const float reach = (agent ? agent->stoppingDistance : 0.f) + UNBLOCK_DISTANCE;
    if (engine::Vec::SqrMagnitude(p->position() - transform()->position()) > reach * reach) {
      // An agent found standing still out of reach is marked blocked, and from the next pass on it
      // is nudged until it comes within reach.
      if (blocked) p->SetPosition(p->position() + UnblockShift());
      else blocked = agent && agent->velocity() == engine::Vector3(0.f);
      engine::NavMeshPath path = proxy->GetPath(p->position(), transform()->position());
      if (path.status() != engine::NavMeshPathStatus::PathInvalid) {
        // A partial path ends short of the slot; its last corner is the point that can be reached.
        const engine::Vector3 last = path.corners().empty() ? transform()->position() : path.corners().back();
        co_await proxy->MovingAlongPath(last);
        // The proxy may have gone during the walk, so it is looked up again.
        if (Pathfinder* again = _pathfinder.get()) again->transform()->SetRotation(transform()->rotation());
      }
      // With an invalid path nothing above waits, and without this the loop would never yield.
      co_await engine::WaitForFixedUpdate{};
    } else {
      blocked = false;
      if (p->rotation() != transform()->rotation()) p->SetRotation(transform()->rotation());
      co_await engine::WaitForFixedUpdate{};
    }
  }
}

}  // namespace Gravelmarch
