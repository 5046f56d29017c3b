// Pin's busiest level (a rope, water poured on lava above the hero, a guard, six pins) with the
// water falling, made the way the Games window makes it: one physics step alone, one whole frame
// (input, steps, update, the draw list), and the software renderer painting that frame. Goal:
// step, update and draw list under 1 ms; the raster beside it.
#include <benchmark/benchmark.h>

#include "MiniGame/Pin/game_manager.h"
#include "MiniGame/Pin/level_view.h"
#include "MiniGame/mini_game_table.h"
#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "bench/physics_step.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kBusiest = 8;

struct BusiestLevel {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  Pin::GameManager* game = nullptr;

  BusiestLevel() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    game = InstantiateMiniGameMain<Pin::GameManager>(engine, host, MiniGameType::PIN_GAME);
    if (!game) return;
    game->gameObject().SetActive(true);
    game->LoadLevelToPlay(kBusiest);
    host.StepUntil([&] { return game->loaded(); }, 120);
    host.Step(2);
    // The water tank's pin: the water falls on the lava.
    auto& input = engine.Get<engine::Input>();
    input.InjectPointerDown(0, game->view->WorldToScreen({-2.3f, 2.2f}));
    host.Step(1);
    input.InjectPointerUp(0, game->view->WorldToScreen({-2.3f, 2.2f}));
    host.Step(20);  // the pin is out; the water is falling
  }
  bool ok() const { return game && game->loaded() && game->flow().gameState == Pin::GAMESTATE::PLAYING; }
};

void BM_PinPhysicsStep(benchmark::State& state) {
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the busiest level did not start");
    return;
  }
  TimePhysicsStepAfterEachFrame(state, level.host, level.engine.Get<engine::physics2d::PhysicsWorld2D>());
}
BENCHMARK(BM_PinPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PinFrame(benchmark::State& state) {
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the busiest level did not start");
    return;
  }
  for (auto _ : state) level.host.Step(1);
  state.counters["draw_items"] = static_cast<double>(level.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
}
BENCHMARK(BM_PinFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_PinRaster(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the busiest level did not start");
    return;
  }
  PaintLastFrame(state, level.engine, engine::Color::FromBytes(30, 40, 64));
}
BENCHMARK(BM_PinRaster)->Unit(benchmark::kMillisecond);

}  // namespace
