/*
 * Checks the application-wide facts and settings that are reached through static calls: the data
 * folder, identity, platform, network state and quitting. Folder tests steer the result through
 * environment variables and a temporary folder. Settings tests change a value while an engine
 * lives and expect the default back once that engine is destroyed, since static state would
 * otherwise leak from one test into the next.
 */
#include "engine/services/Application.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/runtime/Engine.h"
#include "engine/services/TempDataDir.h"

namespace {

using engine::Application;
using engine::NetworkReachability;
using engine::RuntimePlatform;
using services_test::ScopedEnv;
using services_test::TempFolder;
namespace fs = std::filesystem;

TEST(ApplicationTest, DataFolderComesFromTheEnvironment) {
  TempFolder tmp;
  const std::string t = tmp.path().string();
  struct Case {
    const char* name;
    std::optional<std::string> dataDir, xdg, home;
    fs::path expected;
  };
  // The order of choice is the data variable, then XDG_DATA_HOME, then HOME. Only the first is
  // used as given; the other two get the product name appended. An empty data variable counts as
  // unset, and a relative XDG path is passed over. Results are normalised: "/a/../b" becomes "/b",
  // and a trailing slash is dropped.
  const std::vector<Case> cases = {
      {"data dir, trailing slash, created", t + "/data/deep/", t + "/xdg", t + "/home", tmp.path() / "data/deep"},
      {"data dir, relative parts", t + "/a/../b", std::nullopt, t + "/home", tmp.path() / "b"},
      {"empty data dir falls back to xdg", std::string(""), t + "/xdg", t + "/home", tmp.path() / "xdg/Gravelmarch"},
      {"xdg", std::nullopt, t + "/xdg", t + "/home", tmp.path() / "xdg/Gravelmarch"},
      {"relative xdg is ignored", std::nullopt, std::string("rel/xdg"), t + "/home",
       tmp.path() / "home/.local/share/Gravelmarch"},
      {"home", std::nullopt, std::nullopt, t + "/home", tmp.path() / "home/.local/share/Gravelmarch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All three are set for every case, so the values of the machine running the test do not
    // decide the result.
    ScopedEnv data("GRAVELMARCH_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(Application::persistentDataPath(), c.expected.string());
    // Asking for the path also creates the folder, including missing parents such as "data" in
    // "data/deep".
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST(ApplicationTest, DataFolderIsRecreatedWhenRemoved) {
  TempFolder tmp;
  ScopedEnv data("GRAVELMARCH_DATA_DIR", (tmp.path() / "d").string());
  Application::persistentDataPath();
  fs::remove_all(tmp.path() / "d");
  // Called only for its side effect: the folder has to be made again although an earlier call
  // already made it.
  Application::persistentDataPath();
  EXPECT_TRUE(fs::is_directory(tmp.path() / "d"));
}

TEST(ApplicationTest, FixedFacts) {
  EXPECT_EQ(Application::productName(), "Gravelmarch");
  EXPECT_FALSE(Application::companyName().empty());
  EXPECT_FALSE(Application::identifier().empty());
  EXPECT_FALSE(Application::engineVersion().empty());
  EXPECT_EQ(Application::buildGUID().size(), 32u);
  // Two calls must agree, so the id is not generated afresh on each request.
  EXPECT_EQ(Application::buildGUID(), Application::buildGUID());
#if defined(__linux__) && !defined(__ANDROID__)
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
#endif
  EXPECT_FALSE(Application::isEditor());
}

TEST(ApplicationTest, SettableValuesReturnToDefaultsAtTeardown) {
  // set changes one value and isSet reads it back, which proves that the change took hold before
  // teardown is judged.
  struct Case {
    const char* name;
    std::function<void()> set;
    std::function<bool()> isSet;
  };
  const std::vector<Case> cases = {
      {"version", [] { Application::SetVersion("1.2"); }, [] { return Application::version() == "1.2"; }},
      {"target frame rate", [] { Application::SetTargetFrameRate(30); },
       [] { return Application::targetFrameRate() == 30; }},
      {"build id", [] { Application::SetBuildGUID("abc"); }, [] { return Application::buildGUID() == "abc"; }},
      {"editor platform", [] { Application::SetPlatform(RuntimePlatform::LinuxEditor); },
       [] { return Application::isEditor() && !Application::isMobilePlatform(); }},
      {"phone platform", [] { Application::SetPlatform(RuntimePlatform::Android); },
       [] { return Application::isMobilePlatform() && !Application::isEditor(); }},
      {"no network", [] { Application::SetInternetReachability(NetworkReachability::NotReachable); },
       [] { return Application::internetReachability() == NetworkReachability::NotReachable; }},
      {"carrier network", [] { Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork); },
       [] { return Application::internetReachability() == NetworkReachability::ReachableViaCarrierDataNetwork; }},
  };
  // The network state depends on the machine, so it is read before any override and serves as the
  // default to return to.
  const NetworkReachability measured = Application::internetReachability();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block ends the engine's life before the checks below, and that teardown restores
      // the defaults.
      engine::Engine eng;
      c.set();
      EXPECT_TRUE(c.isSet());
    }
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::targetFrameRate(), -1);
    // The default id has no fixed text to compare with, so the test only requires that the
    // override is gone.
    EXPECT_NE(Application::buildGUID(), "abc");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::internetReachability(), measured);
  }
}

TEST(ApplicationTest, NamesOfEnumValues) {
  EXPECT_STREQ(engine::ToString(RuntimePlatform::Android), "Android");
  EXPECT_STREQ(engine::ToString(RuntimePlatform::LinuxPlayer), "LinuxPlayer");
  EXPECT_STREQ(engine::ToString(NetworkReachability::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
  // The numbers are pinned as well as the names, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(NetworkReachability::NotReachable), 0);
  EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
  EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
}

TEST(ApplicationTest, PlayingWhileAnEngineRunsAndQuitReachesIt) {
  services_test::TempDataDir dir;
  // Holds only if no earlier test left an engine alive, as playing follows the engine's lifetime.
  EXPECT_FALSE(Application::isPlaying());
  engine::Engine eng;
  EXPECT_TRUE(Application::isPlaying());
  // Quit takes no engine, yet the request must reach the one that is running.
  Application::Quit();
  EXPECT_TRUE(eng.isQuitting());
  EXPECT_TRUE(eng.quitRequested());
}

}  // namespace
