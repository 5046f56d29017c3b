// A whole arena battle between two generated units on the shipped map and templates, the opponent
// moving by plan, headless at 60 frames a second with nobody at the controls. Reports simulated
// seconds per wall-clock second (goal: over 500, a 60-second battle in under 0.12 s) and the
// slowest single frame (goal: under 1 ms). Also one planning pass of the opponent: sensing its
// world and searching its plan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "battle/ai/planning/counter_behavior.h"
#include "battle/ai/planning/goals/goals.h"
#include "battle/control/battle_camera.h"
#include "battle/units/character_controller.h"
#include "battle/flow/battle_arena.h"
#include "battle/flow/battle_controller.h"
#include "battle/flow/battle_map_data.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/battle_ui_template.h"
#include "battle/flow/battle_unit_templates.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/planning/action_provider.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/planning/component_lookup.h"
#include "engine/planning/planner.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_character_data.h"
#include "tests/support/shipped_file.h"

namespace {

// Processor time used so far by the calling thread alone, so waiting and work on other threads are
// not in it. Only the difference of two readings means anything: 2 s and 500,000,000 ns give 2500
// ms.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A complete battle world for one run. The host refers to the engine, so the engine is declared
// first and destroyed last. The controller is a plain pointer to what the build returned and must
// not be used once the arena is gone.
struct Arena {
  engine::Engine engine;
  engine::HeadlessHost host{engine};
  std::shared_ptr<BattleAssets> assets = BattleAssets::Make();
  BattleController* controller = nullptr;

  Arena() {
    engine::Scene& scene = engine.scene();
    // Held until the constructor ends, so the whole arena is built inside this scope.
    engine::BuildScope build(scene);
    controller = &BuildBattleArena(scene, assets, engine.config().dataRoot).controller;
  }
};

// Each iteration plays one fresh battle to its end. Building and tearing down the arena happen
// with the timer paused, so the measured time is the frame loop.
void BM_HeadlessArenaBattle(benchmark::State& state) {
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  GameConfigProblems problems;
  auto config = ReadGameConfig(test_support::ShippedFile("config/game_config.json"), problems);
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
  // Copied after the level and attributes are set, so both sides fight with equal numbers.
  UserCharacterData challenger = hero;
  challenger.SetConfig(config->CharacterConfig(), config->GearConfig());

  // These three run across all iterations: the first is a sum, the other two are maxima.
  double simulated = 0.0;
  double worst = 0.0;
  double worstCpu = 0.0;  // the same frame's own processor time: what a loaded machine does not inflate
  for (auto _ : state) {
    state.PauseTiming();
    auto arena = std::make_unique<Arena>();
    bool ended = false;
    arena->controller->StartPvp(hero, challenger, [&](bool) { ended = true; });
    // Read after the battle has started, so only time that passes in the frame loop counts as
    // simulated.
    const double start = arena->engine.time().time();
    state.ResumeTiming();
    // Stops at 18,000 frames, 300 seconds at 60 a second, so a battle that never finishes cannot
    // hang the run. The callback sets `ended` during a step, and the loop sees it before the next
    // one.
    for (int frame = 0; frame < 60 * 300 && !ended; ++frame) {
      const auto before = std::chrono::steady_clock::now();
      const double cpuBefore = ThreadCpuMs();
      arena->host.Step();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
      // Each maximum is kept by itself, so the slowest frame by wall clock and the slowest by
      // processor time may be different frames.
      worstCpu = std::max(worstCpu, ThreadCpuMs() - cpuBefore);
    }
    state.PauseTiming();
    simulated += arena->engine.time().time() - start;
    // Reports an error, because figures from a battle cut off at the cap would not describe a
    // whole one.
    if (!ended) state.SkipWithError("the battle did not end within 300 simulated seconds");
    // Destroyed here, while the timer is paused; left to the end of the loop body, the teardown
    // would be timed.
    arena.reset();
    state.ResumeTiming();
  }
  // A rate counter is divided by the measured time: 1200 simulated seconds over 2 timed seconds
  // show as 600.
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["worst_frame_ms"] = worst;
  state.counters["worst_frame_cpu_ms"] = worstCpu;
}
// Real time makes that rate one per wall-clock second; without it the library would divide by
// processor time.
BENCHMARK(BM_HeadlessArenaBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The opponent at the start of a battle (counts pre-filled: the plan is move, move, stand).
void BM_ArenaOpponentPlanningPass(benchmark::State& state) {
  engine::Log::Get().SetMinimumEchoLevel(engine::LogLevel::Error);
  GameConfigProblems problems;
  auto config = ReadGameConfig(test_support::ShippedFile("config/game_config.json"), problems);
  if (!config) {
    state.SkipWithError("the shipped configuration does not read");
    return;
  }
  // Level and attributes keep their defaults here, unlike in the battle benchmark.
  UserCharacterData hero;
  hero.SetConfig(config->CharacterConfig(), config->GearConfig());
  UserCharacterData challenger = hero;
  challenger.SetConfig(config->CharacterConfig(), config->GearConfig());
  Arena arena;
  arena.controller->StartPvp(hero, challenger, [](bool) {});
  // The only frame that runs. The counts are overwritten after it, so it cannot change them, and
  // every pass below plans from the same moment of the battle.
  arena.host.Step();
  engine::GameObject& bot = arena.controller->challengerController()->gameObject();
  const engine::planning::AgentType* type =
      bot.GetComponent<engine::planning::ActionProvider>()->agentType();
  auto* agent = bot.GetComponent<engine::planning::AgentBehaviour>();
  auto* counter = bot.GetComponent<CounterBehavior>();
  counter->attackTime = counter->beHitTime = 100;
  counter->moved = false;
  if (!type || !agent) {
    state.SkipWithError("the opponent has no agent type");
    return;
  }
  engine::planning::ComponentLookup refs(bot);
  // Looked up once, outside the loop, so a pass times only the sensing and the search.
  const int goal = type->FindGoal(typeid(DefeatPlayerGoal));
  size_t steps = 0;
  for (auto _ : state) {
    // A new world for every pass, so nothing sensed earlier carries over. Each sensor writes to
    // the slot its own index names, and all of them run before the search starts.
    engine::planning::WorldState world(*type);
    for (const auto& s : type->worldSensors()) world.values[static_cast<size_t>(s.keyIndex)] = s.sensor->Sense(*agent, refs);
    for (const auto& s : type->targetSensors())
      world.targets[static_cast<size_t>(s.targetIndex)] = s.sensor->Sense(*agent, refs, std::nullopt);
    auto plan = engine::planning::FindPlan(*type, goal, world);
    // No plan counts as 0 steps, which the check after the loop rejects.
    steps = plan ? plan->actions.size() : 0;
    benchmark::DoNotOptimize(plan);
  }
  // Guards the meaning of the figure, since a plan of another length would be a different search.
  // It compares only the number of actions in the last pass, not which actions they are.
  if (steps != 3) state.SkipWithError("the opening plan is not move, move, stand");
}
BENCHMARK(BM_ArenaOpponentPlanningPass)->Unit(benchmark::kMicrosecond);

}  // namespace
