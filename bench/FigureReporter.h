#pragma once
// The console output, followed by one line per figure the benchmarks stand for: the median
// over the repetitions, its ratio to a baseline measured in the same run, and the goal.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // Per benchmark, per measure ("" for wall time per iteration in seconds, else a counter):
  // one value for each repetition.
  std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
  // The median of a measure, or a negative value when the benchmark did not run.
  double Median(const std::string& bench, const std::string& measure) const;
};

}  // namespace bench
