// OneLine: the one-stroke search on the largest level, and how hard each shipped level is to the
// search (dots, paths, one-way paths, the one-dot steps allowed, nodes searched).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "MiniGame/OneLine/level_data.h"
#include "MiniGame/OneLine/one_line_solver.h"

namespace {

using namespace OneLine;

constexpr int kShippedLevels = 36;

LevelRecord ShippedLevel(int number) {
  const std::string file = "one_line/level_" + std::to_string(number) + ".json";
  std::ifstream in(std::string(HT_SOURCE_DIR) + "/data/" + file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadLevelRecord(text, file);
}

void BM_OneLineSolveLargestLevel(benchmark::State& state) {
  const LevelRecord level = ShippedLevel(kShippedLevels);
  StrokeSolution solution;
  for (auto _ : state) {
    solution = SolveStroke(level);
    benchmark::DoNotOptimize(solution.dots.data());
  }
  if (solution.verdict != StrokeVerdict::Drawable) state.SkipWithError("the largest level has no stroke");
  state.counters["dots"] = level.numRow;
  state.counters["paths"] = static_cast<double>(CountPaths(level).size());
  state.counters["nodes"] = static_cast<double>(solution.nodes);
}
BENCHMARK(BM_OneLineSolveLargestLevel)->Unit(benchmark::kMicrosecond);

// One run per level, the figures as counters: a table of difficulty, not a timing.
void BM_OneLineLevelDifficulty(benchmark::State& state) {
  const int number = static_cast<int>(state.range(0));
  const LevelRecord level = ShippedLevel(number);
  StrokeSolution solution;
  for (auto _ : state) solution = SolveStroke(level);
  int oneWay = 0, allowedSteps = 0;
  for (const Path& path : CountPaths(level)) oneWay += path.oneWay ? 1 : 0;
  for (int dot = 0; dot < level.numRow; ++dot)
    for (int other = 0; other < level.numRow; ++other) allowedSteps += level.Allowed(dot, other) ? 1 : 0;
  state.counters["dots"] = level.numRow;
  state.counters["paths"] = static_cast<double>(CountPaths(level).size());
  state.counters["oneWay"] = oneWay;
  state.counters["allowedSteps"] = allowedSteps;
  state.counters["nodes"] = static_cast<double>(solution.nodes);
  if (solution.verdict != StrokeVerdict::Drawable) state.SkipWithError("no stroke");
}
BENCHMARK(BM_OneLineLevelDifficulty)->DenseRange(1, kShippedLevels)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
