// Soak run: the autoplay plays level after level headless (fights, purchases, portal) and the
// run prints, at each start of play, the objects alive in the engine and the peak resident
// memory, then the simulated seconds played per wall second. It fails when objects pile up.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "app/autoplay/Bot.h"
#include "core/BeforeFirstScene.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectTable.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/WallClock.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr std::size_t kWarmUp = 10;

struct Start {
  std::string level;
  int robots = 0;
  long alive = 0;
};

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 100;
  const auto data = std::filesystem::temp_directory_path() / ("gravelmarch-soak-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  // Remote values arrive at once; without them each boot would wait 3 s.
  std::FILE* remote = std::fopen((data / "remote-config.json").c_str(), "w");
  if (remote) {
    std::fputs("{\"readyAfterSeconds\": 0.5}", remote);
    std::fclose(remote);
  }
  setenv("GRAVELMARCH_DATA_DIR", data.c_str(), 1);
  setenv("GRAVELMARCH_QUIET_LOG", "1", 1);
  engine::WallClock::SetDeterministic(engine::WallClock::DefaultStart());

  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_SOAK_ASSETS;
  engine::Engine eng(config);
  if (!eng.scenes().LoadBuildList("build")) return 2;
  CorvalleTools::Core::BeforeFirstScene::Run();
  eng.scenes().LoadScene(0, engine::LoadSceneMode::Single);

  Autoplay::Bot bot(cycles);
  std::vector<Start> starts;
  std::vector<long> peak;
  bot.onLevelStart = [&](int start) {
    auto* level = Gravelmarch::LevelController::Instance();
    Gravelmarch::Inventory* roster = level ? level->Inventory.get() : nullptr;
    starts.push_back({level ? level->gameObject()->name() : std::string(), roster ? roster->RobotsCount() : 0,
                      static_cast<long>(engine::ObjectTable::LiveCount())});
    peak.push_back(PeakResidentKb());
    std::printf("level start %d (%s): %ld objects alive, roster of %d, peak resident %ld kB\n", start,
                starts.back().level.c_str(), starts.back().alive, starts.back().robots, peak.back());
    std::fflush(stdout);
  };
  constexpr double kDt = 1.0 / 60.0;
  const auto wallStart = std::chrono::steady_clock::now();
  long long frames = 0;
  // A level that never ends (a stuck bot) stops the run rather than hanging it.
  const long long frameLimit = static_cast<long long>(cycles + 1) * 3600 * 60;
  while (!bot.Finished() && frames < frameLimit && !eng.quitRequested()) {
    bot.BeforeStep();
    if (bot.Finished()) break;
    eng.Step(kDt);
    ++frames;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double simulated = static_cast<double>(frames) * kDt;
  std::filesystem::remove_all(data);
  std::printf("\n%d level cycles in %.0f simulated s, %.1f wall s: %.0f simulated s per wall s\n", bot.levelsEnded(),
              simulated, wall, simulated / wall);
  if (static_cast<int>(peak.size()) > cycles) {
    const long p10 = peak[kWarmUp], p100 = peak[static_cast<std::size_t>(cycles)];
    std::printf("peak resident after cycle 10: %ld kB, after cycle %d: %ld kB (%+.1f %%)\n", p10, cycles, p100,
                100.0 * static_cast<double>(p100 - p10) / static_cast<double>(p10));
  }
  // Each pass through the first level's purchase quest adds a robot to the roster, and with it
  // the robot's objects: the count at a level's start, less that many per robot, must not move.
  // The first half of the run is the warm-up: pools and caches fill on first use, and robot
  // types (whose object counts differ by a few) change while the first robots are upgraded.
  // A leak would go on growing through the second half.
  std::map<std::string, std::vector<Start>> byLevel;
  for (std::size_t i = std::max<std::size_t>(kWarmUp, starts.size() / 2); i < starts.size(); ++i)
    byLevel[starts[i].level].push_back(starts[i]);
  std::optional<long> perRobot;
  for (const auto& [name, list] : byLevel)
    for (std::size_t i = 1; i < list.size() && !perRobot; ++i)
      if (list[i].robots != list[0].robots)
        perRobot = (list[i].alive - list[0].alive) / (list[i].robots - list[0].robots);
  bool steady = !byLevel.empty();
  for (const auto& [name, list] : byLevel) {
    const long base = list.front().alive - perRobot.value_or(0) * list.front().robots;
    bool same = true;
    for (const Start& s : list) same = same && s.alive - perRobot.value_or(0) * s.robots == base;
    steady = steady && same;
    std::printf("%s: %zu starts in the second half, %ld objects alive besides %ld per robot of the roster"
                " at every one: %s\n",
                name.c_str(), list.size(), base, perRobot.value_or(0), same ? "yes" : "NO");
  }
  return bot.levelsEnded() >= cycles && steady ? 0 : 1;
}
