#pragma once
#include "core/FileConfiguration.h"
#include "core/SaveData.h"
#include "framework/GameOptionData.h"
#include "framework/SerializedDate.h"

namespace CorvalleFramework {

// Sessions, last time played and the game options. Member names and order are the save file's.
class UserSave : public CorvalleTools::Core::SaveData<UserSave> {
  GM_OBJECT(UserSave, CorvalleTools::Core::SaveData<UserSave>)
 public:
  CorvalleTools::Core::FileConfiguration saveConfig;
  int SessionCount = 0;
  SerializedDate LastTimePlayed;
  GameOptionData GameOptions;

  void ResetData() override;
  void OnBeforeSave() override;
  void OnBeforeLoad() override;
  void OnAfterLoad() override;

  bool SaveInEditor() { return Save(); }
  bool LoadInEditor() { return Load(); }
  void DeleteFileInEditor() { DeleteFile(); }
};

}  // namespace CorvalleFramework
