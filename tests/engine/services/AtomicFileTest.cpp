/*
 * Checks that an atomic file write either replaces the target completely or leaves the folder as
 * it was, with no temporary file behind in either case.
 */
#include "engine/services/AtomicFile.h"

#include <gtest/gtest.h>

#include "engine/services/TempDataDir.h"

namespace {

using services_test::FileNames;
using services_test::ReadFile;
using services_test::TempFolder;
using services_test::WriteFile;

TEST(PrefsAtomicFileTest, ReplacesTheFileAndLeavesNoTemporary) {
  TempFolder dir;
  const auto file = dir.path() / "data.json";
  // The lengths go from short to empty to longer, so bytes left over from an earlier write would
  // show.
  for (std::string text : {"first", "", "second, longer than the first"}) {
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, text, &error)) << error;
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"data.json"});
  }
}

TEST(PrefsAtomicFileTest, FailureLeavesTheTargetAndNoTemporary) {
  TempFolder dir;
  // A folder in the target's place cannot be replaced by a file.
  std::filesystem::create_directory(dir.path() / "target");
  // The file inside lets the test prove that the failed write kept the folder's contents, not just
  // its name.
  WriteFile(dir.path() / "target" / "inside", "kept");
  std::string error;
  EXPECT_FALSE(engine::WriteFileAtomically(dir.path() / "target", "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"target"});
  EXPECT_EQ(ReadFile(dir.path() / "target" / "inside"), "kept");

  // A missing folder fails without creating anything.
  EXPECT_FALSE(engine::WriteFileAtomically(dir.path() / "missing" / "f", "x", &error));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
