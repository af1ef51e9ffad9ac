#include "engine/services/PlayerPrefs.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/services/Application.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/ResetAtTeardown.h"

namespace engine {

namespace fs = std::filesystem;
using PrefsJson = nlohmann::json;  // sorted keys: the file reads the same after every save

namespace {

constexpr const char* kFileName = "prefs.json";

bool FitsInt(const PrefsJson& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    return i >= INT_MIN && i <= INT_MAX;
  }
  return false;
}

// A float entry must round to a finite float, as SetFloat only stores those. The bound is
// the first double that rounds to infinity.
bool FitsFloat(const PrefsJson& v) {
  if (!v.is_number_float()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && std::fabs(d) < 0x1.ffffffp+127;
}

bool IsStorable(const PrefsJson& v) { return v.is_string() || FitsFloat(v) || FitsInt(v); }

struct Store {
  bool loaded = false;
  bool dirty = false;
  fs::path folder;
  PrefsJson values = PrefsJson::object();

  fs::path file() const { return folder / kFileName; }

  bool Write(std::string* error) {
    if (!WriteFileAtomically(file(), values.dump(2) + "\n", error)) return false;
    dirty = false;
    return true;
  }

  void WriteOrLog() {
    std::string error;
    if (!Write(&error)) Debug::LogError("Cannot save the player preferences: " + error);
  }

  // A host that never tears its engine down still keeps its last changes. The log hub may
  // already be gone at this point, so failures stay silent.
  ~Store() {
    if (loaded && dirty) Write(nullptr);
  }

  void MoveAside(const std::string& why) {
    fs::path aside = file();
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(file(), aside, ec);
    if (ec)
      Debug::LogError("The player preferences file " + file().string() + " is unreadable (" + why +
                      ") and could not be moved aside: " + ec.message());
    else
      Debug::LogError("The player preferences file " + file().string() + " is unreadable (" + why +
                      "); moved it to " + aside.string() + " and started empty");
  }

  void Load(fs::path from) {
    folder = std::move(from);
    values = PrefsJson::object();
    dirty = false;
    loaded = true;

    RemoveInterruptedWrite(file());
    std::error_code ec;
    if (!fs::exists(file(), ec)) return;
    std::ifstream in(file(), std::ios::binary);
    // A file that is there but cannot be read would be lost to the next write: it goes aside.
    if (!in.is_open()) return MoveAside("cannot be opened for reading");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return MoveAside("cannot be read");
    PrefsJson parsed = PrefsJson::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) return MoveAside("not valid JSON");
    if (!parsed.is_object()) return MoveAside("not a JSON object");
    for (auto& [key, value] : parsed.items()) {
      if (IsStorable(value))
        values[key] = value;
      else
        Debug::LogWarning("Dropped the player preference \"" + key + "\": not a string, int or float");
    }
  }
};

Store& store() {
  static Store s;
  return s;
}

void Unload() {
  Store& s = store();
  if (s.loaded && s.dirty) s.WriteOrLog();
  s.loaded = false;
  s.dirty = false;
  s.values = PrefsJson::object();
}

ResetAtTeardown& teardownHook() {
  static ResetAtTeardown hook(&Unload);
  return hook;
}

// The store for the current data folder, loaded when first needed or when the folder moved.
Store& Current() {
  Store& s = store();
  fs::path folder = Application::persistentDataPath();
  if (!s.loaded || s.folder != folder) {
    if (s.loaded && s.dirty) s.WriteOrLog();  // changes belong to the folder they were made in
    s.Load(std::move(folder));
  }
  teardownHook().Arm();
  return s;
}

const PrefsJson* Find(std::string_view key) {
  Store& s = Current();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : &*it;
}

void Put(std::string_view key, PrefsJson value) {
  Store& s = Current();
  s.values[std::string(key)] = std::move(value);
  s.dirty = true;
}

}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const PrefsJson* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const PrefsJson* v = Find(key);
  return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const PrefsJson* v = Find(key);
  return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning("Player preference \"" + std::string(key) + "\" not set: the float is not finite");
    return;
  }
  // Through the shortest text of the float, so 0.1f is written as 0.1 and reads back exact.
  std::string text = ToText(value);
  double d = value;
  std::from_chars(text.data(), text.data() + text.size(), d);
  Put(key, PrefsJson(d));
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store& s = Current();
  if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Store& s = Current();
  if (!s.values.empty()) s.dirty = true;
  s.values = PrefsJson::object();
}

void PlayerPrefs::Save() {
  Store& s = Current();
  if (s.dirty) s.WriteOrLog();
}

std::string PlayerPrefs::filePath() { return (fs::path(Application::persistentDataPath()) / kFileName).string(); }

}  // namespace engine
