#include "app/demonstration_run.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/frame_run.h"
#include "battle/ai/demonstration/demonstration_scenes.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/input_script.h"
#include "engine/platform/sdl_window_host.h"
#include "engine/render/sdl_backend.h"  // complete for the window host, which owns one

namespace app {

int RunDemonstration(const Options& options) {
  const std::string& name = *options.scene;
  const auto& names = demonstration::SceneNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    std::fprintf(stderr, "hero-trainer: there is no scene '%s'; the scenes are: %s\n", name.c_str(),
                 demonstration::SceneList().c_str());
    return 2;
  }
  std::optional<engine::InputScript> script;
  if (!ReadRunScript(options, script)) return 2;

  // The log stays on the terminal: the data folder is the player's, and another copy may be using it.
  engine::Log::Get().SetMinimumEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  engine::EngineConfig config;  // no save folder: the preference store stays in memory
  config.seed = options.seed ? *options.seed : engine::Random::EntropySeed();
  engine::LogInfo("Scene " + name + ", random seed " + std::to_string(config.seed) + " (replay it with --seed " +
                  std::to_string(config.seed) + ")");

  engine::Engine engine(config);
  std::unique_ptr<engine::SdlWindowHost> window;
  if (!options.headless) {
    std::string error;
    window = engine::SdlWindowHost::Open(engine, engine::WindowOptions{}, &error);
    if (!window) {
      std::fprintf(stderr, "hero-trainer: no display could be opened (%s); try --headless --frames N\n", error.c_str());
      return 1;
    }
  }
  demonstration::BuildScene(engine.scene(), name);
  return RunFrames(engine, window.get(), options, script, FrameRunSetup{});
}

}  // namespace app
