#pragma once
// What a run of the game and a run of a demonstration scene share once the engine stands (and
// the window, unless the run is headless): the input script played on the frames, the frames run
// in the window or headless, and the --screenshot at the end.
#include <functional>
#include <optional>

#include "app/options.h"

namespace engine {
class Engine;
class SdlWindowHost;
struct InputScript;
}  // namespace engine

namespace app {

struct FrameRunSetup {
  // Headless frames do not wait for the clock; with this, the engine's background workers are let
  // settle each frame, so that a script plays the same whatever else the machine is doing.
  bool settleBackgroundWork = false;
  // Called after each frame, before the script's own step.
  std::function<void(int frame)> afterFrame;
};

// Reads `options.script` (none when not given) and checks that a headless run of it ends: false
// after the reason is printed, so that a bad script stops the run before anything is played or
// saved half-way.
bool ReadRunScript(const Options& options, std::optional<engine::InputScript>& script);

// Runs `options.frames` frames (0: until a quit) in `window`, or headless when it is null. Returns
// 1 when a picture the script takes or --screenshot asks for could not be written, else 0.
int RunFrames(engine::Engine& engine, engine::SdlWindowHost* window, const Options& options,
              const std::optional<engine::InputScript>& script, FrameRunSetup setup);

}  // namespace app
