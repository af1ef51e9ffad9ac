#pragma once
#include <vector>

#include "core/TeardownInstance.h"
#include "_Game/Combat/TargeterView.h"
#include "_Game/Robots/Factions.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class Robot;
class Squad;
class Targetable;
class PlayerCharacter;

// The scene's fight coordinator: the player's squad against one enemy squad, turn by turn
// in initiative order until one squad has no robot left.
class CombatManager : public engine::Behaviour {
  GM_OBJECT(CombatManager, engine::Behaviour)
 public:
  static constexpr float COMBAT_DELAY = 0.25f;
  static constexpr float ATTACK_DELAY = 0.05f;

  // A fight is in progress. Read throughout gameplay; cleared by the end of a fight and by
  // the manager's destruction, so a level unloaded mid-fight does not refuse later fights.
  static inline bool InCombat = false;

  static CombatManager* Instance() { return Registered::Get(); }
  static bool Exists() { return Registered::Exists(); }

  bool _showTargetView = false;
  engine::Ref<TargeterView> _targeterViewPlayer;
  engine::Ref<TargeterView> _targeterViewEnemy;

  engine::Event<> CombatStarted;
  engine::Event<> CombatEnded;
  engine::Event<Robot*> Death;

  void StartFight(Squad* enemySquad);
  Targetable* GetTarget(Robot& robot);
  std::vector<Targetable*> GetAoeTargets(Robot& robot);
  // Puts one cycle of turns in order, in place: by initiative, then interleaving factions.
  static void OrderedRobots(std::vector<engine::Ref<Robot>>& robots);

  engine::Routine ViewingTarget(Factions faction, engine::Vector3 from, engine::Vector3 to);

  Squad* AttackingSquad() const;
  Squad* DefendingSquad() const;
  bool IsLooping() const { return _looper.IsRunning(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void SelectTargets();
  engine::Routine Looping();
  engine::Routine ShowingTarget(Factions faction, engine::Vector3 from, engine::Vector3 to);
  engine::Routine HidingTarget(Factions faction);
  TargeterView* ViewOf(Factions faction) const;
  void OnSquadDestroyed(Squad* survivor);
  void Unsubscribe();
  PlayerCharacter* playerCharacter();

  engine::Ref<PlayerCharacter> m_playerCharacter;
  engine::Ref<Squad> _attackingSquad;
  engine::Ref<Squad> _defendingSquad;
  engine::RoutineHandle _looper;
  engine::RoutineHandle _targetsCall;
  engine::EventToken _attackerDestroyed = 0, _attackerDied = 0, _defenderDestroyed = 0, _defenderDied = 0;
  bool _endRaised = true;

  using Registered = CorvalleTools::Core::TeardownInstance<CombatManager>;
};

}  // namespace Gravelmarch
