/*
 * Runs the tests with a temporary data folder named after the process id, so that parallel runs
 * stay apart, and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests never touch the user's real data folder.
  auto dir = std::filesystem::temp_directory_path() / ("gravelmarch-tests-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A folder already chosen by the caller is kept.
  if (!std::getenv("GRAVELMARCH_DATA_DIR")) setenv("GRAVELMARCH_DATA_DIR", dir.c_str(), 1);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  // The error code overload does not throw on failure, so cleanup cannot change the test result.
  std::filesystem::remove_all(dir, ec);
  return rc;
}
