// One frame of a busy scene: every object runs a small component update and one tween without
// end (a Yoyo move). The counter time_per_object is the frame time divided by the objects.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Bobber : public engine::Component {
 public:
  float phase = 0.0f;

 protected:
  void Update() override {
    phase += engine().time().deltaTime() * 3.0f;
    if (phase > 6.2831853f) phase -= 6.2831853f;
  }
};

void BuildScene(engine::Engine& engine, int objects, bool withTweens) {
  auto& tweens = engine.Get<engine::TweenManager>();
  for (int i = 0; i < objects; ++i) {
    engine::GameObject& go = engine.scene().CreateObject("bobber");
    go.AddComponent<Bobber>();
    engine::Transform& t = go.transform();
    t.SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f});
    if (withTweens)
      tweens.DOMove(t, t.position() + engine::Vector3(0.0f, 1.0f, 0.0f), 0.8f + 0.1f * static_cast<float>(i % 5))
          .SetEase(engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine.Tick(kFrame);  // starts the components and the tweens
  engine.Tick(kFrame);
}

void RunFrames(benchmark::State& state, bool withTweens) {
  const int objects = static_cast<int>(state.range(0));
  engine::Engine engine;
  BuildScene(engine, objects, withTweens);
  for (auto _ : state) engine.Tick(kFrame);
  state.counters["time_per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameWithTweenedObjects(benchmark::State& state) { RunFrames(state, true); }
void BM_FrameWithoutTweens(benchmark::State& state) { RunFrames(state, false); }

BENCHMARK(BM_FrameWithTweenedObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
