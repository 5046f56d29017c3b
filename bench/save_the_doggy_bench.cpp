// SaveTheDoggy's busiest level (two dogs, five hives, 45 bees, glass, walls) mid-attempt, made
// the way the Games window makes it: one physics step alone, one whole frame (input, steps,
// update, the draw list), and the software renderer painting that frame. Goal: step, update and
// draw list under 1 ms; the raster beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MiniGame/SaveTheDoggy/game_manager.h"
#include "MiniGame/SaveTheDoggy/level_manager.h"
#include "MiniGame/SaveTheDoggy/level_view.h"
#include "MiniGame/host/mini_game_popup.h"
#include "MiniGame/mini_game_table.h"
#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "bench/physics_step.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/json/json_reader.h"
#include "engine/log/log.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless_host.h"
#include "engine/render/renderer.h"
#include "tests/support/run_program.h"

namespace {

using namespace SaveTheDoggy;

constexpr int kBusiest = 9;

// Returns the points of the entry at index level under "strokes", each read as an x, y pair in
// world units, since the caller maps them with WorldToScreen. A file that does not parse gives an
// empty vector.
std::vector<engine::Vector2> WinningStroke(int level) {
  std::vector<engine::Vector2> points;
  auto doc = engine::ParseJson(test_support::ReadFileText(HT_SOURCE_DIR "/tests/MiniGame/SaveTheDoggy/winning_strokes.json"));
  if (!doc) return points;
  for (const auto& p : (*doc)["strokes"][static_cast<size_t>(level)]["points"]) points.push_back({p[0].get<float>(), p[1].get<float>()});
  return points;
}

// The constructor plays the level up to the measured moment and returns early if the game or the
// stroke is missing, so each benchmark checks ok() before it measures.
struct BusiestLevel {
  engine::Engine engine;
  // Declared after engine because it is built on it: members are constructed in this order and
  // destroyed in reverse.
  engine::HeadlessHost host{engine};
  GameManager* game = nullptr;

  BusiestLevel() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    game = InstantiateMiniGameMain<GameManager>(engine, host, MiniGameType::SAVE_THE_DOGGY);
    if (!game) return;
    game->gameObject().SetActive(true);
    game->LoadLevel(kBusiest);
    host.StepUntil([&] { return static_cast<bool>(game->levelManager->currentLevel); }, 120);
    host.Step(2);
    auto& input = engine.Get<engine::Input>();
    const auto stroke = WinningStroke(kBusiest);
    // Must come before front() and back(), which are undefined on an empty vector.
    if (stroke.empty()) return;
    input.InjectPointerDown(0, game->view->WorldToScreen(stroke.front()));
    host.Step(1);
    // One step per point gives each move its own frame: a stroke of 10 points takes 1 step for the
    // press and 9 for the moves.
    for (size_t i = 1; i < stroke.size(); ++i) {
      input.InjectPointerMove(0, game->view->WorldToScreen(stroke[i]));
      host.Step(1);
    }
    input.InjectPointerUp(0, game->view->WorldToScreen(stroke.back()));
    host.AdvanceSeconds(6.0f);  // every hive has let its bees out; they are homing
  }
  // False for a missing game and for an attempt in any state but Countdown, whether not yet begun
  // or already over.
  bool ok() const { return game && game->attemptState().state() == AttemptState::Countdown; }
};

void BM_DoggyPhysicsStep(benchmark::State& state) {
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the busiest level did not start");
    return;
  }
  TimePhysicsStepAfterEachFrame(state, level.host, level.engine.Get<engine::physics2d::PhysicsWorld2D>());
}
// Play carries on from one iteration to the next, so a fixed count makes every run cover the same
// number of steps, however fast the machine.
BENCHMARK(BM_DoggyPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_DoggyFrame(benchmark::State& state) {
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the busiest level did not start");
    return;
  }
  for (auto _ : state) level.host.Step(1);
  // Counted once after the loop, so the figure is the last frame's, not a mean.
  state.counters["draw_items"] = static_cast<double>(level.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
}
BENCHMARK(BM_DoggyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_DoggyRaster(benchmark::State& state) {
  // Called before the level is built, so its engine starts with this choice already made.
  UseOffscreenSoftwareRenderer();
  BusiestLevel level;
  if (!level.ok()) {
    state.SkipWithError("the busiest level did not start");
    return;
  }
  PaintLastFrame(state, level.engine, engine::Color::FromBytes(30, 40, 64));
}
BENCHMARK(BM_DoggyRaster)->Unit(benchmark::kMillisecond);

}  // namespace
