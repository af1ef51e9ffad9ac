/*
 * Runs AppStartHandler in real chains and checks its effects on the save data, the haptics switch
 * and the chain itself. The fixture sets up user and player records in a temporary directory and
 * loads them before each test. A counting handler placed after the one under test shows whether
 * the chain went on.
 */
#include "framework/Handlers/AppStartHandler.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "framework/FrameworkSequence.h"
#include "framework/Haptics.h"
#include "framework/SaveMaster.h"

namespace {

using namespace CorvalleFramework;

// Continues at once, so a chain that reaches it can also run to its end.
class Counter : public FrameworkHandler {
 public:
  void Execute() override {
    ++runs;
    Continue();
  }
  int runs = 0;
};

class AppStartHandlerTest : public ::testing::Test {
 protected:
  // The file names are set before Initialize and LoadAll, and the tests use SaveMaster::UserSave()
  // only after both have run.
  void SetUp() override {
    auto* master = engine::Asset::Create<SaveMaster>("SaveMaster");
    master->_userSave = UserSave::Create("user");
    master->_userSave->saveConfig.fileName = "user";  // the record's own setting decides the file
    master->_playerSave = PlayerSave::Create("player");
    master->_playerSave->saveConfig.fileName = "player";
    master->Initialize();
    SaveMaster::LoadAll();
  }
  TempDataDir data;
  engine::Engine eng;
  engine::LogCapture cap;
};

TEST_F(AppStartHandlerTest, RecordsTheSessionAndAppliesTheHapticsOption) {
  SaveMaster::UserSave()->SessionCount = 4;
  SaveMaster::UserSave()->GameOptions.HapticsEnabled = false;
  // Set to the opposite of the saved option, so the false read later must have been applied by the
  // handler.
  Haptics::SetUseHaptics(true);
  auto next = std::make_shared<Counter>();
  auto chain = FrameworkSequence::Create();
  chain->Next(std::make_shared<AppStartHandler>()).Next(next);
  chain->Start();
  EXPECT_EQ(next->runs, 1);
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "App start"));
  EXPECT_EQ(SaveMaster::UserSave()->SessionCount, 5);
  EXPECT_FALSE(Haptics::UseHaptics());
  // Reading the file shows that the handler also wrote the new count to disk, and did not just
  // raise it in memory.
  const std::string file = TempDataDir::Read(data.File("user.save"));
  EXPECT_NE(file.find(R"("SessionCount":5)"), std::string::npos) << file;
  EXPECT_FALSE(SaveMaster::UserSave()->LastTimePlayed.sDate.empty());
}

TEST_F(AppStartHandlerTest, TheSessionCountStopsAtTheIntMaximum) {
  // Adding one here would overflow a signed int, so the handler has to leave the count as it is.
  SaveMaster::UserSave()->SessionCount = std::numeric_limits<int>::max();
  auto chain = FrameworkSequence::Create();
  chain->Next(std::make_shared<AppStartHandler>());
  chain->Start();
  EXPECT_EQ(SaveMaster::UserSave()->SessionCount, std::numeric_limits<int>::max());
}

TEST_F(AppStartHandlerTest, ASecondRunInOneSessionStopsItsChainWithoutEnding) {
  auto first = FrameworkSequence::Create();
  first->Next(std::make_shared<AppStartHandler>());
  first->Start();
  auto next = std::make_shared<Counter>();
  auto second = FrameworkSequence::Create();
  int ends = 0;
  second->End().Subscribe([&] { ++ends; });
  second->Next(std::make_shared<AppStartHandler>()).Next(next);
  // The repeated handler neither continues nor interrupts: the next handler does not run, and End
  // is not raised, as it would be by an interrupt. The session count stays at 1, from the first
  // chain.
  second->Start();
  EXPECT_EQ(next->runs, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Do not use twice per session, aborting..."));
  EXPECT_EQ(SaveMaster::UserSave()->SessionCount, 1);
}

}  // namespace
