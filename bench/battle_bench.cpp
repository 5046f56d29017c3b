// A whole arena battle between two generated units on the shipped map and templates, headless at
// 60 frames a second with nobody at the controls. Reports simulated seconds per wall-clock second
// (goal: over 500, a 60-second battle in under 0.12 s).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "battle/control/battle_camera.h"
#include "battle/flow/battle_arena.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_map_data.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/battle_ui_template.h"
#include "battle/flow/battle_unit_templates.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"

namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Arena {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  std::shared_ptr<BattleAssets> assets = BattleAssets::Make();
  BattleController* controller = nullptr;

  Arena() {
    engine::Scene& scene = engine.scene();
    engine::BuildScope build(scene);
    controller = &BuildBattleArena(scene, assets, engine.config().dataRoot).controller;
  }
};

void BM_HeadlessArenaBattle(benchmark::State& state) {
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  GameConfigProblems problems;
  auto config = ReadGameConfig(ReadText(std::string(HT_SOURCE_DIR) + "/data/config/game_config.json"), problems);
  if (!config) {
    state.SkipWithError("the shipped configuration does not read");
    return;
  }
  UserCharacterData hero;
  hero.SetConfig(config->CharacterConfig(), config->GearConfig());
  hero.level = 1;
  hero.viewAttribute = Attribute({{IAttribute::ATK, 100}, {IAttribute::HP, 1000}, {IAttribute::DEF, 10},
                                  {IAttribute::ASPEED, 1.5f}, {IAttribute::CRIT_RATE, 0.05f},
                                  {IAttribute::CRIT_DMG, 1.5f}, {IAttribute::ACCURACY, 0.05f},
                                  {IAttribute::MSPEED, 10}});
  UserCharacterData challenger = hero;
  challenger.SetConfig(config->CharacterConfig(), config->GearConfig());

  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto arena = std::make_unique<Arena>();
    bool ended = false;
    arena->controller->StartPvp(hero, challenger, [&](bool) { ended = true; });
    const double start = arena->engine.time().time();
    state.ResumeTiming();
    for (int frame = 0; frame < 60 * 300 && !ended; ++frame) arena->host.Step();
    state.PauseTiming();
    simulated += arena->engine.time().time() - start;
    if (!ended) state.SkipWithError("the battle did not end within 300 simulated seconds");
    arena.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessArenaBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
