/*
 * Turns a folder, name and extension into a file path, and derives numbered variants of it.
 * GetFilePath builds on fileDirectory, which resolves the folder according to the mode. It does
 * not check the parts; UnsafeNameReason is a separate query for the caller to make.
 */
#include "core/FileConfiguration.h"

#include <cstdio>
#include <filesystem>

#include "engine/services/Application.h"

namespace CorvalleTools::Core {

namespace fs = std::filesystem;

GM_REGISTER(FileConfiguration, "CorvalleTools.Core.FileConfiguration") {
  t.Field("directoryMode", &FileConfiguration::directoryMode);
  t.Field("directory", &FileConfiguration::directory);
  t.Field("fileName", &FileConfiguration::fileName);
  t.Field("fileExtension", &FileConfiguration::fileExtension);
}

FileConfiguration::FileConfiguration(DirectoryMode mode, std::string dir, std::string name, std::string ext)
    : directoryMode(mode), directory(std::move(dir)), fileName(std::move(name)), fileExtension(std::move(ext)) {}

// "/saves/slot.one.save" gives the folder "/saves", the name "slot.one" and the extension "save",
// as only the last dot splits.
FileConfiguration::FileConfiguration(const std::string& fullPath) : directoryMode(DirectoryMode::FullPath) {
  fs::path p(fullPath);
  directory = p.parent_path().string();
  fileName = p.stem().string();
  std::string ext = p.extension().string();
  // The dot is dropped because GetFilePath puts one in.
  fileExtension = ext.empty() ? ext : ext.substr(1);
}

std::string FileConfiguration::fileDirectory() const {
  if (directoryMode == DirectoryMode::FullPath) return directory;
  fs::path root = engine::Application::persistentDataPath();
  // Joining an empty folder would leave a trailing separator on the root.
  if (directory.empty()) return root.string();
  return (root / directory).string();
}

std::string FileConfiguration::GetFilePath() const {
  return (fs::path(fileDirectory()) / (fileName + "." + fileExtension)).string();
}

namespace {
// A name or extension is one path part: it may hold dots ("a..b"), but it must not be the
// parent folder, hold a separator or be rooted.
bool Escapes(const std::string& part) {
  // Both separators are refused on every platform, even where a backslash is an ordinary
  // character. The root check also catches a drive prefix on Windows.
  return part == ".." || part.find('/') != std::string::npos || part.find('\\') != std::string::npos ||
         fs::path(part).has_root_path();
}
}  // namespace

// The name is tested first, so when both parts fail only its reason is returned. The directory is
// not looked at.
std::string FileConfiguration::UnsafeNameReason() const {
  if (Escapes(fileName)) return "file name \"" + fileName + "\" is \"..\" or holds a path separator";
  if (Escapes(fileExtension)) return "file extension \"" + fileExtension + "\" is \"..\" or holds a path separator";
  return {};
}

// Iterations 0 and 1, and negative ones, keep the plain name; 2 turns "mySave" into "mySave_0002".
// Four digits is a minimum width, so 12345 gives "_12345".
std::string FileConfiguration::GetFileIterationName(const std::string& name, int iteration) {
  if (iteration < 2) return name;
  char digits[16];
  std::snprintf(digits, sizeof digits, "_%04d", iteration);
  return name + digits;
}

FileConfiguration FileConfiguration::CreateIterationFrom(const FileConfiguration& c, int iterationIndex) {
  auto make = [&](int i) {
    return FileConfiguration(DirectoryMode::FullPath, c.fileDirectory(), GetFileIterationName(c.fileName, i),
                             c.fileExtension);
  };
  // An explicit index is used as it is, whether or not its file exists.
  if (iterationIndex != -1) return make(iterationIndex);
  // With "mySave.save" and "mySave_0002.save" on disk, 0 and 1 both try the plain name, 2 is
  // taken, and 3 is returned.
  for (int i = 0;; ++i) {
    FileConfiguration candidate = make(i);
    std::error_code ec;
    if (!fs::exists(candidate.GetFilePath(), ec)) return candidate;
  }
}

}  // namespace CorvalleTools::Core
