/*
 * Runs a fight from the start call to the fall of one squad. StartFight checks both squads,
 * subscribes to their events and schedules SelectTargets, which hands out first targets and starts
 * Looping; Looping then gives the robots their turns, one at a time, until it is stopped.
 * OnSquadDestroyed closes the fight by stopping whatever is still pending, and only then raises
 * CombatEnded. The static InCombat flag ties these steps together: it refuses a second fight, ends
 * the loop and makes target queries come back empty.
 */
#include "_Game/Combat/CombatManager.h"

#include <algorithm>

#include "_Game/Combat/Combat.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Robots/Targeting.h"
#include "_Game/Squads/Squad.h"
#include "_Game/Tools/DelayedCall.h"
#include "engine/runtime/Engine.h"
#include "engine/services/ResetAtTeardown.h"
#include "motion/QxTools/List.h"

namespace Gravelmarch {

GM_REGISTER(CombatManager, "Gravelmarch.CombatManager") {
  t.Field("_showTargetView", &CombatManager::_showTargetView);
  t.Field("_targeterViewPlayer", &CombatManager::_targeterViewPlayer);
  t.Field("_targeterViewEnemy", &CombatManager::_targeterViewEnemy);
}

Squad* CombatManager::AttackingSquad() const { return _attackingSquad.get(); }
Squad* CombatManager::DefendingSquad() const { return _defendingSquad.get(); }

// An engine torn down mid-fight must not leave the next one refusing fights.
static engine::ResetAtTeardown inCombatReset([] { CombatManager::InCombat = false; });

void CombatManager::Awake() {
  Registered::Set(this);
  inCombatReset.Arm();
}

void CombatManager::OnDestroy() {
  // Only the registered manager cleans up. Another instance going away must not clear InCombat or
  // the registration under a running fight.
  if (!Registered::Is(this)) return;
  StopRoutine(_looper);
  CancelCall(_targetsCall);
  Unsubscribe();
  InCombat = false;
  Registered::Forget(this);
}

PlayerCharacter* CombatManager::playerCharacter() {
  if (!m_playerCharacter)
    if (LevelController* level = LevelController::Instance()) m_playerCharacter = level->PlayerCharacter.get();
  return m_playerCharacter.get();
}

void CombatManager::StartFight(Squad* enemySquad) {
  PlayerCharacter* player = playerCharacter();
  _attackingSquad = player ? player->Squad.get() : nullptr;
  Squad* attacking = _attackingSquad.get();
  if (InCombat || !attacking || !enemySquad || attacking->Count() == 0 || enemySquad->Count() == 0) return;
  InCombat = true;
  _endRaised = false;
  Unsubscribe();
  // The squad that survives is the other one. The lambda reads _defendingSquad when the event
  // fires, which is why subscribing here, before that field is assigned, works.
  _attackerDestroyed = attacking->Destroyed.Subscribe([this](Squad*) { OnSquadDestroyed(_defendingSquad.get()); });
  _attackerDied = attacking->RobotDied.Subscribe([this](Robot* robot) { Death.Raise(robot); });
  _defendingSquad = enemySquad;
  _defenderDestroyed = enemySquad->Destroyed.Subscribe([this](Squad*) { OnSquadDestroyed(_attackingSquad.get()); });
  _defenderDied = enemySquad->RobotDied.Subscribe([this](Robot* robot) { Death.Raise(robot); });
  attacking->Attack(enemySquad, enemySquad->transform()->position(), player->transform()->position());
  enemySquad->Defend();
  CancelCall(_targetsCall);
  engine::Ref<CombatManager> self(this);
  // Targets and turns begin only after this wait: an EngageDelay of 1 gives 1.25 seconds. The
  // callback goes through a reference, so it does nothing if the manager is gone by then.
  _targetsCall = CoroutineService::Delay(
      enemySquad->EngageDelay + COMBAT_DELAY,
      [self] {
        if (CombatManager* manager = self.get()) manager->SelectTargets();
      },
      self);
  CombatStarted.Raise();
}

namespace {
// Gives each targeter a target: `per` targeters per target, wrapping round the targets.
void Pair(const std::vector<Targeting*>& targeters, const std::vector<Targetable*>& targets) {
  // Guards the divisions below, which would otherwise divide by zero.
  if (targets.empty()) return;
  // Integer division sets the share: 5 targeters on 2 targets gives 2 each, and the fifth wraps
  // back to the first target. With 2 targeters on 3 targets it gives 0, which the max below raises
  // to 1, so the third target goes unassigned.
  const std::size_t per = targeters.size() / targets.size();
  std::size_t target = 0, given = 0;
  for (Targeting* targeter : targeters) {
    targeter->ForceTarget(targets[target]);
    if (++given >= std::max<std::size_t>(per, 1)) {
      given = 0;
      target = (target + 1) % targets.size();
    }
  }
}
}  // namespace

void CombatManager::SelectTargets() {
  _targetsCall = {};
  Squad* attacking = _attackingSquad.get();
  Squad* defending = _defendingSquad.get();
  if (attacking && defending) {
    std::vector<Targeting*> a = attacking->GetTargetingRobots();
    std::vector<Targetable*> b = attacking->GetTargetableRobots();
    std::vector<Targeting*> c = defending->GetTargetingRobots();
    std::vector<Targetable*> d = defending->GetTargetableRobots();
    a = QxTools::List::Shuffle(a);
    b = QxTools::List::Shuffle(b);
    c = QxTools::List::Shuffle(c);
    d = QxTools::List::Shuffle(d);
    Pair(a, d);
    Pair(c, b);
  }
  // One loop at most may run, otherwise robots would take double turns.
  StopRoutine(_looper);
  _looper = StartRoutine(Looping());
}

Targetable* CombatManager::GetTarget(Robot& robot) {
  if (!InCombat) return nullptr;
  Squad* attacking = _attackingSquad.get();
  Squad* defending = _defendingSquad.get();
  std::vector<Targetable*> candidates;
  if (attacking && attacking->Contains(&robot)) {
    if (defending) candidates = defending->GetTargetableRobots();
  } else if (defending && defending->Contains(&robot)) {
    if (attacking) candidates = attacking->GetTargetableRobots();
  } else {
    return nullptr;
  }
  switch (robot.Targeting ? robot.Targeting->Type() : Targeting::Types::Random) {
    case Targeting::Types::Share: return Targeting::SelectTargetableShare(candidates);
    case Targeting::Types::Forgiving: return Targeting::SelectTargetableForgiving(candidates);
    default: return Targeting::SelectTargetableRandom(candidates);
  }
}

std::vector<Targetable*> CombatManager::GetAoeTargets(Robot& robot) {
  if (!InCombat) return {};
  // The robot's faction picks the opposing squad: enemies hit the attacking squad, which is the
  // player's, and allies the defending one. Other factions get nobody.
  if (robot.Faction == Factions::Enemy && _attackingSquad) return _attackingSquad->GetTargetableRobots();
  if (robot.Faction == Factions::Ally && _defendingSquad) return _defendingSquad->GetTargetableRobots();
  return {};
}

void CombatManager::OrderedRobots(std::vector<engine::Ref<Robot>>& robots) {
  if (robots.size() < 2) return;
  auto initiative = [](const engine::Ref<Robot>& r) {
    const Robot* robot = r.get();
    return robot && robot->Attributes ? robot->Attributes->Initiative : 0;
  };
  auto faction = [](const engine::Ref<Robot>& r) {
    const Robot* robot = r.get();
    return robot ? robot->Faction : Factions::Neutral;
  };
  // Stability keeps the caller's order among equals; Looping lists the attacking squad first, so
  // it leads on a tie.
  std::stable_sort(robots.begin(), robots.end(),
                   [&](const engine::Ref<Robot>& x, const engine::Ref<Robot>& y) { return initiative(x) > initiative(y); });
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t i = 0; i + 2 < robots.size(); ++i) {
      const int a = initiative(robots[i]), b = initiative(robots[i + 1]), c = initiative(robots[i + 2]);
      // The last two of the three must have equal initiative, so swapping them never disturbs the
      // descending order. With equal initiative throughout, A A E E becomes A E A E.
      const bool levels = (a == b && b == c) || (a > b && b == c);
      const bool sides = faction(robots[i]) == faction(robots[i + 1]) && faction(robots[i + 2]) != faction(robots[i]);
      if (levels && sides) {
        std::swap(robots[i + 1], robots[i + 2]);
        swapped = true;
        // A swap can open a match further left, so the scan restarts: A A A E first becomes A A E
        // A, then A E A A.
        break;
      }
    }
  }
}

TargeterView* CombatManager::ViewOf(Factions faction) const {
  if (faction == Factions::Ally) return _targeterViewPlayer.get();
  if (faction == Factions::Enemy) return _targeterViewEnemy.get();
  return nullptr;
}

engine::Routine CombatManager::ShowingTarget(Factions faction, engine::Vector3 from, engine::Vector3 to) {
  if (TargeterView* view = ViewOf(faction)) co_await view->Showing(from, to);
}

engine::Routine CombatManager::HidingTarget(Factions faction) {
  if (TargeterView* view = ViewOf(faction)) co_await view->Hiding();
}

engine::Routine CombatManager::ViewingTarget(Factions faction, engine::Vector3 from, engine::Vector3 to) {
  if (TargeterView* view = ViewOf(faction)) co_await view->Playing(from, to);
}

engine::Routine CombatManager::Looping() {
  while (true) {
    if (!InCombat) co_return;
    // Rebuilt each round from the robots alive now and held by reference, since robots can die or
    // vanish during the waits in between.
    std::vector<engine::Ref<Robot>> cycle;
    for (Squad* squad : {_attackingSquad.get(), _defendingSquad.get()})
      if (squad)
        for (Robot* robot : squad->GetAliveRobots()) cycle.emplace_back(robot);
    OrderedRobots(cycle);
    for (const engine::Ref<Robot>& next : cycle) {
      Robot* robot = next.get();
      if (!robot || !robot->Health || robot->Health->IsDead) continue;
      Targeting* targeting = robot->Targeting.get();
      if (!targeting) continue;
      if (!targeting->HasTarget() || targeting->AlwaysRefresh()) targeting->ForceTarget(GetTarget(*robot));
      if (!targeting->HasTarget()) continue;
      const Factions faction = robot->Faction;
      if (_showTargetView)
        co_await ShowingTarget(faction, targeting->transform()->position(), targeting->Target()->transform()->position());
      // Resolved again because the robot may have been destroyed while the line was drawing; for
      // the same reason the faction was copied earlier.
      if (Robot* acting = next.get(); acting && acting->Combat) co_await acting->Combat->Attacking();
      if (_showTargetView) co_await HidingTarget(faction);
      co_await engine::WaitForSeconds(ATTACK_DELAY);
    }
    // Without this wait a round in which nobody can act would spin forever without yielding.
    co_await engine::WaitForSeconds(ATTACK_DELAY);
  }
}

void CombatManager::Unsubscribe() {
  if (Squad* a = _attackingSquad.get()) {
    a->Destroyed.Unsubscribe(_attackerDestroyed);
    a->RobotDied.Unsubscribe(_attackerDied);
  }
  if (Squad* d = _defendingSquad.get()) {
    d->Destroyed.Unsubscribe(_defenderDestroyed);
    d->RobotDied.Unsubscribe(_defenderDied);
  }
  _attackerDestroyed = _attackerDied = _defenderDestroyed = _defenderDied = 0;
}

void CombatManager::OnSquadDestroyed(Squad* survivor) {
  StopRoutine(_looper);
  CancelCall(_targetsCall);
  Unsubscribe();
  if (survivor) survivor->StopAttack();
  // Cleared before CombatEnded is raised, so a listener may start the next fight from its handler.
  InCombat = false;
  // Stopping the loop can cut a turn off with its line still drawn, so the views hide themselves
  // through routines of their own.
  if (TargeterView* view = _targeterViewPlayer.get(); view && view->IsShowing()) view->Hide();
  if (TargeterView* view = _targeterViewEnemy.get(); view && view->IsShowing()) view->Hide();
  // Set before raising and reset by StartFight, so the end is announced once per fight.
  if (_endRaised) return;
  _endRaised = true;
  CombatEnded.Raise();
}

}  // namespace Gravelmarch
