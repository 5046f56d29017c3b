// WaterSort: the solver on the largest level, one frame of the game while a pour animates, and
// the share of random fillings a solver wins for every shipped level (a hundred seeds each).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/mini_game_instance.h"
#include "MiniGame/WaterSort/field.h"
#include "MiniGame/WaterSort/level_list.h"
#include "MiniGame/WaterSort/water_solver.h"
#include "MiniGame/WaterSort/water_sort_plug.h"
#include "MiniGame/host/mini_game_popup.h"
#include "MiniGame/mini_game_table.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/template.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace WaterSort;

const LevelList& ShippedLevels() {
  static const LevelList list = [] {
    std::string error;
    auto read = ReadLevelList(test_support::ShippedFile("water_sort/levels.json"), "levels.json", error);
    return read ? *read : LevelList{};
  }();
  return list;
}

WaterBoard Filling(const LevelData& level, uint64_t seed) {
  engine::Random random(seed);
  WaterBoard board;
  board.Generate(level.colorAmount, level.bottleAmount, [&random](int lo, int hi) { return random.RangeInclusive(lo, hi); });
  return board;
}

constexpr int64_t kBudget = 100000;

void BM_WaterSortSolveLargestLevel(benchmark::State& state) {
  const LevelList& levels = ShippedLevels();
  if (levels.Count() == 0) {
    state.SkipWithError("the shipped level list does not read");
    return;
  }
  const LevelData& largest = levels.listLevels.back();
  uint64_t seed = 0;
  int64_t nodes = 0, won = 0, runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const WaterBoard board = Filling(largest, ++seed);
    state.ResumeTiming();
    const Solution solution = Solve(board, kBudget);
    benchmark::DoNotOptimize(solution.moves.data());
    nodes += solution.nodes;
    won += solution.result == SolveResult::Winnable ? 1 : 0;
    ++runs;
  }
  state.counters["nodes_per_solve"] = static_cast<double>(nodes) / static_cast<double>(runs);
  state.counters["winnable_share"] = static_cast<double>(won) / static_cast<double>(runs);
}
BENCHMARK(BM_WaterSortSolveLargestLevel)->Unit(benchmark::kMillisecond);

// Frames of the largest level while its pours animate: tilt, stream, slots filling and draining.
void BM_WaterSortFrameWhilePouring(benchmark::State& state) {
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  Field* field = InstantiateMiniGameMain<Field>(engine, host, MiniGameType::WATER_SORT);
  if (!field) {
    state.SkipWithError("the template does not load");
    return;
  }
  field->currentLevel = ShippedLevels().Count() - 1;
  field->gameObject().SetActive(true);
  host.StepUntil([&] { return field->BottleCount() > 0; }, 120);

  // Taps a pour that moves something; a new deal when none is left.
  const auto startPour = [&] {
    if (field->board().outcome() != Outcome::Playing) field->Rebuild();
    for (int i = 0; i < field->BottleCount(); ++i)
      for (int j = 0; j < field->BottleCount(); ++j)
        if (!field->board().bottles()[static_cast<size_t>(i)].isFull && field->board().Check(i, j).Moves() > 0) {
          field->BottleAt(i)->onTapped(i);
          field->BottleAt(j)->onTapped(j);
          return;
        }
    field->Rebuild();
  };
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame % 45 == 0) startPour();  // a pour every 0.75 s: always one animating
    ++frame;
    state.ResumeTiming();
    host.Step();
  }
  state.counters["bottles"] = field->BottleCount();
}
BENCHMARK(BM_WaterSortFrameWhilePouring)->Unit(benchmark::kMicrosecond);

// The figure: of a hundred fillings of each level, how many a solver wins, loses for certain, or
// leaves open within its budget.
void BM_WaterSortWinnableFillings(benchmark::State& state) {
  const LevelList& levels = ShippedLevels();
  const int index = static_cast<int>(state.range(0));
  if (index >= levels.Count()) {
    state.SkipWithError("no such level");
    return;
  }
  int winnable = 0, unwinnable = 0, undecided = 0;
  for (auto _ : state) {
    winnable = unwinnable = undecided = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      switch (Solve(Filling(levels.listLevels[static_cast<size_t>(index)], seed), kBudget).result) {
        case SolveResult::Winnable: ++winnable; break;
        case SolveResult::Unwinnable: ++unwinnable; break;
        case SolveResult::Undecided: ++undecided; break;
      }
    }
  }
  state.counters["colours"] = levels.listLevels[static_cast<size_t>(index)].colorAmount;
  state.counters["bottles"] = levels.listLevels[static_cast<size_t>(index)].bottleAmount;
  state.counters["winnable"] = winnable;
  state.counters["unwinnable"] = unwinnable;
  state.counters["undecided"] = undecided;
}
BENCHMARK(BM_WaterSortWinnableFillings)->DenseRange(0, 31)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
