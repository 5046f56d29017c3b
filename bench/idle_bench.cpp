// The home, and WaterSort opened from the Games window, sitting idle in an offscreen SDL window
// (software renderer), one frame each, beside the anchor: a window of the same size that only
// clears and presents. x_anchor is the ratio; goal at most 1.5 for both. tools/idle_cpu measures
// the same in a real window under a virtual display, as whole-process processor time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/game_scene.h"
#include "bench/anchors.h"
#include "bench/frame_raster.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/platform/sdl_window_host.h"
#include "engine/render/sdl_backend.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct WindowedGame {
  engine::Engine engine;
  std::unique_ptr<engine::SdlWindowHost> host;
  std::string error;

  WindowedGame() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    engine::WindowOptions options;
    options.pace = false;
    host = engine::SdlWindowHost::Open(engine, options, &error);
    if (!host) return;
    app::BuildGameScene(engine);
    Frames(90);  // the record loads, the home's entrance settles
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host->Step(kFrame);
  }
  // A finger's tap on the 540 x 960 canvas, then `settle` frames.
  void Tap(float x, float y, int settle) {
    engine.Get<engine::Input>().InjectPointerDown(0, {x, y});
    Frames(1);
    engine.Get<engine::Input>().InjectPointerUp(0, {x, y});
    Frames(1 + settle);
  }
};

void IdleAgainstMinimalWindow(benchmark::State& state, bool openWaterSort) {
  UseOffscreenSoftwareRenderer();
  WindowedGame game;
  if (!game.host) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  if (openWaterSort) {
    game.Tap(52, 377, 40);    // Games
    game.Tap(105, 720, 60);   // WaterSort: loads its template
    game.Tap(105, 720, 120);  // and starts it
  }
  game.Frames(120);  // idle from here on
  auto minimal = bench::MinimalWindow::Open(540, 960);
  if (!minimal) {
    state.SkipWithError("the minimal window does not open");
    return;
  }
  for (auto _ : state) game.host->Step(kFrame);
  bench::Report(state, bench::Compare([&] { game.host->Step(kFrame); }, [&] { minimal->Frame(); }));
}

void BM_IdleHome(benchmark::State& state) { IdleAgainstMinimalWindow(state, false); }
void BM_IdleMiniGame(benchmark::State& state) { IdleAgainstMinimalWindow(state, true); }
BENCHMARK(BM_IdleHome)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleMiniGame)->Unit(benchmark::kMicrosecond);

}  // namespace
