#pragma once
// One physics step of a game in play, timed alone: each step after an untimed frame of the game,
// so that its bodies move (and steer) as in play and nothing falls asleep.
#include <benchmark/benchmark.h>

#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless_host.h"

inline void TimePhysicsStepAfterEachFrame(benchmark::State& state, engine::HeadlessHost& host,
                                          engine::physics2d::PhysicsWorld2D& world) {
  for (auto _ : state) {
    state.PauseTiming();
    host.Step(1);
    state.ResumeTiming();
    world.OnFixedStep();
  }
  state.counters["bodies"] = static_cast<double>(world.BodyCount());
}
