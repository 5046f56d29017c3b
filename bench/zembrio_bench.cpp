// The tile-pair game's largest shipped board (the most tiles): the path rule over every pair of
// its tiles, one frame of the game in play (a pair tapped and linked every 0.75 s, so a line and a
// removal are always under way), and the software renderer painting that frame. Goal: the
// frame's update and draw list under 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <string>

#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "MiniGame/Zembrio/find_link.h"
#include "MiniGame/Zembrio/grid_manager.h"
#include "MiniGame/Zembrio/level_data.h"
#include "MiniGame/Zembrio/pair_solver.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace ZembrioGame;

// The shipped level with the most tiles.
LevelData Largest() {
  LevelData best;
  size_t most = 0;
  for (int n = 0; std::filesystem::exists(std::string(HT_SOURCE_DIR) + "/data/zembrio/levels/" + std::to_string(n) + ".json"); ++n) {
    std::string error;
    const auto level = ReadLevel(test_support::ShippedFile("zembrio/levels/" + std::to_string(n) + ".json"), "level", 1000, error);
    if (level && BoardOf(*level).tileCells().size() > most) {
      most = BoardOf(*level).tileCells().size();
      best = *level;
    }
  }
  return best;
}

void BM_ZembrioFindLinkEveryPair(benchmark::State& state) {
  const LevelData level = Largest();
  PairBoard board = BoardOf(level);
  engine::Random random(7);
  board.Deal(64, level.quorvelCount, [&random](int lo, int hi) { return random.Range(lo, hi); });
  std::vector<Cell> tiles;
  for (int index : board.tileCells()) tiles.push_back(board.CellAt(index));
  int64_t linked = 0;
  for (auto _ : state) {
    linked = 0;
    for (size_t i = 0; i < tiles.size(); ++i)
      for (size_t j = i + 1; j < tiles.size(); ++j) linked += FindPath(board, tiles[i], tiles[j]).has_value();
  }
  state.counters["tiles"] = static_cast<double>(tiles.size());
  state.counters["pairs"] = static_cast<double>(tiles.size() * (tiles.size() - 1) / 2);
  state.counters["linked"] = static_cast<double>(linked);
}
BENCHMARK(BM_ZembrioFindLinkEveryPair)->Unit(benchmark::kMillisecond);

struct LargestInPlay {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  GridManager* grid = nullptr;
  int frame = 0;

  LargestInPlay() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    grid = InstantiateMiniGameMain<GridManager>(engine, host, MiniGameType::ZEMBRIO);
    if (!grid) return;
    grid->currentLevel = Largest().id;
    grid->gameObject().SetActive(true);
    host.StepUntil([&] { return grid->levelReady(); }, 240);
  }
  // Every 45 frames the pair to tap next (found outside the timing; a fresh deal when the board
  // is clear).
  std::optional<std::pair<Cell, Cell>> NextTap() {
    if (frame++ % 45 != 0) return std::nullopt;
    if (grid->round().board().tilesLeft() == 0) grid->LoadLevelData();
    const auto pairs = LinkablePairs(grid->round().board());
    if (pairs.empty()) return std::nullopt;
    return pairs.front();
  }
  void Frame(const std::optional<std::pair<Cell, Cell>>& tap) {
    if (tap) {
      grid->OnClickBlock(tap->first);
      grid->OnClickBlock(tap->second);
    }
    host.Step(1);
  }
};

void BM_ZembrioFrame(benchmark::State& state) {
  LargestInPlay game;
  if (!game.grid || !game.grid->levelReady()) {
    state.SkipWithError("the game does not start");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const auto tap = game.NextTap();
    state.ResumeTiming();
    game.Frame(tap);  // the taps and their link test belong to the frame, as in play
  }
  state.counters["tiles"] = static_cast<double>(game.grid->round().board().tileCells().size());
  state.counters["items"] = static_cast<double>(game.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
}
BENCHMARK(BM_ZembrioFrame)->Unit(benchmark::kMicrosecond);

void BM_ZembrioRaster(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  LargestInPlay game;
  if (!game.grid || !game.grid->levelReady()) {
    state.SkipWithError("the game does not start");
    return;
  }
  for (int i = 0; i < 3; ++i) game.Frame(game.NextTap());  // a pair linked: the line is drawn
  PaintLastFrame(state, game.engine, engine::Color::FromBytes(46, 64, 87));
}
BENCHMARK(BM_ZembrioRaster)->Unit(benchmark::kMillisecond);

}  // namespace
