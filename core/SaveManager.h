#pragma once
#include <string>

#include "core/SerializationManager.h"

namespace CorvalleTools::Core {

// Save-record file operations by path.
class SaveManager {
 public:
  static bool Save(const engine::Object& record, const std::string& filePath,
                   SerializationManager::ExistingFileResolveMode mode) {
    return SerializationManager::SaveToJson(record, filePath, mode);
  }
  template <class T>
  static T* Load(const std::string& filePath) {
    return SerializationManager::LoadFromJson<T>(filePath);
  }
  static bool LoadTo(engine::Object& record, const std::string& filePath) {
    return SerializationManager::OverwriteFromJson(record, filePath);
  }
  static void DeleteSaveFile(const std::string& filePath);
};

}  // namespace CorvalleTools::Core
