#pragma once
#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace CorvalleTools::Core {

// Where one save record's file lies: a folder (below the persistent data folder or a full
// path), a file name and an extension.
class FileConfiguration {
  GM_RECORD(FileConfiguration, engine::NoBase)
 public:
  enum class DirectoryMode { RelativeToPersistentDataPath = 0, FullPath = 1 };

  DirectoryMode directoryMode = DirectoryMode::RelativeToPersistentDataPath;
  std::string directory;
  std::string fileName = "mySave";
  std::string fileExtension = "save";

  FileConfiguration() = default;
  FileConfiguration(DirectoryMode mode, std::string directory, std::string fileName, std::string fileExtension);
  // Mode FullPath, with the folder, name and extension taken from `fullPath`.
  explicit FileConfiguration(const std::string& fullPath);

  std::string fileDirectory() const;
  std::string GetFilePath() const;

  // The name and extension must stay inside the folder: no separator, no "..".
  // Empty when safe, else the reason.
  std::string UnsafeNameReason() const;

  static std::string GetFileIterationName(const std::string& fileName, int iteration);
  // A FullPath configuration for iteration `iterationIndex`, or with -1 the first free one.
  static FileConfiguration CreateIterationFrom(const FileConfiguration& configuration, int iterationIndex);

  bool operator==(const FileConfiguration&) const = default;
};

}  // namespace CorvalleTools::Core
