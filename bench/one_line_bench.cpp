// OneLine: the one-stroke search on the largest level, how hard each shipped level is to the
// search (dots, paths, one-way paths, the one-dot steps allowed, nodes searched), and one frame of
// the largest level while the stroke is drawn (half the paths drawn, the loose end following the
// finger), with the software renderer painting that frame beside it. Goal: the frame's update and
// draw list under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include <cstdlib>
#include <memory>

#include "MiniGame/OneLine/drag_line_ctrl.h"
#include "MiniGame/OneLine/level_ctrl.h"
#include "MiniGame/OneLine/level_data.h"
#include "MiniGame/OneLine/one_line_solver.h"
#include "bench/frame_raster.h"
#include "bench/mini_game_instance.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace OneLine;

constexpr int kShippedLevels = 36;

LevelRecord ShippedLevel(int number) {
  const std::string file = "one_line/level_" + std::to_string(number) + ".json";
  return ReadLevelRecord(test_support::ShippedFile(file), file);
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

// The game made as the Games window makes it, at the largest level, with half its stroke drawn
// and the finger held off the dots.
struct HalfDrawn {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  DragLineCtrl1* stroke = nullptr;
  engine::Vector2 off;

  bool SetUp() {
    engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
    engine.Get<engine::render::Renderer>().SetHeadlessScreenSize({540.0f, 960.0f});
    engine::GameObject* instance = InstantiateMiniGame(engine, host, MiniGameType::ONE_LINE);
    if (!instance) return false;
    LevelCtrl1* level = instance->GetComponentInChildren<LevelCtrl1>(true);
    level->gameObject().SetActive(true);
    level->level = kShippedLevels - 1;
    level->LoadLevel();
    stroke = instance->GetComponentInChildren<DragLineCtrl1>(true);
    host.StepUntil([&] { return stroke->ready(); }, 120);
    if (!stroke->ready()) return false;
    const std::vector<int> dots = SolveStroke(*stroke->levelSO).dots;
    auto& input = engine.Get<engine::Input>();
    input.InjectPointerDown(0, stroke->DotScreenPoint(dots[0]));
    host.Step();
    for (size_t i = 1; i <= dots.size() / 2; ++i) {
      input.InjectPointerMove(0, stroke->DotScreenPoint(dots[i]));
      host.Step();
    }
    const engine::Vector2 end = stroke->DotScreenPoint(dots[dots.size() / 2]);
    off = {end.x + 66.0f, end.y + 66.0f};  // between dots
    return stroke->board().numLine() == static_cast<int>(dots.size() / 2);
  }
  void Frame(int i) {
    engine.Get<engine::Input>().InjectPointerMove(0, {off.x + static_cast<float>(i % 2), off.y});
    host.Step();
  }
};

void BM_OneLineFrameWhileDrawing(benchmark::State& state) {
  HalfDrawn game;
  if (!game.SetUp()) {
    state.SkipWithError("the largest level does not come up half drawn");
    return;
  }
  int i = 0;
  for (auto _ : state) game.Frame(++i);
  state.counters["paths_drawn"] = game.stroke->board().numLine();
  state.counters["draw_items"] = static_cast<double>(game.engine.Get<engine::render::Renderer>().lastFrame().Items().size());
}
BENCHMARK(BM_OneLineFrameWhileDrawing)->Unit(benchmark::kMicrosecond);

void BM_OneLineRasterWhileDrawing(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  HalfDrawn game;
  if (!game.SetUp()) {
    state.SkipWithError("the largest level does not come up half drawn");
    return;
  }
  game.Frame(1);
  PaintLastFrame(state, game.engine, engine::Color::FromBytes(30, 40, 64));
}
BENCHMARK(BM_OneLineRasterWhileDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
