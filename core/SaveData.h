#pragma once
#include <string>

#include "core/FileConfiguration.h"
#include "engine/assets/AssetDatabase.h"

namespace CorvalleTools::Core {

// A settings asset that is also a file: its registered fields are one JSON file, written
// whole on Save and read back over the asset on Load.
class SaveDataBase : public engine::Asset {
  GM_OBJECT(SaveDataBase, engine::Asset)
 public:
  // The configuration of the next file operation; never written into the file.
  FileConfiguration& saveFileConfig() { return saveFileConfig_; }
  const FileConfiguration& saveFileConfig() const { return saveFileConfig_; }
  void SetSaveFileConfig(FileConfiguration c) { saveFileConfig_ = std::move(c); }

  // False when the file could not be written (the old file then stays as it was).
  bool Save();
  // True when a file was read; otherwise the record is reset.
  bool Load();
  void DeleteFile();

  virtual void ResetData() {}
  virtual void OnBeforeSave() {}
  virtual void OnAfterSave() {}
  virtual void OnBeforeLoad() {}
  virtual void OnAfterLoad() {}

 private:
  // The path of saveFileConfig, or empty (with the error logged) when its name is unsafe.
  std::string SafePath() const;
  FileConfiguration saveFileConfig_;
};

template <class T>
class SaveData : public SaveDataBase {
 public:
  // A new record saved as "<saveName>.save" in the persistent data folder.
  static T* Create(const std::string& saveName) {
    T* record = engine::Asset::Create<T>(saveName);
    record->SetSaveFileConfig(
        FileConfiguration(FileConfiguration::DirectoryMode::RelativeToPersistentDataPath, "", saveName, "save"));
    return record;
  }
};

}  // namespace CorvalleTools::Core
