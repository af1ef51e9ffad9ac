/*
 * Keeps the tooling's tag list in step with a text file: loading reads the file or, when it can't
 * be opened, creates it from defaults. Both routes end in Set, which replaces the single shared
 * instance and arms its reset at engine teardown.
 */
#include "CorvalleTools/MenuManager/MenuTags.h"

#include <filesystem>
#include <fstream>

#include "CorvalleTools/MenuManager/MenuManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleTools::Menus {

namespace {
std::string ProjectDataFolder() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->assets().root() : std::string("assets");
}
}  // namespace

const std::string& MenuTags::SaveMenuTagsPath() {
  static std::string folder;
  static std::string path;
  // The cached path is rebuilt when the asset root changes, so an engine with another root gets
  // its own file. The returned reference then shows the new text too.
  if (std::string now = ProjectDataFolder(); path.empty() || now != folder) {
    folder = std::move(now);
    path = MenuManager::CheckPathForPlatform(folder + "/CorvalleTools/MenuManager/Tags.txt");
  }
  return path;
}

void MenuTags::Set(std::vector<std::string> tags) {
  instance_ = std::make_unique<MenuTags>(std::move(tags));
  // Tooling's instance goes with the engine, so one test's tags never reach the next.
  static engine::ResetAtTeardown resetter([] { instance_.reset(); });
  resetter.Arm();
}

void MenuTags::Create(std::vector<std::string> tags) {
  const std::filesystem::path file = SaveMenuTagsPath();
  std::error_code ec;
  // A failure here does not throw; the stream then fails to open, a warning is logged, and the
  // tags are still installed in memory.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::trunc);
  for (const std::string& tag : tags) out << tag << '\n';
  if (!out) engine::Debug::LogWarning("Unable to write the menu tags to " + file.string() + "!");
  Set(std::move(tags));
}

void MenuTags::CreateFromLoad(std::vector<std::string> defaultTags) {
  std::ifstream in{std::filesystem::path(SaveMenuTagsPath())};
  if (!in) {
    Create(std::move(defaultTags));
    return;
  }
  std::vector<std::string> tags;
  for (std::string line; std::getline(in, line);) {
    // A file with Windows line ends yields "Default\r", which becomes "Default". Blank lines stay
    // as empty tags.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    tags.push_back(std::move(line));
  }
  Set(std::move(tags));
}

}  // namespace CorvalleTools::Menus
