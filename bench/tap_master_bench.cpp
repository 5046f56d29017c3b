// TapMaster's largest block (7 x 7 x 7) in play: one frame of the game's objects (the camera
// turning, cubes in flight, the hover pick, the block's triangles built in far-to-near order),
// one tap's pick against the cubes, and the software renderer painting the block. Goals: the
// frame's update and draw list under 1 ms, the block's raster under 2 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/cube_view.h"
#include "MiniGame/TapMaster/level_manager.h"
#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"

namespace {

using namespace TapMaster;

// Made as the Games window makes the game (its template sets every link), then given the block.
struct LargestBlock {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  CubeCtrl* cubes = nullptr;
  CubeView* view = nullptr;

  LargestBlock() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    LevelManager* game = InstantiateMiniGameMain<LevelManager>(engine, host, MiniGameType::TAP_MASTER);
    if (!game) return;
    game->gameObject().SetActive(true);
    host.Step(2);
    cubes = game->cubeCtrl.Get();
    view = game->gameObject().GetComponentInChildren<CubeView>(true);
    cubes->SpawnCube({7, 7, 7});
    host.Step(2);
    // A few cubes in flight, and the pointer held and moving: the camera turns every frame.
    int flying = 0;
    for (int id : cubes->block().FreeCubes())
      if (flying++ < 20) cubes->TapCube(id);
    engine.Get<engine::Input>().InjectPointerDown(0, {100.0f, 500.0f});
    host.Step(1);
  }
  // The block's own items in the frame drawn last (its faces come as one list of triangles).
  engine::render::DrawList BlockItems() {
    engine::render::DrawList blockOnly;
    for (const engine::render::DrawItem& item : engine.Get<engine::render::Renderer>().lastFrame().Items())
      if (item.kind == engine::render::DrawKind::Triangles) blockOnly.Add(item);
    return blockOnly;
  }
  bool ready() { return cubes && view && !BlockItems().Items().empty(); }
  void Frame(int i) {
    engine.Get<engine::Input>().InjectPointerMove(0, {100.0f + static_cast<float>(i % 2), 500.0f});
    host.Step(1);
  }
};

void BM_TapMasterFrame(benchmark::State& state) {
  LargestBlock block;
  if (!block.ready()) return state.SkipWithError("the template does not load");
  int i = 0;
  for (auto _ : state) block.Frame(++i);
  state.counters["triangles"] = static_cast<double>(block.BlockItems().Items().front().points.size() / 3);
}
BENCHMARK(BM_TapMasterFrame)->Unit(benchmark::kMicrosecond);

void BM_TapMasterTapPick(benchmark::State& state) {
  LargestBlock block;
  if (!block.ready()) return state.SkipWithError("the template does not load");
  const engine::Vector2 point = block.view->ScreenPointOf(block.cubes->block().cubes().back().ID);
  for (auto _ : state) benchmark::DoNotOptimize(block.view->CubeAt(point));
}
BENCHMARK(BM_TapMasterTapPick)->Unit(benchmark::kMicrosecond);

void BM_TapMasterRaster(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  LargestBlock block;
  if (!block.ready()) return state.SkipWithError("the template does not load");
  PaintList(state, block.engine, block.BlockItems(), engine::Color::FromBytes(30, 40, 64));
}
BENCHMARK(BM_TapMasterRaster)->Unit(benchmark::kMillisecond);

// The whole screen the block sits on (the game's panels and labels, and what shows through
// the panel's rounded corners), for comparison.
void BM_TapMasterScreenRaster(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  LargestBlock block;
  if (!block.ready()) return state.SkipWithError("the template does not load");
  PaintLastFrame(state, block.engine, engine::Color::FromBytes(30, 40, 64));
}
BENCHMARK(BM_TapMasterScreenRaster)->Unit(benchmark::kMillisecond);

}  // namespace
