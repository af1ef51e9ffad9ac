#pragma once
#include "core/SingletonSettingsAsset.h"
#include "framework/PlayerSave.h"
#include "framework/UserSave.h"

namespace CorvalleFramework {

// Holds the game's two save records; loaded from the resources file "SaveMaster".
class SaveMaster : public CorvalleTools::Core::SingletonSettingsAsset<SaveMaster> {
  GM_OBJECT(SaveMaster, CorvalleTools::Core::SingletonSettingsAsset<SaveMaster>)
 public:
  engine::Ref<class UserSave> _userSave;
  engine::Ref<class PlayerSave> _playerSave;

  // None until the settings asset is loaded.
  static class UserSave* UserSave();
  static class PlayerSave* PlayerSave();
  // The user save, then the player save.
  static void LoadAll();
};

}  // namespace CorvalleFramework
