// Saves through the engine's file writer, as the game runs them: off the frame, and still
// read back, replaced and deleted in the order they were asked for.
#include <gtest/gtest.h>

#include "core/SaveData.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/services/FileWriter.h"

namespace {

class WrittenSave : public CorvalleTools::Core::SaveData<WrittenSave> {
  GM_OBJECT(WrittenSave, CorvalleTools::Core::SaveData<WrittenSave>)
 public:
  int score = 0;
  void ResetData() override { score = 0; }
};
GM_REGISTER(WrittenSave, "Tests.WrittenSave") { t.Field("score", &WrittenSave::score); }

class SaveWriterTest : public ::testing::Test {
 protected:
  TempDataDir dir;
  engine::Engine eng;
  engine::FileWriter& writer = engine::FileWriter::Install(eng);
  WrittenSave* save = WrittenSave::Create("written");
};

TEST_F(SaveWriterTest, ReadAfterWritesSeesTheNewest) {
  for (int i = 1; i <= 30; ++i) {
    save->score = i;
    ASSERT_TRUE(save->Save());
  }
  WrittenSave* again = WrittenSave::Create("written");
  ASSERT_TRUE(again->Load());
  EXPECT_EQ(again->score, 30);
  EXPECT_EQ(writer.pending(), 0u);
  EXPECT_EQ(TempDataDir::Read(dir.File("written.save")), "{\"score\":30}");
}

TEST_F(SaveWriterTest, DeleteAfterAWriteLeavesNoFile) {
  save->score = 3;
  ASSERT_TRUE(save->Save());
  save->DeleteFile();
  writer.WaitAll();
  EXPECT_FALSE(std::filesystem::exists(dir.File("written.save")));
}

TEST_F(SaveWriterTest, FailedWriteIsLoggedOnTheNextFrame) {
  save->score = 1;
  ASSERT_TRUE(save->Save());
  writer.WaitAll();
  const std::string path = dir.File("written.save");
  std::filesystem::create_directory(path + ".tmp");  // the temporary can not be created
  engine::LogCapture cap;
  save->score = 2;
  EXPECT_TRUE(save->Save());  // asked for; the disk answers later
  writer.WaitAll();
  eng.Step(1.0 / 60.0);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Save] Error, fail to write file at " + path));
  std::filesystem::remove(path + ".tmp");
  EXPECT_EQ(TempDataDir::Read(path), "{\"score\":1}");
}

}  // namespace
