/*
 * Drives a file writer that works on its own thread against real files in a temporary folder.
 * Writes are queued, then settled by WaitAll, WaitFor or the end of the writer, and only then are
 * the bytes on disk compared. Failures travel separately: they stay queued until Report, or a step
 * of the engine that owns the writer, runs their callbacks on the calling thread.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TempDataDir.h"
#include "engine/runtime/Engine.h"
#include "engine/services/FileWriter.h"

namespace {

using engine::FileWriter;
using services_test::ReadFile;
using services_test::TempFolder;

TEST(FileWriterTest, LastWriteOfEachFileWinsAndNoTemporaryStays) {
  TempFolder dir;
  const auto a = dir.path() / "a.save", b = dir.path() / "b.save";
  {
    FileWriter writer;
    // The two paths take turns, so newer bytes for one file are queued while older ones may still
    // be waiting. The last round has i = 49, hence "a49" and "b49" below.
    for (int i = 0; i < 50; ++i) {
      writer.Write(a, "a" + std::to_string(i));
      writer.Write(b, "b" + std::to_string(i));
    }
    writer.WaitAll();
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_EQ(ReadFile(a), "a49");
    EXPECT_EQ(ReadFile(b), "b49");
    writer.Write(a, "last");
  }  // the end finishes the last write
  EXPECT_EQ(ReadFile(a), "last");
  EXPECT_EQ(services_test::FileNames(dir.path()), (std::vector<std::string>{"a.save", "b.save"}));
}

TEST(FileWriterTest, ReaderWaitingForAFileSeesTheNewestBytes) {
  TempFolder dir;
  const auto path = dir.path() / "p.save";
  FileWriter writer;
  for (int round = 0; round < 20; ++round) {
    const std::string bytes(1000 + round, static_cast<char>('a' + round));
    writer.Write(path, bytes);
    // Without this wait the read could meet the previous round's bytes, which are one byte shorter
    // and made of another letter.
    writer.WaitFor(path);
    EXPECT_EQ(ReadFile(path), bytes) << round;
  }
}

TEST(FileWriterTest, FailuresAreReportedOnTheCallersThread) {
  TempFolder dir;
  FileWriter writer;
  std::vector<std::string> errors;
  // The folder "missing" is never made, so the file cannot be created and the error callback is
  // due.
  writer.Write(dir.path() / "missing" / "x.save", "x", [&](const std::string& e) { errors.push_back(e); });
  writer.Write(dir.path() / "ok.save", "fine", [&](const std::string& e) { errors.push_back("unexpected " + e); });
  writer.WaitAll();
  EXPECT_TRUE(errors.empty());  // nothing is called from the writer's thread
  writer.Report();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot create"), std::string::npos) << errors[0];
  // A reported failure is used up: a second Report must not deliver it again.
  writer.Report();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(ReadFile(dir.path() / "ok.save"), "fine");
}

TEST(FileWriterTest, EngineFindsItsInstalledWriterAndReportsEachFrame) {
  TempFolder dir;
  auto eng = std::make_unique<engine::Engine>();
  EXPECT_EQ(FileWriter::Find(), nullptr);
  FileWriter& writer = FileWriter::Install(*eng);
  EXPECT_EQ(FileWriter::Find(), &writer);
  EXPECT_EQ(&FileWriter::Install(*eng), &writer);
  int failures = 0;
  writer.Write(dir.path() / "none" / "x", "x", [&](const std::string&) { ++failures; });
  writer.WaitAll();
  // WaitAll leaves the failure queued; one step of the engine delivers it with no Report call
  // here.
  eng->Step(1.0 / 60.0);
  EXPECT_EQ(failures, 1);
  writer.Write(dir.path() / "end.save", "bytes");
  eng.reset();  // the engine's end joins the writer after its last write
  EXPECT_EQ(ReadFile(dir.path() / "end.save"), "bytes");
}

}  // namespace
