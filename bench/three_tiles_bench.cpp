// ThreeTiles: the solver on the largest level's deals; the figure: of a hundred first deals of
// each shipped level, how many the solver clears, proves unclearable or leaves open, so how many
// a start deals again, and how many deals and nodes a start takes; and one frame of the largest
// level in play (a tile flying into the tray), made as the Games window makes the game, with the
// software renderer painting that frame beside it. Goal: the frame's update and draw list under
// 1 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <cstdlib>

#include "MiniGame/ThreeTiles/level_manager.h"
#include "MiniGame/ThreeTiles/tile_solver.h"
#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace ThreeTiles;

const std::vector<LevelData>& ShippedLevels() {
  static const std::vector<LevelData> levels = [] {
    std::vector<LevelData> out;
    for (int n = 0;; ++n) {
      const std::string text = test_support::ShippedFile("three_tiles/level_" + std::to_string(n) + ".json");
      if (text.empty()) break;
      out.push_back(ReadLevel(text, "level_" + std::to_string(n) + ".json"));
    }
    return out;
  }();
  return levels;
}

// The shipped level with the most tiles (the first of them on a tie).
size_t LargestLevel() {
  const auto& levels = ShippedLevels();
  size_t largest = 0;
  for (size_t n = 0; n < levels.size(); ++n)
    if (levels[n].CountTotalTile() > levels[largest].CountTotalTile()) largest = n;
  return largest;
}

DrawInclusive Draws(engine::Random& random) {
  return [&random](int lo, int hi) { return random.RangeInclusive(lo, hi); };
}

void BM_ThreeTilesSolveLargestLevel(benchmark::State& state) {
  const auto& levels = ShippedLevels();
  if (levels.empty()) {
    state.SkipWithError("the shipped levels do not read");
    return;
  }
  const size_t largest = LargestLevel();
  uint64_t seed = 0;
  int64_t nodes = 0, cleared = 0, runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Random random(++seed);
    const TileBoard board(levels[largest], *GetTilesIds(levels[largest], Draws(random)));
    state.ResumeTiming();
    const Solution solution = Solve(board);
    benchmark::DoNotOptimize(solution.moves.data());
    nodes += solution.nodes;
    cleared += solution.result == SolveResult::Clearable ? 1 : 0;
    ++runs;
  }
  state.counters["level"] = static_cast<double>(largest);
  state.counters["tiles"] = levels[largest].CountTotalTile();
  state.counters["nodes_per_solve"] = static_cast<double>(nodes) / static_cast<double>(runs);
  state.counters["cleared_share"] = static_cast<double>(cleared) / static_cast<double>(runs);
}
BENCHMARK(BM_ThreeTilesSolveLargestLevel)->Unit(benchmark::kMillisecond);

void BM_ThreeTilesFirstDeals(benchmark::State& state) {
  const auto& levels = ShippedLevels();
  const size_t index = static_cast<size_t>(state.range(0));
  if (index >= levels.size()) {
    state.SkipWithError("no such level");
    return;
  }
  const LevelData& level = levels[index];
  int cleared = 0, unclearable = 0, undecided = 0, keptUnproved = 0;
  int64_t deals = 0, nodes = 0, mostDeals = 0;
  for (auto _ : state) {
    cleared = unclearable = undecided = keptUnproved = 0;
    deals = nodes = mostDeals = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      engine::Random first(seed);
      switch (Solve(TileBoard(level, *GetTilesIds(level, Draws(first)))).result) {
        case SolveResult::Clearable: ++cleared; break;
        case SolveResult::NotClearable: ++unclearable; break;
        case SolveResult::Undecided: ++undecided; break;
      }
      engine::Random start(seed);
      const Deal deal = DealClearable(level, Draws(start));
      deals += deal.deals;
      mostDeals = std::max<int64_t>(mostDeals, deal.deals);
      keptUnproved += deal.solution.result == SolveResult::Clearable ? 0 : 1;
      nodes += deal.solution.nodes;
    }
  }
  state.counters["layers"] = static_cast<double>(level.shapes.size());
  state.counters["tiles"] = level.CountTotalTile();
  state.counters["cleared"] = cleared;
  state.counters["unclearable"] = unclearable;
  state.counters["undecided"] = undecided;
  state.counters["redealt"] = unclearable + undecided;
  state.counters["deals_mean"] = static_cast<double>(deals) / 100.0;
  state.counters["deals_most"] = static_cast<double>(mostDeals);
  state.counters["kept_unproved"] = keptUnproved;
}
BENCHMARK(BM_ThreeTilesFirstDeals)->DenseRange(0, 29)->Iterations(1)->Unit(benchmark::kMillisecond);

// The largest level on the screen, a free tile tapped every 30 frames (undone once the tray holds
// five), so that a flight or a slide is always under way.
struct LargestLevelInPlay {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  LevelManager* game = nullptr;
  int frame = 0;

  LargestLevelInPlay() {
    game = InstantiateMiniGameMain<LevelManager>(engine, host, MiniGameType::THREE_TILES);
    if (!game) return;
    game->currentLevel = static_cast<int32_t>(LargestLevel());
    game->gameObject().SetActive(true);
    host.StepUntil([&] { return game->board() != nullptr; }, 120);
  }
  void Frame() {
    if (frame++ % 30 == 0 && game->board()->outcome() == Outcome::Playing) {
      if (game->board()->tray().size() >= 5) {
        game->ReverseLastMove();
      } else {
        for (int t = 0; t < game->board()->TileCount(); ++t)
          if (game->board()->Clickable(t)) {
            game->HandleSelectedTile(t);
            break;
          }
      }
    }
    host.Step(1);
  }
};

void BM_ThreeTilesFrameLargestLevel(benchmark::State& state) {
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  LargestLevelInPlay play;
  if (!play.game || !play.game->board()) {
    state.SkipWithError("the game does not start");
    return;
  }
  for (auto _ : state) play.Frame();
  state.counters["tiles"] = play.game->board()->TileCount();
  state.counters["draw_items"] = static_cast<double>(play.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
}
BENCHMARK(BM_ThreeTilesFrameLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_ThreeTilesRasterLargestLevel(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  LargestLevelInPlay play;
  if (!play.game || !play.game->board()) {
    state.SkipWithError("the game does not start");
    return;
  }
  for (int i = 0; i < 10; ++i) play.Frame();
  PaintLastFrame(state, play.engine, engine::Color::FromBytes(43, 94, 99));
  state.counters["draw_items"] = static_cast<double>(play.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
}
BENCHMARK(BM_ThreeTilesRasterLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
