// The player preferences file: read at first use, written back, read again.
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

#include "JsonMutator.h"
#include "FuzzFixture.h"
#include "engine/runtime/Engine.h"
#include "engine/services/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

struct Kept {
  bool has;
  std::string s;
  int i;
  float f;
  bool operator==(const Kept& o) const {
    // Compares the float's bits, so a NaN that reads back unchanged counts as equal, which ==
    // would deny; 0.0 and -0.0 count as different.
    return has == o.has && s == o.s && i == o.i && std::memcmp(&f, &o.f, sizeof f) == 0;
  }
};

Kept Read(const std::string& key) {
  // Each key is read as all three types, whatever it holds. An absent key gives false, "-", -7 and
  // -7.5.
  return {PlayerPrefs::HasKey(key), PlayerPrefs::GetString(key, "-"), PlayerPrefs::GetInt(key, -7),
          PlayerPrefs::GetFloat(key, -7.5f)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Also removes an earlier input's prefs.json.corrupt, so finding one below means this input was
  // moved aside.
  fuzz::ResetDataDir();
  const fuzz::fs::path file = fuzz::DataDir() / "prefs.json";
  const fuzz::fs::path aside = fuzz::DataDir() / "prefs.json.corrupt";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::WriteBytes(file, data, size);

  // The keys the file names, as the game would ask for them.
  std::vector<std::string> keys;
  // Parsing without exceptions: broken JSON gives a discarded value, which is no object, so keys
  // stays empty and the marker still gets tested.
  const nlohmann::json plain = nlohmann::json::parse(bytes, nullptr, false);
  if (plain.is_object())
    for (auto& item : plain.items()) keys.push_back(item.key());

  std::map<std::string, Kept> first;
  {
    engine::Engine eng;  // its teardown writes and forgets the preferences
    for (const auto& k : keys) first[k] = Read(k);
    PlayerPrefs::SetInt("fuzz.marker", 7);
    PlayerPrefs::Save();
  }
  const bool movedAside = fuzz::fs::exists(aside);
  if (movedAside) fuzz::Check(fuzz::ReadBytes(aside) == bytes, "an unreadable preferences file is kept byte for byte");
  {
    engine::Engine eng;
    fuzz::Check(PlayerPrefs::GetInt("fuzz.marker") == 7, "a saved preference reads back");
    // The input may name fuzz.marker itself; its first reading predates the 7 stored over it, so
    // it is left out.
    for (const auto& [k, v] : first)
      if (k != "fuzz.marker") fuzz::Check(Read(k) == v, "every kept preference reads back the same after a save");
  }
  // Had the second engine moved the rewritten file aside as well, these bytes would no longer be
  // the input's.
  if (movedAside) fuzz::Check(fuzz::ReadBytes(aside) == bytes, "the written preferences file reads without a complaint");
  return 0;
}
