/*
 * Makes a uniquely named folder and points GRAVELMARCH_DATA_DIR at it for as long as the object
 * lives. The variable is shared by the whole process, so keep one of these alive at a time and
 * create it before the code that reads the variable.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A fresh persistent data folder for one test, removed afterwards.
class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gm-data-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
    path_ = mkdtemp(pattern.data());
    setenv("GRAVELMARCH_DATA_DIR", path_.c_str(), 1);
  }
  ~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    unsetenv("GRAVELMARCH_DATA_DIR");
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

  static std::string Read(const std::string& file) {
    // A file that can not be opened reads as an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Write(const std::string& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }

 private:
  std::string path_;
};
