/*
 * Gathers one sample per repetition while the benchmarks run, then prints a table that sets chosen
 * results against their goals. ReportRuns files wall times and counters in samples_ under the
 * benchmark's function name, and Finalize later walks kFigures and looks each row up through
 * Median. The strings in kFigures must therefore match the function and counter names exactly, or
 * the row is left out. Both overrides also call the ConsoleReporter versions, so the usual output
 * stays.
 */
#include "FigureReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {
namespace {

enum class Goal { AtMost, Below, AtLeast, None };

// A figure: a value, optionally a ratio, and the goal on the ratio (when there is one) or
// on the value. Measure "" is wall time per iteration; others are the benchmark's counters.
struct Figure {
  const char* label;
  const char* bench;
  const char* measure;
  double scale;  // to the unit shown
  const char* unit;
  // The ratio: another benchmark's wall time (ratioBench), or a counter of this one.
  const char* ratioBench;
  const char* ratioCounter;
  Goal goal;
  double limit;
  bool goalOnValue = false;  // the goal is on the value even though there is a ratio
};

// Wall times are stored in seconds, so 0.00024 s times kUs shows as 240 us.
constexpr double kUs = 1e6;
constexpr double kMs = 1e3;

const Figure kFigures[] = {
    {"GetComponent<T> of 8 (last) vs id loop", "BM_GetComponentOf8_Last", "lookup_ns", 1, "ns", nullptr, "ratio",
     Goal::AtMost, 1.5},
    {"GetComponent<T> of 8 (missing) vs id loop", "BM_GetComponentOf8_Missing", "lookup_ns", 1, "ns", nullptr,
     "ratio", Goal::AtMost, 1.5},
    {"physics step 200 kin + 50 trig vs raw Bullet", "BM_PhysicsStep_Engine", "", kUs, "us",
     "BM_PhysicsStep_RawBullet", nullptr, Goal::AtMost, 1.05},
    {"walk step, query exclusion vs walk off", "BM_PlayerWalkStep_QueryExclusion", "", kUs, "us",
     "BM_PlayerWalkStep_WalkOff", nullptr, Goal::AtMost, 1.6},
    {"1,000 path queries vs raw Detour", "BM_NavMeshCalculatePath1000", "", kMs, "ms", "BM_DetourRawPath1000",
     nullptr, Goal::AtMost, 1.05},
    {"save write, main-thread frame (vs in place)", "BM_PlayerSaveFrameTime", "frame_ms", 1, "ms", nullptr, "ratio",
     Goal::AtMost, 0.3, true},
    {"200 agents stepping", "BM_NavMeshAgents200Step", "", kUs, "us", nullptr, nullptr, Goal::Below, 250},
    {"6v6 fight, simulated s per wall s", "BM_SixAgainstSixFight", "simulated_s_per_wall_s", 1, "", nullptr, nullptr,
     Goal::AtLeast, 6000},
    {"12v12 fight, simulated s per wall s", "BM_TwelveAgainstTwelveFight", "simulated_s_per_wall_s", 1, "", nullptr,
     nullptr, Goal::AtLeast, 3000},
    // Its goal is twice an older commit's figure, which this binary cannot measure.
    {"level minute, simulated s per wall s", "BM_LevelMinuteLoop", "simulated_s_per_wall_s", 1, "", nullptr, nullptr,
     Goal::None, 0},
    {"draw-list build of a level frame", "BM_DrawListBuildLevelFrame", "", kUs, "us", nullptr, nullptr,
     Goal::AtMost, 45},
};

// Takes a copy, so sorting leaves the stored samples in run order. The list must not be empty.
// With an even count the two middle values are averaged: 1, 2, 4, 10 gives 3.
double MedianOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregate rows such as mean or stddev would count as extra repetitions, and zero iterations
    // would divide by zero below.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    // The function name carries no suffix such as /iterations:3, so kFigures can name a benchmark
    // without its settings.
    auto& measures = samples_[run.run_name.function_name];
    // The reported time covers all iterations: 0.5 s over 1000 of them is stored as 0.0005.
    measures[""].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
    for (const auto& [name, counter] : run.counters) measures[name].push_back(counter.value);
  }
}

// Returns -1 for an unknown benchmark, an unknown measure or an empty list. Callers test the sign,
// so a measure used here has to be non-negative.
double FigureReporter::Median(const std::string& bench, const std::string& measure) const {
  const auto b = samples_.find(bench);
  if (b == samples_.end()) return -1;
  const auto m = b->second.find(measure);
  return m == b->second.end() || m->second.empty() ? -1 : MedianOf(m->second);
}

void FigureReporter::Finalize() {
  std::ostream& out = GetOutputStream();
  bool header = false;
  char line[256];
  for (const Figure& f : kFigures) {
    const double value = Median(f.bench, f.measure);
    // A benchmark left out by a filter gives no row, and the header waits for the first row that
    // exists.
    if (value < 0) continue;
    double ratio = -1;
    if (f.ratioBench) {
      const double base = Median(f.ratioBench, "");
      // Rejects both a zero baseline and the -1 of one that did not run.
      if (base > 0) ratio = Median(f.bench, "") / base;
    } else if (f.ratioCounter) {
      ratio = Median(f.bench, f.ratioCounter);
    }
    if (!header) {
      // Neither lookup can miss: a value was found for this benchmark, and ReportRuns adds the ""
      // measure whenever it adds a benchmark.
      const auto n = samples_.find(f.bench)->second.at("").size();
      std::snprintf(line, sizeof line, "\nFigures (median of %zu repetition%s; times are wall time)\n", n,
                    n == 1 ? "" : "s");
      out << line;
      std::snprintf(line, sizeof line, "%-46s %14s %8s %10s %s\n", "figure", "value", "ratio", "goal", "met");
      out << line;
      header = true;
    }
    const bool onRatio = ratio >= 0 && !f.goalOnValue;
    const double judged = onRatio ? ratio : value * f.scale;
    const char* op = f.goal == Goal::AtMost ? "<=" : f.goal == Goal::Below ? "<" : ">=";
    const bool met = f.goal == Goal::AtMost ? judged <= f.limit
                     : f.goal == Goal::Below ? judged < f.limit
                                             : judged >= f.limit;
    char valueText[32], ratioText[16] = "-", goalText[24] = "-";
    std::snprintf(valueText, sizeof valueText, "%.2f %s", value * f.scale, f.unit);
    if (ratio >= 0) std::snprintf(ratioText, sizeof ratioText, "%.2fx", ratio);
    // Gives "<= 1.05x" for a goal on the ratio, "< 250us" for one on the value and ">= 6000" when
    // the unit is empty.
    if (f.goal != Goal::None)
      std::snprintf(goalText, sizeof goalText, "%s %g%s", op, f.limit, onRatio ? "x" : f.unit[0] ? f.unit : "");
    std::snprintf(line, sizeof line, "%-46s %14s %8s %10s %s\n", f.label, valueText, ratioText, goalText,
                  f.goal == Goal::None ? "-" : met ? "yes" : "no");
    out << line;
  }
  ConsoleReporter::Finalize();
}

}  // namespace bench
