/*
 * Describes the option flags and the user save to reflection, and supplies the save's reset, save
 * and load hooks. The hooks keep two copies of the file configuration in step: the reflected
 * saveConfig and the one the base class holds.
 */
#include "framework/UserSave.h"

#include "engine/core/Debug.h"
#include "engine/runtime/WallClock.h"

namespace CorvalleFramework {

GM_REGISTER(GameOptionData, "CorvalleFramework.GameOptionData") {
  t.Field("IsSoundMuted", &GameOptionData::IsSoundMuted);
  t.Field("IsMusicMuted", &GameOptionData::IsMusicMuted);
  t.Field("HapticsEnabled", &GameOptionData::HapticsEnabled);
}

GM_REGISTER(UserSave, "CorvalleFramework.UserSave") {
  t.Field("saveConfig", &UserSave::saveConfig);
  t.Field("SessionCount", &UserSave::SessionCount);
  t.Field("LastTimePlayed", &UserSave::LastTimePlayed);
  t.Field("GameOptions", &UserSave::GameOptions);
  t.Method("SaveInEditor", &UserSave::SaveInEditor);
  t.Method("LoadInEditor", &UserSave::LoadInEditor);
  t.Method("DeleteFileInEditor", &UserSave::DeleteFileInEditor);
}

void UserSave::ResetData() {
  SessionCount = 0;
  LastTimePlayed.Set(engine::WallClock::Now());
  GameOptions.Reset();
}

void UserSave::OnBeforeSave() { SetSaveFileConfig(saveConfig); }
void UserSave::OnBeforeLoad() { SetSaveFileConfig(saveConfig); }

void UserSave::OnAfterLoad() {
  // saveConfig is itself a stored field, so a load can overwrite it; the configuration set before
  // the load is put back.
  saveConfig = saveFileConfig();
  // A stored count of -3 is logged and becomes 0.
  if (SessionCount < 0) {
    engine::Debug::LogWarning("[Save] SessionCount " + std::to_string(SessionCount) + " read as 0");
    SessionCount = 0;
  }
}

}  // namespace CorvalleFramework
