#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "core/TempDataDir.h"
#include "engine/assets/Asset.h"
#include "framework/SaveMaster.h"

namespace gmtest {

// The two save records in a fresh data folder, loaded (reset) as at app start. Call inside a
// running engine.
struct SaveFixture {
  TempDataDir dir;
  CorvalleFramework::SaveMaster* master = engine::Asset::Create<CorvalleFramework::SaveMaster>("SaveMaster");
  CorvalleFramework::PlayerSave* player = engine::Asset::Create<CorvalleFramework::PlayerSave>("PlayerSave");
  CorvalleFramework::UserSave* user = engine::Asset::Create<CorvalleFramework::UserSave>("UserSave");

  SaveFixture() {
    player->saveConfig.fileName = "PlayerData";
    user->saveConfig.fileName = "UserData";
    master->_playerSave = player;
    master->_userSave = user;
    master->Initialize();
    CorvalleFramework::SaveMaster::LoadAll();
  }
  // The player save as written on disk (null when never written).
  nlohmann::json PlayerFile() const {
    const std::string text = TempDataDir::Read(dir.File("PlayerData.save"));
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }
};

}  // namespace gmtest
