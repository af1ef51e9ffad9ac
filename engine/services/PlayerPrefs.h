#pragma once
#include <string>
#include <string_view>

namespace engine {

// Small typed values by key, kept in "prefs.json" in the persistent data folder.
// Loaded on first use (and again when the data folder changes); written on Save(), on
// Application::Quit() and when the engine is torn down. A getter returns its default when
// the key is missing or holds a value of another type.
class PlayerPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);

  // A set replaces whatever the key held, whatever its type.
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  // Non-finite values cannot be written to the file and are refused with a warning.
  static void SetFloat(std::string_view key, float value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file when anything changed since it was read or last written.
  static void Save();

  // The file the values live in now.
  static std::string filePath();
};

}  // namespace engine
