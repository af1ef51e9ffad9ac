#pragma once
#include <memory>
#include <string>

#include "engine/reflect/Json.h"

namespace engine {
class Object;
}

namespace CorvalleTools::Core {

enum class SaveFormat { Json = 0, Binary = 1 };

// The file work of save records: JSON (or binary) text of an object's registered fields,
// written atomically, read back over an existing object.
class SerializationManager {
 public:
  enum class ExistingFileResolveMode { Replace = 0, Increment = 1, Ignore = 2 };

  // Creates the folder of `filePath`, then resolves an existing file into `resolved`.
  static bool ResolvePathConflict(const std::string& filePath, ExistingFileResolveMode mode, std::string& resolved);
  static bool ResolveExistingFile(ExistingFileResolveMode mode, const std::string& fullPath, std::string& resolved);

  // False (with a "[Save] " error) when the path is refused or the write fails; the old
  // file is then left as it was.
  static bool SaveToJson(const engine::Object& object, const std::string& filePath, ExistingFileResolveMode mode);
  // A new object of the record type T read from the file, or none.
  template <class T>
  static T* LoadFromJson(const std::string& filePath);
  // Reads the members the file holds over `object`. False when the file is missing, or
  // unreadable: then the error is logged, the file moved aside as "<name>.corrupt" and
  // `object` left as it was.
  static bool OverwriteFromJson(engine::Object& object, const std::string& filePath);

  static bool SaveToBinary(const engine::Object& object, const std::string& filePath, ExistingFileResolveMode mode);
  template <class T>
  static T* LoadFromBinary(const std::string& filePath);

  // The JSON text of a save file: the registered fields, base classes first, compact.
  static engine::Json ToJson(const engine::Object& object);
  // Reads the fields present in `j`; members that are no field are ignored. Throws
  // engine::DataError on a value of the wrong kind, leaving `object` as it was.
  static void FromJson(engine::Object& object, const engine::Json& j, const std::string& file);

 private:
  static bool OverwriteFrom(engine::Object& object, const std::string& filePath, bool binary);
  static bool NewFrom(engine::Object& object, const std::string& filePath, bool binary);
};

}  // namespace CorvalleTools::Core

#include "engine/assets/AssetDatabase.h"

template <class T>
T* CorvalleTools::Core::SerializationManager::LoadFromJson(const std::string& filePath) {
  auto staged = std::make_unique<T>();
  if (!NewFrom(*staged, filePath, false)) return nullptr;
  return static_cast<T*>(engine::Engine::Get().assets().Add(std::move(staged)));
}

template <class T>
T* CorvalleTools::Core::SerializationManager::LoadFromBinary(const std::string& filePath) {
  auto staged = std::make_unique<T>();
  if (!NewFrom(*staged, filePath, true)) return nullptr;
  return static_cast<T*>(engine::Engine::Get().assets().Add(std::move(staged)));
}
