#pragma once
// What the harnesses share: a scratch folder of their own (the data folder lives in it),
// quiet logs, byte files, an assets root holding the shipped data plus the input, and a
// check that stops the run with a message when a loader breaks its promise.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fuzz {

namespace fs = std::filesystem;

inline const fs::path& Scratch() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "gm-fuzz-XXXXXX").string();
    fs::path made = mkdtemp(pattern.data());
    setenv("GRAVELMARCH_QUIET_LOG", "1", 1);
    setenv("GRAVELMARCH_DATA_DIR", (made / "data").c_str(), 1);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Scratch(), ec);
    });
    return made;
  }();
  return dir;
}

// The persistent data folder of the run.
inline fs::path DataDir() { return Scratch() / "data"; }

// Empties the data folder, so no input sees what the one before left.
inline void ResetDataDir() {
  std::error_code ec;
  fs::remove_all(DataDir(), ec);
  fs::create_directories(DataDir(), ec);
}

inline void WriteBytes(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A loader broke its promise: say which and stop, so libFuzzer keeps the input.
inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// An assets root with every shipped folder linked in and a folder "Fuzz" for the input,
// so references from the input to shipped assets resolve as in the game.
inline std::string AssetsRoot() {
  static const std::string root = [] {
    const fs::path dir = Scratch() / "assets";
    fs::create_directories(dir / "Fuzz");
    for (const auto& entry : fs::directory_iterator(GRAVELMARCH_ASSETS_DIR))
      fs::create_symlink(entry.path(), dir / entry.path().filename());
    return dir.string();
  }();
  return root;
}

// Where the input goes inside AssetsRoot(), as an asset path and as a file.
inline constexpr const char* kInputAsset = "Fuzz/Input";
inline fs::path InputAssetFile() { return fs::path(AssetsRoot()) / "Fuzz" / "Input.json"; }

}  // namespace fuzz
