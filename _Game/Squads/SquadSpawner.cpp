#include "_Game/Squads/SquadSpawner.h"

#include <algorithm>

#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Quests/QuestLog.h"
#include "_Game/Squads/Squad.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"

namespace Gravelmarch {

GM_REGISTER(SquadSpawner, "Gravelmarch.SquadSpawner") {
  t.Field("_respawnTime", &SquadSpawner::_respawnTime);
  t.Field("_spawnType", &SquadSpawner::_spawnType);
  t.Field("_questCompleteIndex", &SquadSpawner::_questCompleteIndex);
  t.Field("_robots", &SquadSpawner::_robots);
  t.Field("_rewardWithFullRepair", &SquadSpawner::_rewardWithFullRepair);
}

Squad* SquadSpawner::squad() {
  if (!m_squad) m_squad = GetComponent<Gravelmarch::Squad>();
  return m_squad.get();
}

void SquadSpawner::Start() {
  if (Gravelmarch::Squad* s = squad()) s->SpawnerRobotCount = Count();
  if (_spawnType == SpawnType::WaitForQuestIndex) {
    const CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave();
    // An index below -1 (no quest yet) can only come from a damaged save.
    const int savedIndex = save ? std::max(save->QuestLog.Index, -1) : -1;
    // The quest was completed before this level was loaded.
    if (_questCompleteIndex < savedIndex) WaitForPlayerSquad();
    else WaitForQuest();
  } else {
    WaitForPlayerSquad();
  }
  if (_rewardWithFullRepair)
    if (Gravelmarch::Squad* s = squad()) _rewardToken = s->Destroyed.Subscribe([this](Gravelmarch::Squad*) { Reward(); });
}

void SquadSpawner::OnDestroy() {
  StopWaiting();
  if (Gravelmarch::Squad* s = m_squad.get()) {
    s->Destroyed.Unsubscribe(_destroyedToken);
    s->Destroyed.Unsubscribe(_rewardToken);
    s->Backed.Unsubscribe(_backedToken);
  }
}

void SquadSpawner::WaitForPlayerSquad() {
  LevelController* level = LevelController::Instance();
  if (!level) {
    engine::Debug::LogError("[SquadSpawner] No level controller: " + gameObject()->name() + " never spawns");
    return;
  }
  _level = level;
  _playerReadyToken = level->PlayerSquadInitialized.Subscribe([this] {
    StopWaiting();
    Spawn();
  });
}

void SquadSpawner::StopWaiting() {
  if (LevelController* level = _level.get()) level->PlayerSquadInitialized.Unsubscribe(_playerReadyToken);
  _playerReadyToken = 0;
  StopWaitingForQuest();
}

void SquadSpawner::WaitForQuest() {
  Gravelmarch::QuestLog* log = QuestLog::OfLevel();
  if (!log) {
    engine::Debug::LogError("[SquadSpawner] No quest log: " + gameObject()->name() + " never spawns");
    return;
  }
  _questLog = log;
  _questToken = log->QuestCompleted.Subscribe(
      [this](const QuestLog::QuestAdvancement& advancement) { OnQuestCompleted(advancement.QuestIndex); });
}

void SquadSpawner::StopWaitingForQuest() {
  if (Gravelmarch::QuestLog* log = _questLog.get()) log->QuestCompleted.Unsubscribe(_questToken);
  _questToken = 0;
}

void SquadSpawner::OnQuestCompleted(int questIndex) {
  if (questIndex < _questCompleteIndex) return;
  StopWaiting();
  Spawn();
}

void SquadSpawner::Spawn() {
  Gravelmarch::Squad* s = squad();
  if (!s) {
    engine::Debug::LogError("[SquadSpawner] " + gameObject()->name() + " has no squad to spawn");
    return;
  }
  s->Initialize(_robots);
  _isSpawned = true;
  s->Destroyed.Unsubscribe(_destroyedToken);
  s->Backed.Unsubscribe(_backedToken);
  _destroyedToken = s->Destroyed.Subscribe([this](Gravelmarch::Squad*) { OnDestroyed(); });
  _backedToken = s->Backed.Subscribe([this] { OnBacked(); });
}

void SquadSpawner::OnDestroyed() {
  if (Gravelmarch::Squad* s = squad()) {
    s->Destroyed.Unsubscribe(_destroyedToken);
    s->Backed.Unsubscribe(_backedToken);
  }
  StopRoutine(_respawner);
  _respawner = StartRoutine(Respawning());
}

engine::Routine SquadSpawner::Respawning() {
  co_await engine::WaitForSeconds(_respawnTime);
  _respawner = {};
  Spawn();
}

void SquadSpawner::OnBacked() {
  if (Gravelmarch::Squad* s = squad()) s->RespawnMissing(_robots);
}

void SquadSpawner::Reward() {
  LevelController* level = LevelController::Instance();
  Inventory* roster = level ? level->Inventory.get() : nullptr;
  if (!roster) {
    engine::Debug::LogError("[SquadSpawner] No roster to repair for " + gameObject()->name());
    return;
  }
  roster->RepairAll(transform()->position(), transform()->rotation());
}

}  // namespace Gravelmarch
