// TwoDots: one frame of the busiest shipped level while a chain is drawn and the dots of the last
// one fall (update and the draw list), and the software raster of such a frame beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "MiniGame/TwoDots/dot.h"
#include "MiniGame/TwoDots/dots_player.h"
#include "MiniGame/TwoDots/grid_manager.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"

namespace {

using namespace TwoDots;

struct BusiestLevel {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  GridManager* game = nullptr;
  int frame = 0;

  BusiestLevel() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    game = InstantiateMiniGameMain<GridManager>(engine, host, MiniGameType::TWO_DOTS);
    if (!game) return;
    game->levelIndex = 35;  // the last level: 8 x 8, six colours
    game->gameObject().SetActive(true);
    host.StepUntil([&] { return game->round() != nullptr; }, 120);
    host.Step(60);
  }
  bool ok() const { return game && game->round(); }

  // Lets go of the chain (its dots go and the rest fall), and at once starts drawing the next.
  void NextChain() {
    game->OnDotUp();
    if (game->round()->outcome() != Outcome::Playing) game->StartGame();
    const PlannedChain plan = ChooseChain(*game->round());
    if (plan.dots.size() < 2) return;
    game->OnDotDown(*game->DotOf(plan.dots.front()), 0);
    for (size_t i = 1; i < plan.dots.size(); ++i) game->OnDotEnter(*game->DotOf(plan.dots[i]));
  }
  void Frame() {
    if (frame++ % 20 == 0) NextChain();  // a release every third of a second: dots always falling
    host.Step();
  }
};

void BM_TwoDotsFrameWhileDrawingAndFalling(benchmark::State& state) {
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the template or the level list does not load");
    return;
  }
  for (auto _ : state) level.Frame();
  state.counters["draw_items"] =
      static_cast<double>(level.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
  state.counters["chain"] = static_cast<double>(level.game->round()->chain().size());
}
BENCHMARK(BM_TwoDotsFrameWhileDrawingAndFalling)->Unit(benchmark::kMicrosecond);

void BM_TwoDotsRaster(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the template or the level list does not load");
    return;
  }
  for (int i = 0; i < 25; ++i) level.Frame();  // mid-fall, a chain held
  PaintLastFrame(state, level.engine, engine::Color::FromBytes(35, 35, 44));
}
BENCHMARK(BM_TwoDotsRaster)->Unit(benchmark::kMillisecond);

}  // namespace
