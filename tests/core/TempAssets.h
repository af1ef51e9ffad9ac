#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A throw-away assets folder for one test: files written on demand, removed at the end.
class TempAssets {
 public:
  TempAssets() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("gm-core-tests-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root_);
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // `path` without ".json", relative to the assets root.
  void Write(const std::string& path, const std::string& json) const {
    auto file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};
