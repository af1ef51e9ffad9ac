/*
 * Keeps one current target together with two side effects that must stay in step with it: the
 * target's TargetedByCount and a subscription to its robot's Died event. SetTarget sets up both
 * and LeaveTarget takes both back. A death leads through OnTargetDied to AcquireTarget, which asks
 * the CombatManager for a replacement. The static selectors pick from a candidate list and touch
 * none of this state.
 */
#include "_Game/Robots/Targeting.h"

#include "_Game/Combat/CombatManager.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/Robot.h"
#include "engine/math/Random.h"
#include "motion/QxTools/List.h"

namespace Gravelmarch {

GM_REGISTER(Targeting, "Gravelmarch.Targeting") {
  t.Field("_robot", &Targeting::_robot);
  t.Field("_canTarget", &Targeting::_canTarget);
}

Targeting::Types Targeting::Type() const {
  const Gravelmarch::Robot* robot = _robot.get();
  return robot && robot->Faction == Factions::Enemy ? Types::Forgiving : Types::Share;
}

bool Targeting::AlwaysRefresh() const {
  const Gravelmarch::Robot* robot = _robot.get();
  return robot && robot->Faction == Factions::Enemy;
}

CombatManager* Targeting::combatManager() {
  if (!m_combatManager) m_combatManager = CombatManager::Instance();
  return m_combatManager.get();
}

void Targeting::SetCanTarget(bool value) {
  if (value == _canTarget) return;
  _canTarget = value;
  // Giving up the target this way raises no NewTarget; the count and the subscription are released
  // before the reference is dropped.
  if (!value && _target) {
    LeaveTarget();
    _target = nullptr;
  }
}

// Undoes what SetTarget did, but leaves _target itself for the caller to replace. Both references
// are checked because either object may be gone by now.
void Targeting::LeaveTarget() {
  if (Targetable* old = _target.get()) old->TargetedByCount--;
  if (Gravelmarch::Robot* watched = _watched.get()) watched->Died.Unsubscribe(_diedToken);
  _diedToken = 0;
  _watched = nullptr;
}

// The old target has to be left before _target is overwritten, or its count would stay raised.
// NewTarget comes last, so listeners see the finished state; null is allowed and announces that
// there is no target.
void Targeting::SetTarget(Targetable* targetable) {
  LeaveTarget();
  _target = targetable;
  if (targetable) {
    targetable->TargetedByCount++;
    if (Gravelmarch::Robot* robot = targetable->Robot.get()) {
      _watched = robot;
      _diedToken = robot->Died.Subscribe([this](Gravelmarch::Robot*) { OnTargetDied(); });
    }
  }
  NewTarget.Raise(targetable);
}

void Targeting::ForceTarget(Targetable* targetable) {
  if (targetable == _target.get()) return;
  SetTarget(targetable);
}

// True only when a different target was found. Getting the same one again returns false and raises
// no event, and so does finding none when there was none.
bool Targeting::AcquireTarget() {
  CombatManager* manager = combatManager();
  Targetable* answer = manager && _robot ? manager->GetTarget(*_robot) : nullptr;
  if (answer == _target.get()) return false;
  SetTarget(answer);
  return HasTarget();
}

// Stops listening first, then looks for a replacement only while targeting is allowed.
void Targeting::OnTargetDied() {
  if (Gravelmarch::Robot* watched = _watched.get()) watched->Died.Unsubscribe(_diedToken);
  _diedToken = 0;
  _watched = nullptr;
  if (_canTarget) AcquireTarget();
}

void Targeting::OnDestroy() {
  if (Gravelmarch::Robot* watched = _watched.get()) watched->Died.Unsubscribe(_diedToken);
}

Targetable* Targeting::SelectTargetableRandom(const std::vector<Targetable*>& candidates) {
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates[0];
  return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Picks the highest health. The shuffle decides ties: with 50, 80 and 80, the strict comparison
// keeps whichever 80 comes first in the shuffled order. If no health is above 0, the first
// shuffled candidate wins.
Targetable* Targeting::SelectTargetableForgiving(const std::vector<Targetable*>& candidates) {
  if (candidates.empty()) return nullptr;
  if (candidates.size() == 1) return candidates[0];
  std::vector<Targetable*> copy = candidates;
  std::vector<Targetable*> shuffled = QxTools::List::Shuffle(copy);
  Targetable* best = shuffled[0];
  float bestHealth = 0.f;
  for (Targetable* t : shuffled) {
    const Gravelmarch::Robot* robot = t->Robot.get();
    const float value = robot && robot->Health ? robot->Health->Value : 0.f;
    if (value > bestHealth) {
      bestHealth = value;
      best = t;
    }
  }
  return best;
}

// Picks the lowest count, and the earliest candidate on a tie: counts of 2, 1 and 1 give the
// second one.
Targetable* Targeting::SelectTargetableShare(const std::vector<Targetable*>& candidates) {
  if (candidates.empty()) return nullptr;
  Targetable* best = candidates[0];
  for (Targetable* t : candidates)
    if (t->TargetedByCount < best->TargetedByCount) best = t;
  return best;
}

}  // namespace Gravelmarch
