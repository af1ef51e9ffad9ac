/*
 * Provides the level that the quest tests run in, with a save in a temporary folder and a
 * publisher and analytics that record. SavedLevel installs the recorders, sets up the save and
 * then attaches a quest log to the level controller; tests add quests from MakeQuest and compare
 * the save object with the file on disk.
 */
#pragma once
// A level with a save on disk, recording analytics, and a quest log wired to the level controller.
#include <nlohmann/json.hpp>

#include "../GameTestKit.h"
#include "_Game/Quests/Quest.h"
#include "_Game/Level/Portal.h"
#include "_Game/Quests/QuestEnemyTarget.h"
#include "_Game/Quests/QuestInteractiveObject.h"
#include "_Game/Zones/InteractiveObject.h"
#include "_Game/Quests/QuestLocation.h"
#include "_Game/Quests/QuestLog.h"
#include "core/TempDataDir.h"
#include "engine/services/analytics/RecordingAnalytics.h"
#include "engine/services/publisher/RecordingPublisher.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"

namespace gmtest {

inline Quest* MakeQuest(Quest::Types type, int count, std::string name = "Quest") {
  auto* q = engine::Asset::Create<Quest>(std::move(name));
  q->Type = type;
  q->Count = count;
  return q;
}

struct SavedLevel {
  // Members are destroyed in reverse order, so the level goes before the engine and the engine
  // before the folder that holds the save.
  TempDataDir dir;
  engine::Engine eng;
  engine::RecordingPublisher* publisher = nullptr;
  CorvalleFramework::PlayerSave* save = nullptr;
  Level level;
  QuestLog* log = nullptr;

  explicit SavedLevel(engine::EngineConfig config = {}) : eng(std::move(config)) {
    auto p = std::make_unique<engine::RecordingPublisher>();
    // The raw pointer is taken before ownership moves to PublisherSdk; tests read the records
    // through it.
    publisher = p.get();
    engine::PublisherSdk::Install(std::move(p));
    engine::AnalyticsSdk::Install(std::make_unique<engine::RecordingAnalytics>());
    auto* master = engine::Asset::Create<CorvalleFramework::SaveMaster>("SaveMaster");
    save = engine::Asset::Create<CorvalleFramework::PlayerSave>("PlayerSave");
    save->saveConfig.fileName = "PlayerData";
    master->_playerSave = save;
    master->_userSave = engine::Asset::Create<CorvalleFramework::UserSave>("UserSave");
    master->Initialize();
    save->ResetData();
    log = level.level->gameObject()->AddComponent<QuestLog>();
    level.level->QuestLog = log;
  }

  // The player save as the file holds it now.
  nlohmann::json File() const {
    // An empty text gives a null JSON value instead of a parse error.
    const std::string text = TempDataDir::Read(dir.File("PlayerData.save"));
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
  // Throws if the index was never written, since a null value does not convert to int.
  int FileQuestIndex() const { return File()["QuestLog"]["Index"].get<int>(); }
};

}  // namespace gmtest
