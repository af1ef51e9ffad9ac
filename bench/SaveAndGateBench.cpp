// Player save write and read with a full roster; per-call cost of the haptics gate and the
// frame counter's text.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "engine/runtime/Engine.h"
#include "framework/FPS.h"
#include "framework/Haptics.h"
#include "core/SerializationManager.h"
#include "framework/PlayerSave.h"
#include "engine/services/FileWriter.h"

namespace {

// Times player saves and loads, the haptics gate and the frame counter, each benchmark building
// its own world: a fresh temporary data folder, an engine and a filled PlayerSave. The folder goes
// into GRAVELMARCH_DATA_DIR before the engine is created, so the engine and the save start with it
// already set. On teardown the engine is destroyed first, and only then is the folder deleted from
// under it. The save pointer is not freed here.
struct BenchWorld {
  BenchWorld() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "gm-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    setenv("GRAVELMARCH_DATA_DIR", dir.c_str(), 1);
    eng = std::make_unique<engine::Engine>();
    save = engine::Asset::Create<CorvalleFramework::PlayerSave>("PlayerSave");
    save->saveConfig.fileName = "PlayerData";
    save->ResetData();
    // Adds 29 robots, i = 1 to 29; the read benchmark expects 30, so it counts on ResetData
    // leaving one in the roster. The flag is false for every third robot, nine of them.
    for (int i = 1; i < 30; ++i)
      save->Inventory.Robots.push_back(std::make_shared<Gravelmarch::ItemRobot>(
          Gravelmarch::Robots::G02, i % 3 != 0, i, engine::Vector3(i * 1.25f, 0.f, -i * 0.5f),
          engine::Quaternion(0.92387953f, 0.f, 0.38268343f, 0.f)));
  }
  ~BenchWorld() {
    eng.reset();
    // The error code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
  std::unique_ptr<engine::Engine> eng;
  CorvalleFramework::PlayerSave* save;
};

void BM_PlayerSaveWrite30Robots(benchmark::State& state) {
  BenchWorld w;
  for (auto _ : state) benchmark::DoNotOptimize(w.save->Save());
}
BENCHMARK(BM_PlayerSaveWrite30Robots)->Unit(benchmark::kMicrosecond);

// What a save costs the frame: with the file writer the main thread serialises and hands the
// bytes over. The baseline, the in-place write (fsync included), is measured first in the
// same run and world. Each write is let finish before the next, outside the timing, so none
// is merged away.
void BM_PlayerSaveFrameTime(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  BenchWorld w;
  constexpr int kInPlace = 20;
  double inPlace = 0;
  for (int i = 0; i < kInPlace; ++i) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(w.save->Save());
    inPlace += ms(Clock::now() - t0);
  }
  inPlace /= kInPlace;
  // Installed only after the in-place loop; any earlier and the baseline would go through the
  // writer too.
  auto& writer = engine::FileWriter::Install(*w.eng);
  double offFrame = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(w.save->Save());
    // Taken before WaitAll, so the wait for the write stays out of the mean as well as out of the
    // library's own timing.
    offFrame += ms(Clock::now() - t0);
    state.PauseTiming();
    writer.WaitAll();
    state.ResumeTiming();
  }
  offFrame /= static_cast<double>(state.iterations());
  state.counters["frame_ms"] = offFrame;
  state.counters["in_place_ms"] = inPlace;
  // Below 1 the writer saves frame time: 1 ms against 4 ms in place gives 0.25.
  state.counters["ratio"] = inPlace > 0 ? offFrame / inPlace : 0;
}
BENCHMARK(BM_PlayerSaveFrameTime)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlayerSaveRead30Robots(benchmark::State& state) {
  BenchWorld w;
  w.save->Save();
  for (auto _ : state) benchmark::DoNotOptimize(w.save->Load());
  // Checked after many loads into the same object, so a load that appended robots instead of
  // replacing them would fail here too.
  if (w.save->Inventory.Robots.size() != 30) state.SkipWithError("roster not read back");
}
BENCHMARK(BM_PlayerSaveRead30Robots)->Unit(benchmark::kMicrosecond);

void BM_HapticsGateRefused(benchmark::State& state) {
  BenchWorld w;
  w.eng->Step(0.5);
  CorvalleFramework::Haptics::PlayHaptic(engine::HapticPreset::LightImpact, true);
  // The loop never steps the engine, so no frame passes between the play above and the timed
  // calls.
  for (auto _ : state)
    benchmark::DoNotOptimize(CorvalleFramework::Haptics::PlayHaptic(engine::HapticPreset::LightImpact));
}
BENCHMARK(BM_HapticsGateRefused);

void BM_FrameCounterText(benchmark::State& state) {
  BenchWorld w;
  CorvalleFramework::FPS::GetFPS();
  w.eng->Step(0.016);
  for (auto _ : state) benchmark::DoNotOptimize(CorvalleFramework::FPS::GetFPSToTstring().size());
}
BENCHMARK(BM_FrameCounterText);

void BM_FrameWithCounter(benchmark::State& state) {
  BenchWorld w;
  // Arg 0 times the bare frame and Arg 1 the frame after GetFPS has been called; the difference is
  // the counter's cost.
  if (state.range(0)) CorvalleFramework::FPS::GetFPS();
  for (auto _ : state) w.eng->Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameWithCounter)->Arg(0)->Arg(1);

}  // namespace

namespace {
// Builds the JSON text without writing a file; set against the full write, it shows how much of a
// save is serialising.
void BM_PlayerSaveTextOnly(benchmark::State& state) {
  BenchWorld w;
  for (auto _ : state) benchmark::DoNotOptimize(CorvalleTools::Core::SerializationManager::ToJson(*w.save).dump());
}
BENCHMARK(BM_PlayerSaveTextOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
