#pragma once
// Window tests run on a virtual X display with software OpenGL: without a display, the
// test runs again inside `xvfb-run` (this same test program, this test only) and passes or
// fails with it; without xvfb-run it is skipped with a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/wait.h>

namespace gmtest {

// Leak checks stay off on the virtual display: the OpenGL driver and the desktop bus keep
// allocations of their own until the process ends (sanitizer builds).
inline const char* kXvfbRun = "env LSAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24'";

// Runs a shell command whose processes inherit nothing but standard input and output: a
// server left behind must never hold a file (or a lock on it) of the process that ran it.
inline int RunIsolated(const std::string& cmd) {
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::atoi(e.path().filename().c_str());
    if (fd > 2) ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
  }
  return std::system(cmd.c_str());
}

inline bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

inline int RerunUnderXvfb() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const int rc = RunIsolated(std::string(kXvfbRun) + " '" + self + "' --gtest_filter=" + filter);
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
