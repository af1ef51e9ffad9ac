#include "core/SaveManager.h"

#include <filesystem>

#include "engine/services/FileWriter.h"

namespace CorvalleTools::Core {

void SaveManager::DeleteSaveFile(const std::string& filePath) {
  // A write still on its way would bring the file back.
  if (auto* writer = engine::FileWriter::Find()) writer->WaitFor(filePath);
  std::error_code ec;
  std::filesystem::remove(filePath, ec);
}

}  // namespace CorvalleTools::Core
