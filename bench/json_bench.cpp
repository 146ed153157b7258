// Parsing one JSON object of many members: the game's JSON finds members through an index, so
// the time grows linearly with the member count, as with the library's sorted object; the
// library's plain order-keeping object searches its list on every insert and grows
// quadratically.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/json.h"

namespace {

// {"h00001":{"S":1},"h00002":{"S":1},...}: the shape of a large challenge or progress text.
std::string ObjectText(std::int64_t members) {
  std::string text = "{";
  for (std::int64_t i = 1; i <= members; ++i) {
    if (i > 1) text += ",";
    text += "\"h" + std::to_string(100000 + i).substr(1) + "\":{\"S\":1}";
  }
  return text + "}";
}

void ParseWithIndex(benchmark::State& state) {
  const std::string text = ObjectText(state.range(0));
  for (auto _ : state) {
    eng::Json document;
    std::string error;
    if (!eng::ParseJson(text, document, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(document);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseWithIndex)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

// For scale: the library's sorted object, which keeps no order.
void ParseWithSortedObject(benchmark::State& state) {
  const std::string text = ObjectText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseWithSortedObject)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

void ParseWithPlainOrderedObject(benchmark::State& state) {
  const std::string text = ObjectText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseWithPlainOrderedObject)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(80000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
