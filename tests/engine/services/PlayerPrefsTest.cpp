/*
 * Exercises the static preference store through its whole life: values are set in memory, written
 * to prefs.json by Save, Quit, a folder change or engine teardown, and read back by a later
 * engine. The tests run in a temporary data folder, so the file can be planted before the first
 * access or parsed after a save. Damaged or unreadable files must be kept under another name,
 * while single bad entries are dropped with a warning. Inner scopes matter throughout, because
 * leaving one destroys an engine and so triggers a write.
 */
#include "engine/services/PlayerPrefs.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/TempDataDir.h"

namespace {

using engine::PlayerPrefs;
using services_test::FileNames;
using services_test::ReadFile;
using services_test::TempDataDir;
using services_test::WriteFile;

using Value = std::variant<std::string, int, float>;
struct Entry {
  std::string key;
  Value value;
};

// Values at the edges of what JSON text can carry: an empty string, quotes, backslashes, a line
// break and a two-byte UTF-8 letter, both ends of int, and floats near the smallest normal and
// largest finite sizes. WholeFloat is there because 3 written without a fraction would come back
// as an int.
const std::vector<Entry> kEntries = {
    {"AppVersion", std::string("1.2")},
    {"Empty", std::string("")},
    {"Text/with \"quotes\" and \\ slashes", std::string("line\nbreak \xC3\xA9")},
    {"Zero", 0},
    {"IntMin", INT_MIN},
    {"IntMax", INT_MAX},
    {"Tenth", 0.1f},
    {"WholeFloat", 3.f},
    {"Tiny", -1.17549435e-38f},
    {"Huge", 3.40282347e+38f},
};

// A variant holds one alternative at a time, so just one of the three pointers is non-null and one
// setter runs.
void Set(const Entry& e) {
  if (auto* s = std::get_if<std::string>(&e.value)) PlayerPrefs::SetString(e.key, *s);
  if (auto* i = std::get_if<int>(&e.value)) PlayerPrefs::SetInt(e.key, *i);
  if (auto* f = std::get_if<float>(&e.value)) PlayerPrefs::SetFloat(e.key, *f);
}

// Each value reads back exactly through its own getter and as the default through the others.
void ExpectStored(const Entry& e) {
  // Names the key in a failure message, since the same checks run for each entry. The defaults
  // "dflt", -7 and -7.5 equal no stored value, so a default can't pass for a stored one.
  SCOPED_TRACE(e.key);
  EXPECT_TRUE(PlayerPrefs::HasKey(e.key));
  if (auto* s = std::get_if<std::string>(&e.value)) {
    EXPECT_EQ(PlayerPrefs::GetString(e.key, "dflt"), *s);
    EXPECT_EQ(PlayerPrefs::GetInt(e.key, -7), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat(e.key, -7.5f), -7.5f);
  }
  if (auto* i = std::get_if<int>(&e.value)) {
    EXPECT_EQ(PlayerPrefs::GetInt(e.key, -7), *i);
    EXPECT_EQ(PlayerPrefs::GetString(e.key, "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetFloat(e.key, -7.5f), -7.5f);
  }
  if (auto* f = std::get_if<float>(&e.value)) {
    EXPECT_EQ(PlayerPrefs::GetFloat(e.key, -7.5f), *f);
    EXPECT_EQ(PlayerPrefs::GetInt(e.key, -7), -7);
    EXPECT_EQ(PlayerPrefs::GetString(e.key, "dflt"), "dflt");
  }
}

TEST(PlayerPrefsTest, TypedValuesSurviveTeardownAndReload) {
  TempDataDir dir;
  {
    engine::Engine eng;
    for (auto& e : kEntries) Set(e);
    for (auto& e : kEntries) ExpectStored(e);
    // No Save: tearing the engine down writes the file.
  }
  // Checked before the second engine exists, so the file can only come from the first one's
  // teardown.
  ASSERT_TRUE(std::filesystem::exists(dir.path() / "prefs.json"));
  engine::Engine eng;
  for (auto& e : kEntries) ExpectStored(e);
  EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("Missing", 2.5f), 2.5f);
}

TEST(PlayerPrefsTest, FloatsAreWrittenInShortestForm) {
  TempDataDir dir;
  engine::Engine eng;
  PlayerPrefs::SetFloat("Tenth", 0.1f);
  PlayerPrefs::SetFloat("Whole", 3.f);
  PlayerPrefs::Save();
  auto file = nlohmann::json::parse(ReadFile(dir.path() / "prefs.json"));
  // Widening 0.1f to double and printing that would give 0.10000000149011612, so the writer has to
  // pick the shortest digits that still name the same float.
  EXPECT_EQ(file["Tenth"].dump(), "0.1");
  EXPECT_EQ(file["Whole"].dump(), "3.0");  // still a float when read back
}

TEST(PlayerPrefsTest, SetReplacesTheTypeAndDeletesPersist) {
  TempDataDir dir;
  {
    engine::Engine eng;
    PlayerPrefs::SetInt("Key", 4);
    // The same key changes type here: after the reload the int getter must give its default, not
    // the old 4.
    PlayerPrefs::SetString("Key", "four");
    PlayerPrefs::SetInt("Gone", 1);
    PlayerPrefs::SetInt("Kept", 2);
    PlayerPrefs::DeleteKey("Gone");
    // Deleting a key that was never set must do no harm to the others.
    PlayerPrefs::DeleteKey("NeverThere");
  }
  {
    engine::Engine eng;
    EXPECT_EQ(PlayerPrefs::GetInt("Key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Key"), "four");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("Kept"), 2);
    // The deletion is saved by the teardown that follows. The file then holds an empty object; it
    // is not removed.
    PlayerPrefs::DeleteAll();
  }
  engine::Engine eng;
  EXPECT_FALSE(PlayerPrefs::HasKey("Key"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Kept"));
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path() / "prefs.json")), nlohmann::json::object());
}

TEST(PlayerPrefsTest, SaveLeavesOnlyTheFile) {
  TempDataDir dir;
  engine::Engine eng;
  PlayerPrefs::SetString("A", "1");
  PlayerPrefs::Save();
  PlayerPrefs::SetString("A", "2");
  PlayerPrefs::Save();
  // Two saves in a row must leave no temporary beside the file.
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path() / "prefs.json")), nlohmann::json({{"A", "2"}}));
  EXPECT_EQ(PlayerPrefs::filePath(), (dir.path() / "prefs.json").string());
}

TEST(PlayerPrefsTest, ATemporaryLeftByAKilledWriteIsRemovedAtTheNextStart) {
  TempDataDir dir;
  WriteFile(dir.path() / "prefs.json", R"({"A": "1"})");
  // A write cut off halfway leaves the real file whole and the temporary broken, so the store must
  // read the former and delete the latter.
  WriteFile(dir.path() / "prefs.json.tmp", R"({"A": )");
  engine::Engine eng;
  EXPECT_EQ(PlayerPrefs::GetString("A"), "1");
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(PlayerPrefsTest, CorruptFileIsMovedAsideAndPrefsStartEmpty) {
  // In order: a cut-off object, an array, an empty file, a bare string, and bytes that are not
  // UTF-8. The second and fourth are valid JSON, so parsing alone is not enough: the top level has
  // to be an object.
  const std::vector<std::string> corrupt = {"{\"A\": 1", "[1, 2]", "", "\"text\"", "\xff\xfe{}"};
  for (const auto& text : corrupt) {
    SCOPED_TRACE(text);
    TempDataDir dir;
    WriteFile(dir.path() / "prefs.json", text);
    engine::Engine eng;
    // The capture starts after the engine and still counts the error, which shows that the file is
    // loaded at the first preference access and not when the engine is built.
    engine::LogCapture cap;
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(cap.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(cap.Contains(engine::LogType::Error, "prefs.json.corrupt"));
    // The bytes are moved aside unchanged, so a damaged file can still be examined or repaired by
    // hand.
    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt"), text);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json"));

    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path() / "prefs.json")), nlohmann::json({{"A", 1}}));
    // Saving new preferences must leave the copy set aside as it was.
    EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt"), text);
  }
}

// Root reads any file: an ordinary user's identity for the length of a scope, so a file of
// mode 000 is unreadable to the game as it is to a player.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() {
    // Changes the effective user only, which lets the destructor return to root. For a user who is
    // not root nothing happens and switched_ stays false.
    if (::geteuid() == 0) switched_ = ::seteuid(65534) == 0;
  }
  ~AsOrdinaryUser() {
    if (switched_) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  // A copy would switch back to root when it ended, while the first scope was still running.
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  bool switched_ = false;
};

TEST(PlayerPrefsTest, AnUnreadableFileIsKeptAsideBeforeANewOneIsWritten) {
  namespace fs = std::filesystem;
  TempDataDir dir;
  WriteFile(dir.path() / "prefs.json", R"({"A": 5})");
  fs::permissions(dir.path() / "prefs.json", fs::perms::none);
  fs::permissions(dir.path(), fs::perms::all);  // the ordinary user may still write the folder
  {
    // Declared before the engine and so destroyed after it: the engine's teardown also runs as the
    // ordinary user.
    AsOrdinaryUser user;
    // Ends the test if the mode does not keep this user out, since the checks below would then say
    // nothing about unreadable files.
    ASSERT_FALSE(std::ifstream(dir.path() / "prefs.json").is_open()) << "the file reads: nothing to test";
    engine::Engine eng;
    engine::LogCapture cap;
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(cap.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(cap.Contains(engine::LogType::Error, "prefs.json.corrupt"));
    PlayerPrefs::SetInt("B", 1);
    PlayerPrefs::Save();
  }
  // The file set aside kept its mode of no permissions, so reading is allowed again before its
  // contents are compared.
  fs::permissions(dir.path() / "prefs.json.corrupt", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(dir.path() / "prefs.json.corrupt"), R"({"A": 5})");
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path() / "prefs.json")), nlohmann::json({{"B", 1}}));
}

TEST(PlayerPrefsTest, EntriesOfOtherTypesAreDroppedWithAWarning) {
  TempDataDir dir;
  // TooBig is 2 to the 32nd, past INT_MAX, so it has to be dropped and not cut down to 0. Bool,
  // Null and List have no matching getter. These four make up the four warnings below, and their
  // neighbours must still load.
  WriteFile(dir.path() / "prefs.json",
            R"({"Int": 7, "Bool": true, "Text": "x", "TooBig": 4294967296, "Null": null, "List": [1], "F": 1.5})");
  engine::Engine eng;
  engine::LogCapture cap;
  EXPECT_EQ(PlayerPrefs::GetInt("Int"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("Text"), "x");
  EXPECT_EQ(PlayerPrefs::GetFloat("F"), 1.5f);
  for (const char* key : {"Bool", "TooBig", "Null", "List"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(cap.Count(engine::LogType::Warning), 4);
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0);
}

TEST(PlayerPrefsTest, StoredFloatsBeyondTheFloatRangeAreDropped) {
  TempDataDir dir;
  // As doubles, Max and Edge lie slightly above FLT_MAX, about 3.40282347e38, yet they round down
  // to it because they are below the midpoint to the next step, about 3.40282357e38. A plain
  // comparison with FLT_MAX would drop them. Big and NegBig are far outside and go.
  WriteFile(dir.path() / "prefs.json", R"({"Max": 3.4028235e38, "NegMax": -3.4028235e38, "Big": 1e300,
                                          "NegBig": -1e39, "Edge": 3.40282356e38, "Tiny": 1e-300})");
  engine::Engine eng;
  engine::LogCapture cap;
  EXPECT_EQ(PlayerPrefs::GetFloat("Max"), FLT_MAX);
  EXPECT_EQ(PlayerPrefs::GetFloat("NegMax"), -FLT_MAX);
  EXPECT_EQ(PlayerPrefs::GetFloat("Edge"), FLT_MAX) << "rounds to the largest float";
  EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 0.f);
  for (const char* key : {"Big", "NegBig"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetFloat(key, 4.f), 4.f) << key;
  }
  // Only Big and NegBig warn: Tiny underflows to 0 and is not treated as out of range.
  EXPECT_EQ(cap.Count(engine::LogType::Warning), 2);
}

TEST(PlayerPrefsTest, NonFiniteFloatsAreRefused) {
  TempDataDir dir;
  engine::Engine eng;
  engine::LogCapture cap;
  PlayerPrefs::SetFloat("F", 2.f);
  // JSON has no form for NaN or infinity. Each of the three calls warns once and leaves the
  // earlier 2 in place.
  for (float bad : {NAN, INFINITY, -INFINITY}) PlayerPrefs::SetFloat("F", bad);
  EXPECT_EQ(PlayerPrefs::GetFloat("F"), 2.f);
  EXPECT_EQ(cap.Count(engine::LogType::Warning), 3);
}

TEST(PlayerPrefsTest, ChangingTheDataFolderSavesAndSwitchesFiles) {
  TempDataDir a;
  services_test::TempFolder b;
  engine::Engine eng;
  PlayerPrefs::SetInt("InA", 1);
  {
    services_test::ScopedEnv toB("GRAVELMARCH_DATA_DIR", b.path().string());
    // This access is where the changed folder is noticed: a's pending value is saved first, then
    // b's file, still absent, gives an empty store.
    EXPECT_FALSE(PlayerPrefs::HasKey("InA"));
    // The unsaved change was written to a's file when the folder moved.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(a.path() / "prefs.json")), nlohmann::json({{"InA", 1}}));
    PlayerPrefs::SetInt("InB", 2);
  }
  // The variable points at a again, so this access saves InB into b's file and loads InA back from
  // a's.
  EXPECT_EQ(PlayerPrefs::GetInt("InA"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("InB"));
  EXPECT_EQ(nlohmann::json::parse(ReadFile(b.path() / "prefs.json")), nlohmann::json({{"InB", 2}}));
}

TEST(PlayerPrefsTest, ApplicationQuitWritesThePreferences) {
  TempDataDir dir;
  engine::Engine eng;
  PlayerPrefs::SetString("AppVersion", "1.0.0");
  engine::Application::Quit();
  EXPECT_TRUE(eng.quitRequested());
  // Read while the engine is still alive, so the write comes from Quit and not from teardown.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(dir.path() / "prefs.json")), nlohmann::json({{"AppVersion", "1.0.0"}}));
}

}  // namespace
