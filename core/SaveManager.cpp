#include "core/SaveManager.h"

#include <filesystem>

namespace CorvalleTools::Core {

void SaveManager::DeleteSaveFile(const std::string& filePath) {
  std::error_code ec;
  std::filesystem::remove(filePath, ec);
}

}  // namespace CorvalleTools::Core
