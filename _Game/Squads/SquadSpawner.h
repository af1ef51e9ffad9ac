#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/Robots.h"

namespace Gravelmarch {

class Squad;
class LevelController;
class QuestLog;

// Decides when the enemy squad on its object is spawned (when the player's squad is ready,
// or once the quest chain has passed a quest), respawns it after its destruction, refills
// it after a won fight, and may reward its destruction with a full repair.
class SquadSpawner : public engine::Behaviour {
  GM_OBJECT(SquadSpawner, engine::Behaviour)
 public:
  enum class SpawnType : int { Start = 0, WaitForQuestIndex = 1 };

  float _respawnTime = 20.f;
  SpawnType _spawnType = SpawnType::Start;
  int _questCompleteIndex = 0;
  std::vector<Robots> _robots;
  bool _rewardWithFullRepair = false;

  bool IsSpawned() const { return _isSpawned; }
  int Count() const { return static_cast<int>(_robots.size()); }

  void Start() override;
  void OnDestroy() override;

 private:
  Gravelmarch::Squad* squad();
  void WaitForPlayerSquad();
  void WaitForQuest();
  void StopWaiting();
  void StopWaitingForQuest();
  void OnQuestCompleted(int questIndex);
  void Spawn();
  void OnDestroyed();
  void OnBacked();
  void Reward();
  engine::Routine Respawning();

  engine::Ref<Gravelmarch::Squad> m_squad;
  bool _isSpawned = false;
  engine::RoutineHandle _respawner;
  engine::Ref<LevelController> _level;
  engine::Ref<Gravelmarch::QuestLog> _questLog;
  engine::EventToken _playerReadyToken = 0, _questToken = 0, _destroyedToken = 0, _backedToken = 0,
                     _rewardToken = 0;
};

}  // namespace Gravelmarch
