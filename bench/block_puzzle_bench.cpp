// Block puzzle: the drop test of a shape over every board position (the hover and the two checks
// a release makes), and one frame of the busiest shipped level with a shape being dragged.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/mini_game_instance.h"
#include "MiniGame/BlockPuzzle/block_data.h"
#include "MiniGame/BlockPuzzle/grid_manager.h"
#include "MiniGame/BlockPuzzle/level_ctrl.h"
#include "MiniGame/BlockPuzzle/shape_manager.h"
#include "MiniGame/host/mini_game_popup.h"
#include "MiniGame/mini_game_table.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace BlockPuzzle;

struct ShippedData {
  ShapeCatalogue shapes;
  std::vector<LevelDefinition> levels;
  int busiest = 0;  // the level with the most pre-filled cells
};

const ShippedData& Data() {
  static const ShippedData data = [] {
    ShippedData d;
    d.shapes = ReadShapes(test_support::ShippedFile("block_puzzle/shapes.json"), "shapes.json");
    d.levels = ReadLevels(test_support::ShippedFile("block_puzzle/levels.json"), "levels.json", d.shapes);
    int most = -1;
    for (size_t i = 0; i < d.levels.size(); ++i) {
      int filled = 0;
      for (const auto& row : d.levels[i].board)
        for (bool cell : row) filled += cell ? 1 : 0;
      if (filled > most) most = filled, d.busiest = static_cast<int>(i);
    }
    return d;
  }();
  return data;
}

// Every top-left offset from one off the board to the far edge, for the 3 x 3 block on the
// busiest board: hover, overlap and outside checks, as each drag step and release does.
void BM_BlockPuzzleDropTestEveryPosition(benchmark::State& state) {
  const ShippedData& data = Data();
  Board board;
  board.LoadLevel(data.levels[static_cast<size_t>(data.busiest)]);
  const ShapeDefinition& shape = *data.shapes.at("O3");
  int placeable = 0;
  for (auto _ : state) {
    placeable = 0;
    for (int r = -1; r <= board.rows(); ++r)
      for (int c = -1; c <= board.columns(); ++c) {
        board.Select(Board::Covered(r, c, shape));
        placeable += !board.CheckOverlap() && !board.CheckOutside(shape.numSquare) ? 1 : 0;
      }
    benchmark::DoNotOptimize(placeable);
  }
  state.counters["positions"] = (board.rows() + 2) * (board.columns() + 2);
  state.counters["placeable"] = placeable;
}
BENCHMARK(BM_BlockPuzzleDropTestEveryPosition)->Unit(benchmark::kMicrosecond);

// A frame of the busiest level, drawn, while a shape is dragged to and fro over the board.
void BM_BlockPuzzleFrameBusiestLevel(benchmark::State& state) {
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  engine.Get<engine::render::Renderer>().SetHeadlessScreenSize({540.0f, 960.0f});
  engine::GameObject* instance = InstantiateMiniGame(engine, host, MiniGameType::BLOCK_PUZZLE);
  if (!instance) {
    state.SkipWithError("the template does not load");
    return;
  }
  engine::GameObject& root = *instance;
  LevelCtrl* level = root.GetComponentInChildren<LevelCtrl>(true);
  level->gameObject().SetActive(true);
  level->ChooseLevel(Data().busiest);
  ShapeManager* manager = root.GetComponentInChildren<ShapeManager>(true);
  host.StepUntil([&] { return !level->loading() && level->level(); }, 120);
  GridManager* grid = root.GetComponentInChildren<GridManager>(true);
  engine::ui::RectTransform* slot = nullptr;
  for (auto* rect : root.GetComponentsInChildren<engine::ui::RectTransform>(true))
    if (rect->gameObject().name() == "Slot 0") slot = rect;
  if (!slot || !manager->round().SlotShape(0)) {
    state.SkipWithError("no shape in the first slot");
    return;
  }
  auto& input = engine.Get<engine::Input>();
  input.InjectPointerDown(0, slot->ScreenCenter());
  host.Step();
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int cell = frame++ % 81;
    input.InjectPointerMove(0, grid->CellCenter({cell / 9, cell % 9}));
    state.ResumeTiming();
    host.Step();
  }
  input.InjectPointerUp(0, slot->ScreenCenter());
  host.Step();
  state.counters["level"] = Data().busiest;
}
BENCHMARK(BM_BlockPuzzleFrameBusiestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
