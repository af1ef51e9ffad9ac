/*
 * Checks that the player and user save records survive a trip through their files, and that bad or
 * odd file content ends in a usable record. The fixture wires both records into a SaveMaster. The
 * tests then write, save and load real files in a temporary directory and compare file text, field
 * values and captured log messages. Date parsing and the haptics toggle are covered because their
 * state is stored in the user record. A last test outside the fixture repeats the load and save
 * with the SaveMaster asset from the resources directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <regex>

#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "framework/GameOptionsService.h"
#include "framework/Haptics.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"
#include "framework/UserSave.h"

namespace {

using namespace CorvalleFramework;
using CorvalleTools::Core::FileConfiguration;
using Gravelmarch::Robots;
namespace fs = std::filesystem;

// Members are built in declaration order before the constructor body, so the temporary directory
// exists before the engine starts, and the engine is torn down before the directory. The three raw
// pointers are filled in the body, which needs the running engine to create assets.
class SaveRecordsTest : public ::testing::Test {
 protected:
  SaveRecordsTest() {
    master = engine::Asset::Create<SaveMaster>("SaveMaster");
    player = engine::Asset::Create<PlayerSave>("PlayerSave");
    user = engine::Asset::Create<UserSave>("UserSave");
    // These names must agree with PlayerFile() and UserFile() below, which add the "save"
    // extension. Two different names keep the records from overwriting each other.
    player->saveConfig.fileName = "PlayerData";
    user->saveConfig.fileName = "UserData";
    master->_playerSave = player;
    master->_userSave = user;
    // Initialize() runs after both records are assigned. The tests then call the static LoadAll()
    // without passing a master and expect these two records to change.
    master->Initialize();
  }
  std::string PlayerFile() const { return dir.File("PlayerData.save"); }
  std::string UserFile() const { return dir.File("UserData.save"); }

  TempDataDir dir;
  engine::Engine eng;
  SaveMaster* master;
  PlayerSave* player;
  UserSave* user;
};

// The exact text of a freshly reset player record. The adjacent literals join into one string and
// are compared as a whole, so a changed key order, number format or added field fails the test. A
// quest index of -1 and one robot of type 1 are the reset values.
constexpr const char* kResetPlayer =
    R"({"saveConfig":{"directoryMode":0,"directory":"","fileName":"PlayerData","fileExtension":"save"},)"
    R"("LevelToLoad":0,"PortalOpened":false,"Currency":{"Metal":0},)"
    R"("Inventory":{"Robots":[{"Robot":1,"Alive":true,"Index":0,"Position":{"x":0.0,"y":0.0,"z":0.0},)"
    R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0}}]},"Shop":{"NewRobotIndex":0,"UpgradesCount":0},)"
    R"("QuestLog":{"Index":-1,"Advancement":0,"IsOverriding":false}})";

// With no files in the new directory, LoadAll() must leave both records in their reset state.
// Saving them afterwards exposes the layout on disk.
TEST_F(SaveRecordsTest, FirstRunResetsBothRecordsAndTheFilesHoldTheLiteralStructure) {
  SaveMaster::LoadAll();
  EXPECT_EQ(user->SessionCount, 0);
  EXPECT_EQ(player->QuestLog.Index, -1);
  ASSERT_TRUE(player->Save());
  EXPECT_EQ(TempDataDir::Read(PlayerFile()), kResetPlayer);

  ASSERT_TRUE(user->Save());
  std::string text = TempDataDir::Read(UserFile());
  // The date differs from run to run, so the user file is matched by shape instead of by fixed
  // text. regex_match must cover the whole text, so an extra or missing field fails too.
  std::regex shape(
      R"(\{"saveConfig":\{"directoryMode":0,"directory":"","fileName":"UserData","fileExtension":"save"\},)"
      R"("SessionCount":0,"LastTimePlayed":\{"sDate":"\d\d/\d\d/\d{4} \d\d:\d\d:\d\d"\},)"
      R"("GameOptions":\{"IsSoundMuted":false,"IsMusicMuted":false,"HapticsEnabled":true\}\})");
  EXPECT_TRUE(std::regex_match(text, shape)) << text;

  // And back: the same text again after a load.
  PlayerSave* again = engine::Asset::Create<PlayerSave>("again");
  // The copied configuration points the second record at the same file, and it is itself part of
  // the saved text, so both are needed for the final comparison to hold.
  again->saveConfig = player->saveConfig;
  ASSERT_TRUE(again->Load());
  ASSERT_TRUE(again->Save());
  EXPECT_EQ(TempDataDir::Read(PlayerFile()), kResetPlayer);
}

// The reset between Save() and Load() wipes the values from memory, so the checks can pass only
// with data read back from the file. Reset leaves one robot and the file holds two, so a final
// size of 2 also shows that loading replaces the roster; appending would give 3.
TEST_F(SaveRecordsTest, RosterEntriesRoundTripWithPlacement) {
  player->ResetData();
  player->LevelToLoad = 4;
  player->Currency.Metal = 1234;
  // The coordinates are exactly representable as floats, so they can be compared for equality
  // after passing through text. The first quaternion argument is w, which is checked as 1 below.
  player->Inventory.Robots.push_back(std::make_shared<Gravelmarch::ItemRobot>(
      Robots::M03, false, 1, engine::Vector3(1.5f, -2.f, 0.25f), engine::Quaternion(1.f, 0.f, 0.f, 0.f)));
  ASSERT_TRUE(player->Save());
  player->ResetData();
  ASSERT_TRUE(player->Load());
  EXPECT_EQ(player->LevelToLoad, 4);
  EXPECT_EQ(player->AnalyticsLevel(), 5);
  EXPECT_EQ(player->Currency.Metal, 1234);
  ASSERT_EQ(player->Inventory.Robots.size(), 2u);
  const auto& m = *player->Inventory.Robots[1];
  EXPECT_EQ(m.Robot, Robots::M03);
  EXPECT_FALSE(m.Alive);
  EXPECT_EQ(m.Position, engine::Vector3(1.5f, -2.f, 0.25f));
  EXPECT_EQ(m.Rotation.w, 1.f);
  EXPECT_EQ(m.Level(), 3);
}

// Out-of-range values are corrected one by one and the load still succeeds: level -3 becomes 0 and
// quest index -7 becomes -1. Robot type 99 is dropped with a warning, while its neighbour of type
// 5 is kept as G02 and moves to the front. Fields absent from the file do not make the load fail.
TEST_F(SaveRecordsTest, ValuesReadFromAFileAreChecked) {
  TempDataDir::Write(PlayerFile(),
                     R"({"LevelToLoad":-3,"QuestLog":{"Index":-7},"Inventory":{"Robots":[)"
                     R"({"Robot":99,"Alive":true,"Index":0},{"Robot":5,"Alive":true,"Index":1}]}})");
  engine::LogCapture cap;
  EXPECT_TRUE(player->Load());
  EXPECT_EQ(player->LevelToLoad, 0);
  EXPECT_EQ(player->QuestLog.Index, -1);
  ASSERT_EQ(player->Inventory.Robots.size(), 1u);
  EXPECT_EQ(player->Inventory.Robots[0]->Robot, Robots::G02);
  EXPECT_TRUE(cap.Contains(engine::LogType::Warning, "Unknown robot type 99"));

  // An empty roster is replaced by the default single G01, so a loaded player has a robot even
  // when the file lists none.
  TempDataDir::Write(PlayerFile(), R"({"Inventory":{"Robots":[]}})");
  EXPECT_TRUE(player->Load());
  ASSERT_EQ(player->Inventory.Robots.size(), 1u);
  EXPECT_EQ(player->Inventory.Robots[0]->Robot, Robots::G01);
}

// Found by fuzzing: a level number of 2^31 - 1 loaded, and the analytics level (one more)
// overflowed. The last level number that has a next one is kept instead.
TEST_F(SaveRecordsTest, ALevelNumberWithoutANextOneReadsAsTheLastThatHasOne) {
  TempDataDir::Write(PlayerFile(), R"({"LevelToLoad":2147483647})");
  engine::LogCapture cap;
  EXPECT_TRUE(player->Load());
  // The limit is 2147483646, as the warning text shows. AnalyticsLevel() adds one and lands
  // exactly on the largest int.
  EXPECT_EQ(player->LevelToLoad, PlayerSave::kMaxLevelToLoad);
  EXPECT_EQ(player->AnalyticsLevel(), std::numeric_limits<int>::max());
  EXPECT_TRUE(cap.Contains(engine::LogType::Warning, "[Save] LevelToLoad 2147483647 read as 2147483646"));
}

// The saveConfig stored in a file is ignored on load while the other fields, here level 2, are
// taken. If it were applied, the next Save() would write to a place chosen by the file's content.
TEST_F(SaveRecordsTest, ALoadedFileNeverMovesTheSave) {
  TempDataDir::Write(PlayerFile(),
                     R"({"saveConfig":{"directoryMode":1,"directory":"/tmp","fileName":"../../evil","fileExtension":"x"},)"
                     R"("LevelToLoad":2})");
  EXPECT_TRUE(player->Load());
  EXPECT_EQ(player->LevelToLoad, 2);
  EXPECT_EQ(player->saveConfig.fileName, "PlayerData");
  EXPECT_EQ(player->saveConfig.directoryMode, FileConfiguration::DirectoryMode::RelativeToPersistentDataPath);
  ASSERT_TRUE(player->Save());
  // The file held another name until this save, so finding "PlayerData" proves that the record was
  // rewritten at its original path.
  EXPECT_NE(TempDataDir::Read(PlayerFile()).find(R"("fileName":"PlayerData")"), std::string::npos);
}

// The JSON breaks off in the middle of a value. Load() reports failure, copies the unreadable text
// unchanged to a ".corrupt" file and leaves the record reset. Level 7 stands before the break but
// must not leak through, so the level ends at 0.
TEST_F(SaveRecordsTest, CorruptPlayerFileIsKeptAsideAndTheGameStartsFresh) {
  TempDataDir::Write(PlayerFile(), R"({"LevelToLoad":7,"Currency":{"Metal":)");
  engine::LogCapture cap;
  EXPECT_FALSE(player->Load());
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Save] Error, fail to load file at " + PlayerFile()));
  EXPECT_EQ(TempDataDir::Read(PlayerFile() + ".corrupt"), R"({"LevelToLoad":7,"Currency":{"Metal":)");
  EXPECT_EQ(player->LevelToLoad, 0);
  EXPECT_EQ(player->Inventory.Robots.size(), 1u);
}

// The bool argument decides only whether the change is written; the counter in memory moves either
// way. The first call therefore creates no file, and the second writes both counters as 1.
TEST_F(SaveRecordsTest, ShopCountersWriteWhenAsked) {
  player->ResetData();
  player->Shop.IncrementNewRobotIndex(false);
  EXPECT_FALSE(fs::exists(PlayerFile()));
  player->Shop.IncrementUpgradesCount(true);
  ASSERT_TRUE(fs::exists(PlayerFile()));
  EXPECT_NE(TempDataDir::Read(PlayerFile()).find(R"("Shop":{"NewRobotIndex":1,"UpgradesCount":1})"),
            std::string::npos);
  player->Shop.Reset(true);
  EXPECT_NE(TempDataDir::Read(PlayerFile()).find(R"("Shop":{"NewRobotIndex":0,"UpgradesCount":0})"),
            std::string::npos);
}

// Robots are held by shared pointer, so each call has to build new objects. If two rosters shared
// one, a change to a robot in one would show up in the other. The default rotation is all zeros, w
// included, as in kResetPlayer.
TEST_F(SaveRecordsTest, DefaultRosterIsNewOnEveryRead) {
  auto a = Gravelmarch::DefaultInventoryRobots(), b = Gravelmarch::DefaultInventoryRobots();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NE(a[0].get(), b[0].get());
  EXPECT_EQ(a[0]->Robot, Robots::G01);
  EXPECT_TRUE(a[0]->Alive);
  EXPECT_EQ(a[0]->Rotation.w, 0.f);
}

// Haptics are on after a reset, so the first toggle returns false and the second true. The file is
// read after each one, which shows that every toggle saves without a separate Save() call.
TEST_F(SaveRecordsTest, ToggleHapticsTwiceLeavesItOnAndWritesTwice) {
  user->ResetData();
  EXPECT_FALSE(GameOptionsService::ToggleHaptics());
  EXPECT_FALSE(Haptics::UseHaptics());
  std::string first = TempDataDir::Read(UserFile());
  EXPECT_NE(first.find(R"("HapticsEnabled":false)"), std::string::npos);
  EXPECT_TRUE(GameOptionsService::ToggleHaptics());
  EXPECT_TRUE(Haptics::UseHaptics());
  EXPECT_NE(TempDataDir::Read(UserFile()).find(R"("HapticsEnabled":true)"), std::string::npos);
}

TEST_F(SaveRecordsTest, DatesUseOneInvariantForm) {
  SerializedDate d;
  DateTime parsed;
  ASSERT_TRUE(SerializedDate::TryParse("03/07/2024 14:05:09", parsed));
  d.Set(parsed);
  EXPECT_EQ(d.sDate, "03/07/2024 14:05:09");
  // Each entry breaks the form differently: empty, another layout, impossible numbers, trailing
  // text. Setting sDate directly gets them past Set(), so Get() is what has to report them.
  for (const char* bad : {"", "2024-03-07", "13/45/2024 10:00:00", "03/07/2024 14:05:09 extra"}) {
    SerializedDate b;
    b.sDate = bad;
    // A new capture on each pass keeps a message from an earlier entry from satisfying the check.
    engine::LogCapture cap;
    b.Get();
    EXPECT_TRUE(cap.Contains(engine::LogType::Error, std::string("cant parse ") + bad)) << bad;
  }
}

// The clock holds about three centuries around 1970; dates beyond it are refused, not
// overflowed into some other date.
TEST_F(SaveRecordsTest, DatesBeyondTheClockRangeAreRefused) {
  const std::pair<const char*, bool> cases[] = {
      {"01/01/2200 00:00:00", true},  {"01/01/1700 00:00:00", true}, {"12/31/9999 23:59:59", false},
      {"01/01/1000 00:00:00", false}, {"01/01/2263 00:00:00", false},
  };
  for (auto [text, fits] : cases) {
    DateTime parsed;
    EXPECT_EQ(SerializedDate::TryParse(text, parsed), fits) << text;
    // Refused texts stop here, because there is no parsed date to format. The accepted ones must
    // come back as the same text.
    if (!fits) continue;
    SerializedDate d;
    d.Set(parsed);
    EXPECT_EQ(d.sDate, text);
  }
}

}  // namespace

namespace {

// Uses the real asset instead of records made in code, so it catches wrong references or file
// names in the asset itself. If both records named the same file, one of the two existence checks
// would fail.
TEST(SaveMasterAssetTest, TheResourcesFileNamesTwoDistinctSaveFiles) {
  TempDataDir dir;
  engine::EngineConfig config;
  // The assets root has to be set before the engine is constructed from this configuration, since
  // Resources::Load follows right after.
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  auto* master = engine::Resources::Load<CorvalleFramework::SaveMaster>("SaveMaster");
  ASSERT_NE(master, nullptr);
  master->Initialize();
  ASSERT_NE(CorvalleFramework::SaveMaster::PlayerSave(), nullptr);
  ASSERT_NE(CorvalleFramework::SaveMaster::UserSave(), nullptr);
  CorvalleFramework::SaveMaster::LoadAll();
  EXPECT_TRUE(CorvalleFramework::SaveMaster::PlayerSave()->Save());
  EXPECT_TRUE(CorvalleFramework::SaveMaster::UserSave()->Save());
  EXPECT_TRUE(std::filesystem::exists(dir.File("PlayerData.save")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("UserData.save")));
}

}  // namespace
