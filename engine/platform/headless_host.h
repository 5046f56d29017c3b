#pragma once
// Runs frames without a window: a fixed frame time, frame stepping for tests and tools.
#include "engine/core/engine.h"
#include "engine/platform/frame_hooks.h"

namespace engine {

class HeadlessHost {
 public:
  explicit HeadlessHost(Engine& engine, float frameSeconds = 1.0f / 60.0f)
      : engine_(engine), frameSeconds_(frameSeconds) {}

  Engine& engine() { return engine_; }
  float frameSeconds() const { return frameSeconds_; }

  void Step(int frames = 1);
  // Tests: after each frame, wait until the advertising network's worker has raised what is due,
  // so that its callbacks land on the same frames however busy the machine is.
  void SetSettleBackgroundWork(bool on) { settle_ = on; }
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void AdvanceSeconds(float seconds);
  // Steps until the condition holds or maxFrames have run; returns whether it holds.
  template <typename Pred>
  bool StepUntil(Pred condition, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  // Runs until `frames` frames have passed (0: until the game asks to quit), calling the hooks
  // around each frame; returns the frames run.
  int Run(int frames, const FrameHooks& hooks = {});

 private:
  void Frame();

  Engine& engine_;
  float frameSeconds_;
  bool settle_ = false;
};

}  // namespace engine
