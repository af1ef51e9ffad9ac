#pragma once
// Window tests run on a virtual X display with software OpenGL: without a display, the
// test runs again inside `xvfb-run` (this same test program, this test only) and passes or
// fails with it; without xvfb-run it is skipped with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace gmtest {

inline bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

inline int RerunUnderXvfb() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string cmd = "xvfb-run -a -s '-screen 0 1280x1024x24' '" + self + "' --gtest_filter=" + filter;
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : 128;
}

}  // namespace gmtest

// At the top of a test body: returns from it unless a display is there to draw on.
#define GM_NEED_DISPLAY()                                                              \
  do {                                                                                 \
    if (!std::getenv("DISPLAY")) {                                                     \
      if (!::gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display"; \
      EXPECT_EQ(::gmtest::RerunUnderXvfb(), 0) << "the test failed on the virtual display"; \
      return;                                                                          \
    }                                                                                  \
  } while (0)
