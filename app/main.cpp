// hero-trainer: boots the home scene and runs it in a window, or headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/demonstration_run.h"
#include "app/frame_run.h"
#include "app/game_scene.h"
#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/log/log_file.h"
#include "engine/platform/input_script.h"
#include "engine/platform/sdl_window_host.h"
#include "engine/render/sdl_backend.h"  // complete for the window host, which owns one
#include "engine/storage/data_dir.h"
#include "engine/storage/data_dir_lock.h"
#include "engine/storage/prefs_store.h"
#include "engine/time/clock.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "hero-trainer: %s\n%s", parsed.error.c_str(), app::UsageText());
    return 2;
  }
  if (parsed.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  const app::Options& options = *parsed.options;
  if (options.scene) return app::RunDemonstration(options);

  // A bad script stops the run before the game starts, so nothing is played or saved half-way.
  std::optional<engine::InputScript> script;
  if (!app::ReadRunScript(options, script)) return 2;

  engine::EngineConfig config;
  config.saveDir = engine::ResolveDataDir(options.dataDir);
  if (!engine::EnsureDirectory(config.saveDir)) {
    std::fprintf(stderr, "hero-trainer: cannot use the data directory '%s'\n", config.saveDir.c_str());
    return 1;
  }
  // Two copies on one save would overwrite each other's progress without a word.
  engine::DataDirLock::Result lock = engine::DataDirLock::Acquire(config.saveDir);
  if (!lock.lock) {
    std::fprintf(stderr, "hero-trainer: %s\n", lock.message.c_str());
    return 1;
  }

  // The whole log goes to the file; the terminal only hears of what went wrong.
  engine::Log& log = engine::Log::Get();
  log.SetMinimumEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  const engine::SystemClock wallClock;
  engine::LogFile logFile(config.saveDir + "/hero-trainer.log", engine::LogFile::kDefaultMaxBytes,
                          [&wallClock] { return wallClock.UtcNow().ToRoundTripString(); });
  std::string logError;
  if (logFile.Open(&logError)) logFile.Attach(log);
  else engine::LogWarning("Log: " + logError + "; the log goes to the terminal only");
  engine::LogInfo("Hero Trainer starts; data folder " + config.saveDir);

  config.seed = options.seed ? *options.seed : engine::Random::EntropySeed();
  engine::LogInfo("Random seed " + std::to_string(config.seed) + " (replay this run with --seed " +
                  std::to_string(config.seed) + ")");

  engine::Engine engine(config);
  // The window comes first, so that the scene is laid out for its real size.
  std::unique_ptr<engine::SdlWindowHost> window;
  if (!options.headless) {
    std::string error;
    window = engine::SdlWindowHost::Open(engine, engine::WindowOptions{}, &error);
    if (!window) {
      std::fprintf(stderr,
                   "hero-trainer: no display could be opened (%s).\n"
                   "Run it under a virtual display with `xvfb-run -a ./play`, or without a window with\n"
                   "`./play --headless --frames 120 --screenshot out.png`.\n",
                   error.c_str());
      return 1;
    }
  }

  // Before the scene, so that no sound has started on the silent backend. Headless runs stay
  // silent unless a driver is asked for by name (SDL_AUDIODRIVER=disk writes the sound to a file).
  const char* audioDriver = std::getenv("SDL_AUDIODRIVER");
  if (window || (audioDriver && *audioDriver)) engine.Get<engine::AudioSystem>().OpenDevice();

  app::BuildGameScene(engine);
  app::FrameRunSetup setup;
  setup.settleBackgroundWork = true;
  // How long the start took, to the first frame of the home (tools/idle_cpu reads it).
  setup.afterFrame = [started, &engine, inWindow = window != nullptr](int frame) {
    if (frame != 0) return;
    // Once the home shows, the sounds it has not played yet are made on a thread of their own.
    if (inWindow) engine.Get<engine::AudioSystem>().MakeClipsInBackground();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char text[96];
    std::snprintf(text, sizeof text, "Home: first frame after %.1f ms", ms);
    engine::LogInfo(text);
  };
  const int status = app::RunFrames(engine, window.get(), options, script, std::move(setup));
  // Reaching the frame limit quits as closing the window does: what the player has is saved.
  engine.NotifyQuit();
  engine.Get<engine::AudioSystem>().PrepareForExit();
  if (engine.prefs().LastSaveFailed()) {
    std::fprintf(stderr, "hero-trainer: the last save failed (see the log); %s/prefs.json holds the record before it\n",
                 config.saveDir.c_str());
    return app::kExitSaveFailed;
  }
  return status;
}
