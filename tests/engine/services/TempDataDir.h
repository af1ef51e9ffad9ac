/*
 * Helpers that give a test its own data folder and undo it at scope end. TempDataDir joins a
 * TempFolder with a ScopedEnv that points the app at it, and the free functions plant and inspect
 * files there. The environment belongs to the whole process, so overlapping scopes must end in the
 * reverse order of their start.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>
#include <algorithm>

namespace services_test {

// Sets (or, with nullopt, unsets) an environment variable for the length of a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, as the pointer from getenv may not outlive the setenv below. An empty old_
    // means the variable was unset, which differs from set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A fresh folder under the system's temp folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X's in place, so it needs this writable string; path_ is set only once
    // the folder exists.
    std::string pattern = (std::filesystem::temp_directory_path() / "gm-services-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A temp folder that is the app's data folder while it lives.
class TempDataDir {
 public:
  TempDataDir() : env_("GRAVELMARCH_DATA_DIR", folder_.path().string()) {}
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  // Must stay before env_: it is built first because env_ reads its path, and it is removed last,
  // after the variable is restored.
  TempFolder folder_;
  ScopedEnv env_;
};

// A file that can't be opened reads as an empty string, so check existence separately where that
// matters.
inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting lets tests compare against a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace services_test
