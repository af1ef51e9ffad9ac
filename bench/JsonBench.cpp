// Reading data files: objects with many keys (saves, remote configuration) must parse in linear time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/reflect/JsonParse.h"

namespace {

std::string ObjectOfKeys(long long n) {
  std::string text = "{";
  for (long long i = 0; i < n; ++i) text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

void BM_ParseObjectOfKeys(benchmark::State& state) {
  const std::string text = ObjectOfKeys(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseJson(text, "bench.json"));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseObjectOfKeys)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
