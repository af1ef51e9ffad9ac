#include "core/SaveData.h"

#include <filesystem>

#include "core/SaveManager.h"
#include "engine/core/Debug.h"

namespace CorvalleTools::Core {

GM_REGISTER(SaveDataBase, "CorvalleTools.Core.SaveData") {}

std::string SaveDataBase::SafePath() const {
  std::string why = saveFileConfig_.UnsafeNameReason();
  if (!why.empty()) {
    engine::Debug::LogError("[Save] Error, refused " + why);
    return {};
  }
  return saveFileConfig_.GetFilePath();
}

bool SaveDataBase::Save() {
  OnBeforeSave();
  std::string path = SafePath();
  bool ok = !path.empty() && SaveManager::Save(*this, path, SerializationManager::ExistingFileResolveMode::Replace);
  OnAfterSave();
  return ok;
}

bool SaveDataBase::Load() {
  OnBeforeLoad();
  std::string path = SafePath();
  bool read = !path.empty() && SaveManager::LoadTo(*this, path);
  if (!read) ResetData();
  OnAfterLoad();
  return read;
}

void SaveDataBase::DeleteFile() {
  std::string path = SafePath();
  if (!path.empty()) SaveManager::DeleteSaveFile(path);
}

}  // namespace CorvalleTools::Core
