/*
 * Checks how a SaveData record is written to a file, read back and recovered when either goes
 * wrong. Save writes the registered fields as JSON to the path built by FileConfiguration, using a
 * temporary file that is then renamed into place. Load fills the record from that path, or resets
 * it when the file is missing or unreadable. Two tests cut a write short, by a file-size limit and
 * by a killed child process, to show that the last complete file survives.
 */
#include "core/SaveData.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/SaveManager.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::Core::FileConfiguration;
using CorvalleTools::Core::SaveData;
using CorvalleTools::Core::SerializationManager;
using Mode = SerializationManager::ExistingFileResolveMode;
namespace fs = std::filesystem;

struct Stage {
  GM_RECORD(Stage, engine::NoBase)
 public:
  bool done = false;
  float duration = 0.f;
};
GM_REGISTER(Stage, "Tests.SaveStage") {
  t.Field("done", &Stage::done);
  t.Field("duration", &Stage::duration);
}

// ResetData sets other values than the initialisers (score 0 against 7, "Default" against "Ana"),
// so a test can tell a reset record from an untouched one. resets is not registered, so it is
// neither saved nor loaded and counts the calls to ResetData on this object alone.
class SampleSave : public SaveData<SampleSave> {
  GM_OBJECT(SampleSave, SaveData<SampleSave>)
 public:
  enum class Kind { None = 0, Gold = 2 };
  int score = 7;
  std::string player = "Ana";
  Kind kind = Kind::Gold;
  std::vector<Stage> stages{Stage{}};
  int resets = 0;
  void ResetData() override {
    ++resets;
    score = 0;
    player = "Default";
    stages = {Stage{}};
  }
};
GM_REGISTER(SampleSave, "Tests.SampleSave") {
  t.Field("score", &SampleSave::score);
  t.Field("player", &SampleSave::player);
  t.Field("kind", &SampleSave::kind);
  t.Field("stages", &SampleSave::stages);
}

// Order matters: dir comes first, so the temporary folder is set up before the engine and the
// record, and path is built from it.
class SaveDataTest : public ::testing::Test {
 protected:
  TempDataDir dir;
  engine::Engine eng;
  SampleSave* save = SampleSave::Create("sample");
  std::string path = dir.File("sample.save");
};

TEST_F(SaveDataTest, DefaultConfigurationLivesInTheDataFolder) {
  EXPECT_EQ(FileConfiguration().GetFilePath(), dir.File("mySave.save"));
  FileConfiguration sub(FileConfiguration::DirectoryMode::RelativeToPersistentDataPath, "slots", "a", "txt");
  EXPECT_EQ(sub.GetFilePath(), dir.File("slots/a.txt"));
  // A single path argument is taken apart into folder, name and extension and switches the mode to
  // FullPath.
  FileConfiguration full("/var/tmp/x/game.save");
  EXPECT_EQ(full.directoryMode, FileConfiguration::DirectoryMode::FullPath);
  EXPECT_EQ(full.directory, "/var/tmp/x");
  EXPECT_EQ(full.fileName, "game");
  EXPECT_EQ(full.fileExtension, "save");
  EXPECT_EQ(full.GetFilePath(), "/var/tmp/x/game.save");
}

TEST_F(SaveDataTest, SaveWritesCompactFieldsInDeclarationOrder) {
  save->stages[0].duration = 2.5f;
  ASSERT_TRUE(save->Save());
  EXPECT_EQ(TempDataDir::Read(path),
            R"({"score":7,"player":"Ana","kind":2,"stages":[{"done":false,"duration":2.5}]})");
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SaveDataTest, RoundTripRestoresEveryField) {
  save->score = 42;
  save->player = "Zoé \"Z\"";
  // Quotes, a non-ASCII letter and two floats that are compared exactly below, so the text must
  // carry enough digits to give back the same value.
  save->stages = {Stage{true, 0.1f}, Stage{false, 1e-7f}};
  ASSERT_TRUE(save->Save());
  SampleSave* other = SampleSave::Create("sample");
  ASSERT_TRUE(other->Load());
  EXPECT_EQ(other->score, 42);
  EXPECT_EQ(other->player, "Zoé \"Z\"");
  ASSERT_EQ(other->stages.size(), 2u);
  EXPECT_EQ(other->stages[0].duration, 0.1f);
  EXPECT_EQ(other->stages[1].duration, 1e-7f);
  EXPECT_EQ(other->resets, 0);
}

TEST_F(SaveDataTest, MissingFileResetsWithoutMessage) {
  engine::LogCapture cap;
  EXPECT_FALSE(save->Load());
  EXPECT_EQ(save->resets, 1);
  EXPECT_EQ(save->player, "Default");
  EXPECT_TRUE(cap.Messages().empty());
}

TEST_F(SaveDataTest, MissingMembersKeepTheirValues) {
  TempDataDir::Write(path, R"({"score":3,"unknownMember":1})");
  save->player = "Kept";
  // A member without an entry keeps its value, an unknown entry is ignored, and neither makes Load
  // fail.
  EXPECT_TRUE(save->Load());
  EXPECT_EQ(save->score, 3);
  EXPECT_EQ(save->player, "Kept");
  EXPECT_EQ(save->resets, 0);
}

TEST_F(SaveDataTest, UnreadableFileIsMovedAsideAndRecordReset) {
  // Broken syntax, an empty file, a wrong type at the top level and inside a list element, and an
  // array where an object belongs.
  const char* bad[] = {"{not json", "", R"({"score":"many"})", R"({"stages":[{"done":3}]})", "[1,2]"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    TempDataDir::Write(path, text);
    // Clears the copy from the previous round, so the check below sees the one made by this Load.
    fs::remove(path + ".corrupt");
    save->resets = 0;
    engine::LogCapture cap;
    EXPECT_FALSE(save->Load());
    EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Save] Error, fail to load file at " + path));
    EXPECT_EQ(save->resets, 1);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(TempDataDir::Read(path + ".corrupt"), text);
  }
}

TEST_F(SaveDataTest, FailedReadChangesNothingBeforeTheReset) {
  // score is valid and comes before the bad player, so a reader that assigned fields as it went
  // would leave 99. OverwriteFromJson is called directly because Load would then reset the record
  // and hide that.
  TempDataDir::Write(path, R"({"score":99,"player":5})");
  auto direct = SampleSave::Create("direct");
  direct->score = 1;
  EXPECT_FALSE(SerializationManager::OverwriteFromJson(*direct, path));
  EXPECT_EQ(direct->score, 1);
}

TEST_F(SaveDataTest, UnsafeFileNamesAreRefused) {
  // Refused are a slash in either part, a backslash in the name, and either part being exactly
  // "..". Both Save and Load refuse, so each round logs two errors.
  struct Case {
    const char* name;
    const char* ext;
  } cases[] = {{"../escape", "save"}, {"a/b", "save"}, {"a\\b", "save"}, {"ok", "s/x"}, {"ok", ".."}, {"..", "save"}};
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.name) + "." + c.ext);
    save->saveFileConfig().fileName = c.name;
    save->saveFileConfig().fileExtension = c.ext;
    engine::LogCapture cap;
    EXPECT_FALSE(save->Save());
    EXPECT_FALSE(save->Load());
    EXPECT_EQ(cap.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(cap.Contains("[Save] Error, refused"));
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path() / "escape.save"));
}

TEST_F(SaveDataTest, NamesWithDotsThatStayInTheFolderAreAccepted) {
  // Dots alone are no reason to refuse: two dots inside a longer name or extension stay in the
  // folder, and so does a name of three dots.
  struct Case {
    const char* name;
    const char* ext;
  } cases[] = {{"a..b", "save"}, {"..hidden", "save"}, {"v1...", "save"}, {"ok", "a..b"}, {"...", "save"}};
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.name) + "." + c.ext);
    save->saveFileConfig().fileName = c.name;
    save->saveFileConfig().fileExtension = c.ext;
    save->score = 42;
    engine::LogCapture cap;
    EXPECT_TRUE(save->Save());
    save->score = 0;
    EXPECT_TRUE(save->Load());
    EXPECT_EQ(save->score, 42);
    EXPECT_EQ(cap.Count(engine::LogType::Error), 0);
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / (std::string(c.name) + "." + c.ext)));
  }
}

// A write killed before its rename leaves "<file>.tmp"; the next load removes it and reads
// the last complete file (or resets when there is none).
TEST_F(SaveDataTest, ATemporaryLeftByAKilledWriteIsRemovedAtTheNextLoad) {
  for (bool withFile : {true, false}) {
    SCOPED_TRACE(withFile);
    fs::remove(path);
    save->score = 5;
    if (withFile) {
      ASSERT_TRUE(save->Save());
    }
    TempDataDir::Write(path + ".tmp", R"({"score":9)");
    // Cleared so that 5 can only come from the file; the second round has no file and expects the
    // 0 of ResetData.
    save->score = 0;
    EXPECT_EQ(save->Load(), withFile);
    EXPECT_EQ(save->score, withFile ? 5 : 0);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
  }
}

TEST_F(SaveDataTest, WriteFailureReportsFalseAndKeepsTheOldFile) {
  ASSERT_TRUE(save->Save());
  const std::string before = TempDataDir::Read(path);
  // A file where the folder should be: the folder can not be created.
  TempDataDir::Write(dir.File("blocked"), "x");
  save->saveFileConfig().directory = "blocked/deeper";
  engine::LogCapture cap;
  EXPECT_FALSE(save->Save());
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Save] "));
  EXPECT_EQ(TempDataDir::Read(path), before);
}

// The file-size limit makes write() fail at a chosen byte, as a full disk would.
TEST_F(SaveDataTest, FullDiskAtAnyByteLeavesTheOldFile) {
  save->score = 1;
  ASSERT_TRUE(save->Save());
  const std::string before = TempDataDir::Read(path);
  save->score = 2;
  // Makes the new file longer than 150 bytes, so that each limit below is hit.
  save->player = std::string(200, 'p');
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ kills the process; ignored, it lets write() return an error that Save can
  // report.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  for (rlim_t at : {rlim_t{0}, rlim_t{1}, rlim_t{17}, rlim_t{150}}) {
    SCOPED_TRACE(at);
    struct rlimit lim = old;
    // Lowers the soft limit alone, so the process may raise it again afterwards.
    lim.rlim_cur = at;
    setrlimit(RLIMIT_FSIZE, &lim);
    engine::LogCapture cap;
    bool ok = save->Save();
    // Restored before the checks, since the limit holds for every file this process writes, test
    // output included.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Save] Error, fail to write file at " + path));
    EXPECT_EQ(TempDataDir::Read(path), before);
  }
  signal(SIGXFSZ, oldHandler);
  SampleSave* again = SampleSave::Create("sample");
  ASSERT_TRUE(again->Load());
  EXPECT_EQ(again->score, 1);
}

// A child process is killed by the kernel in the middle of writing the new file.
TEST_F(SaveDataTest, KillDuringWriteLeavesTheOldFile) {
  save->score = 1;
  ASSERT_TRUE(save->Save());
  const std::string before = TempDataDir::Read(path);
  for (rlim_t at : {rlim_t{1}, rlim_t{9}, rlim_t{40}}) {
    SCOPED_TRACE(at);
    // The kill needs a process of its own. The child works in the same folder but on a copy of
    // save, so the parent's record keeps score 1.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      struct rlimit none {0, 0};
      setrlimit(RLIMIT_CORE, &none);
      signal(SIGXFSZ, SIG_DFL);
      struct rlimit lim {};
      getrlimit(RLIMIT_FSIZE, &lim);
      lim.rlim_cur = at;
      setrlimit(RLIMIT_FSIZE, &lim);
      save->score = 2;
      save->player = std::string(100, 'k');
      save->Save();
      // _exit leaves without running destructors or the remaining tests in the child; reaching it
      // would fail the WIFSIGNALED check.
      _exit(0);  // not reached: the write past the limit kills the process
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(TempDataDir::Read(path), before);
    SampleSave* again = SampleSave::Create("sample");
    ASSERT_TRUE(again->Load());
    EXPECT_EQ(again->score, 1);
  }
  save->score = 3;
  EXPECT_TRUE(save->Save());  // a leftover temporary file does not stand in the way
}

TEST_F(SaveDataTest, DeleteFileRemovesItAndIgnoresAMissingOne) {
  ASSERT_TRUE(save->Save());
  save->DeleteFile();
  EXPECT_FALSE(fs::exists(path));
  save->DeleteFile();
}

TEST_F(SaveDataTest, IncrementFindsTheNextFreeName) {
  // Both "a" and "a_0001" are taken, so the search ends at 2. Starting from "a_0001" counts on
  // from its number and does not append a second suffix. A free path comes back unchanged.
  TempDataDir::Write(dir.File("a.save"), "1");
  TempDataDir::Write(dir.File("a_0001.save"), "1");
  std::string resolved;
  EXPECT_TRUE(SerializationManager::ResolveExistingFile(Mode::Increment, dir.File("a.save"), resolved));
  EXPECT_EQ(resolved, dir.File("a_0002.save"));
  EXPECT_TRUE(SerializationManager::ResolveExistingFile(Mode::Increment, dir.File("a_0001.save"), resolved));
  EXPECT_EQ(resolved, dir.File("a_0002.save"));
  EXPECT_TRUE(SerializationManager::ResolveExistingFile(Mode::Increment, dir.File("free.save"), resolved));
  EXPECT_EQ(resolved, dir.File("free.save"));
  EXPECT_TRUE(SerializationManager::ResolveExistingFile(Mode::Replace, dir.File("a.save"), resolved));
  EXPECT_EQ(resolved, dir.File("a.save"));
}

TEST_F(SaveDataTest, IgnoreRefusesEvenWithoutAFile) {
  engine::LogCapture cap;
  EXPECT_FALSE(SerializationManager::SaveToJson(*save, dir.File("none.save"), Mode::Ignore));
  EXPECT_TRUE(cap.Contains(engine::LogType::Error,
                           "[Save] Error, can not solve conflict with file path name " + dir.File("none.save")));
  EXPECT_FALSE(fs::exists(dir.File("none.save")));
}

TEST_F(SaveDataTest, IterationNames) {
  // 0 and 1 stand for the plain name, so the first suffix is _0002. The number is padded to four
  // digits and longer ones are kept whole.
  EXPECT_EQ(FileConfiguration::GetFileIterationName("f", 0), "f");
  EXPECT_EQ(FileConfiguration::GetFileIterationName("f", 1), "f");
  EXPECT_EQ(FileConfiguration::GetFileIterationName("f", 2), "f_0002");
  EXPECT_EQ(FileConfiguration::GetFileIterationName("f", 12345), "f_12345");
  FileConfiguration c;
  c.fileName = "slot";
  // With -1 the next free iteration is looked up: the plain name while no slot.save exists, then
  // _0002 once it does.
  EXPECT_EQ(FileConfiguration::CreateIterationFrom(c, -1).GetFilePath(), dir.File("slot.save"));
  TempDataDir::Write(dir.File("slot.save"), "1");
  FileConfiguration next = FileConfiguration::CreateIterationFrom(c, -1);
  EXPECT_EQ(next.directoryMode, FileConfiguration::DirectoryMode::FullPath);
  EXPECT_EQ(next.GetFilePath(), dir.File("slot_0002.save"));
}

TEST_F(SaveDataTest, LoadFromJsonBuildsANewRecordAndBinaryRoundTrips) {
  save->score = 11;
  ASSERT_TRUE(save->Save());
  SampleSave* loaded = SerializationManager::LoadFromJson<SampleSave>(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->score, 11);
  // A missing file gives nullptr here, where Load on a record resets it.
  EXPECT_EQ(SerializationManager::LoadFromJson<SampleSave>(dir.File("missing.save")), nullptr);

  ASSERT_TRUE(SerializationManager::SaveToBinary(*save, dir.File("b.bin"), Mode::Replace));
  SampleSave* fromBinary = SerializationManager::LoadFromBinary<SampleSave>(dir.File("b.bin"));
  ASSERT_NE(fromBinary, nullptr);
  EXPECT_EQ(fromBinary->score, 11);
  engine::LogCapture cap;
  EXPECT_EQ(SerializationManager::LoadFromBinary<SampleSave>(dir.File("no.bin")), nullptr);
  EXPECT_TRUE(cap.Contains("[Save] Error, can not load from path " + dir.File("no.bin")));
}

}  // namespace
