// A full level headless: 40 enemy squads of three idle robots behind their attack zones, a
// guide line, and the player walking a loop past them with one fight, for a minute of game
// time. Reports the simulation speed, the cost of one zone-manager pass and how often the
// player save is written.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "_Game/Quests/Quest.h"
#include "_Game/Quests/QuestLocation.h"
#include "_Game/Quests/QuestLog.h"
#include "_Game/Quests/QuestPathView.h"
#include "framework/SaveMaster.h"
#include "motion/Curve/CurvePoint.h"
#include "motion/Curve/PolylineCurve.h"
#include "tests/_Game/Zones/ZoneTestKit.h"

namespace {

using namespace gmtest;
namespace fs = std::filesystem;

constexpr int kSquads = 40;
constexpr float kSpacing = 12.f;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kWalkSpeed = 5.f;

// Counts the completed writes of one file: each atomic write ends with a rename onto it.
class WriteCounter {
 public:
  explicit WriteCounter(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    // Renames come in pairs of events; watching both keeps two renames from merging into one.
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~WriteCounter() {
    if (fd_ >= 0) close(fd_);
  }
  int Take(const std::string& name) {
    alignas(inotify_event) char buffer[64 * 1024];
    int count = 0;
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (char* p = buffer; p < buffer + n;) {
        auto* e = reinterpret_cast<inotify_event*>(p);
        if ((e->mask & IN_MOVED_TO) && e->len && name == e->name) ++count;
        p += sizeof(inotify_event) + e->len;
      }
    }
    return count;
  }

 private:
  int fd_;
};

struct BenchLevel {
  fs::path dir;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<Level> level;
  std::unique_ptr<Walker> walker;
  engine::Ref<ZoneManager> zones;
  std::vector<engine::Vector3> discs;  // each zone's use disc
  std::vector<engine::Vector3> loop;    // the player's waypoints

  BenchLevel() {
    std::string pattern = (fs::temp_directory_path() / "gm-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    setenv("GRAVELMARCH_DATA_DIR", dir.c_str(), 1);
    eng = std::make_unique<engine::Engine>();
    engine::Random::InitState(3);
    auto* master = engine::Asset::Create<CorvalleFramework::SaveMaster>("SaveMaster");
    auto* save = engine::Asset::Create<CorvalleFramework::PlayerSave>("PlayerSave");
    save->saveConfig.fileName = "PlayerData";
    master->_playerSave = save;
    master->_userSave = engine::Asset::Create<CorvalleFramework::UserSave>("UserSave");
    master->Initialize();
    CorvalleFramework::SaveMaster::LoadAll();

    level = std::make_unique<Level>();
    level->currency->_autoSave = true;
    level->inventory->_autoSave = true;
    walker = std::make_unique<Walker>(engine::Vector3(0.f, 0.f, -10.f), level->player->gameObject());
    level->Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {Rifle(40.f, 2)},
                                       .withBody = true}));
    level->Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 60,
                                       .reward = 5.f, .actions = {Rifle(5.f, 1)}, .withBody = true}));
    zones = engine::GameObject::Create("ZoneManager")->AddComponent<ZoneManager>();
    for (int i = 0; i < kSquads; ++i) {
      const engine::Vector3 at(kSpacing * static_cast<float>(i % 8), 0.f, kSpacing * static_cast<float>(i / 8));
      Squad* squad = MakeSquad("Enemy" + std::to_string(i), Factions::Enemy, at, 3);
      engine::GameObject* zoneGo = engine::GameObject::Create("AttackZone", squad->transform());
      zoneGo->transform()->SetLocalPosition(engine::Vector3(0.f, 0.f, -3.f));
      engine::GameObject* marker = engine::GameObject::Create("Marker", zoneGo->transform());
      auto* use = MakeZone<AttackUseZone>("UseZone", zoneGo->transform()->position(), true, 1.f, false,
                                          zoneGo->transform());
      use->_discs.emplace_back(engine::GameObject::Create("Arc", use->transform())->AddComponent<engine::Disc>());
      zoneGo->SetActive(false);
      auto* zone = zoneGo->AddComponent<AttackZone>();
      zone->Squad = squad;
      zone->_zone = marker;
      zone->_useZone = use;
      zone->Radius = 5.f;
      zoneGo->SetActive(true);
      discs.push_back(zoneGo->transform()->position());
      squad->Initialize(std::vector<Robots>(3, Robots::B01));
    }
    AddGuideLine();
    level->SpawnPlayer({Robots::G01, Robots::G01, Robots::G01});
    // Into the first zone (the fight), then along the rows between the squads, and back.
    loop.push_back(discs[0]);
    for (int row = 0; row < 5; ++row) {
      const float z = kSpacing * static_cast<float>(row) - 6.f;
      loop.emplace_back(row % 2 ? 7 * kSpacing + 6.f : -6.f, 0.f, z);
      loop.emplace_back(row % 2 ? -6.f : 7 * kSpacing + 6.f, 0.f, z);
    }
    loop.emplace_back(-6.f, 0.f, -10.f);
    eng->RunFor(2.0, kFrame);
  }
  ~BenchLevel() {
    walker.reset();
    level.reset();
    eng.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // The quest log leads to a far exit with the guide line the whole minute.
  void AddGuideLine() {
    engine::GameObject* exit = engine::GameObject::Create("Exit");
    exit->transform()->SetPosition(engine::Vector3(100.f, 0.f, 100.f));
    auto* location = exit->AddComponent<QuestLocation>();
    location->Name = "Exit";
    location->_points.emplace_back(exit->transform());
    auto* quest = engine::Asset::Create<Quest>("Gain");
    quest->Type = Quest::Types::GainMetal;
    quest->Count = 100000;
    quest->LocationName = "Exit";
    auto* log = level->level->gameObject()->AddComponent<QuestLog>();
    log->_quests.emplace_back(quest);
    level->level->QuestLog = log;
    engine::GameObject* lineGo = engine::GameObject::Create("GuideLine");
    auto* line = lineGo->AddComponent<Curve::PolylineCurve>();
    auto* start = engine::GameObject::Create("Start", lineGo->transform())->AddComponent<Curve::CurvePoint>();
    auto* end = engine::GameObject::Create("End", lineGo->transform())->AddComponent<Curve::CurvePoint>();
    line->_start = start;
    line->_end = end;
    auto* view = engine::GameObject::Create("PathView")->AddComponent<QuestPathView>();
    view->_polyline = line;
    view->_startPoint = start->transform();
    view->_endPoint = end->transform();
    eng->Step(kFrame);  // markers and the view start
    log->Initialize();
  }

  // One minute of the loop: walk, wait in the first zone for its fight to end, walk on.
  void PlayOneMinute() {
    const float end = engine::Time::time() + 60.f;
    std::size_t next = 0;
    engine::Vector3 at = walker->body->transform()->position();
    while (engine::Time::time() < end) {
      const engine::Vector3 target = loop[next];
      const engine::Vector3 gap = target - at;
      const float step = kWalkSpeed * static_cast<float>(kFrame);
      const bool holding = walker->user->IsDelayingUse() || CombatManager::InCombat;
      if (!holding) {
        if (engine::Vec::Magnitude(gap) <= step) {
          at = target;
          next = (next + 1) % loop.size();
        } else {
          at = at + engine::Vec::SafeNormalize(gap) * step;
        }
        walker->MoveTo(at);
      }
      eng->Step(kFrame);
    }
  }
};

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_LevelMinuteLoop(benchmark::State& state) {
  double simulated = 0.0, wall = 0.0, cpu = 0.0;
  int writes = 0, fights = 0, minutes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<BenchLevel>();
    WriteCounter counter(bench->dir);
    int started = 0;
    bench->level->manager->CombatStarted.Subscribe([&] { ++started; });
    const float t0 = engine::Time::time();
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = ThreadCpuSeconds();
    state.ResumeTiming();
    bench->PlayOneMinute();
    state.PauseTiming();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    cpu += ThreadCpuSeconds() - c0;
    simulated += engine::Time::time() - t0;
    writes += counter.Take("PlayerData.save");
    fights += started;
    ++minutes;
    bench.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated / std::max(wall, 1e-9));
  // The same on this thread's processor time: what the wall figure would be on an idle machine.
  state.counters["simulated_s_per_cpu_s"] = benchmark::Counter(simulated / std::max(cpu, 1e-9));
  state.counters["save_writes_per_min"] = benchmark::Counter(static_cast<double>(writes) / std::max(minutes, 1));
  state.counters["fights_per_min"] = benchmark::Counter(static_cast<double>(fights) / std::max(minutes, 1));
}
BENCHMARK(BM_LevelMinuteLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

// One proximity pass of the zone manager over the 40 registered zones.
void BM_ZoneManagerTick(benchmark::State& state) {
  BenchLevel bench;
  ZoneManager* zones = bench.zones.get();
  float x = 0.f;
  for (auto _ : state) {
    // The player drifts along the first row, so zones keep showing and hiding.
    x = x > 90.f ? 0.f : x + 0.5f;
    bench.walker->body->transform()->SetPosition(engine::Vector3(x, 0.f, -3.f));
    zones->UpdateZones();
  }
  state.counters["zones"] = benchmark::Counter(static_cast<double>(zones->AttackZones().size()));
}
BENCHMARK(BM_ZoneManagerTick)->Unit(benchmark::kMicrosecond);

}  // namespace
