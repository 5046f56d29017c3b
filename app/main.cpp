// hero-trainer: boots the home scene and runs it in a host.
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/headless_host.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/prefs_store.h"

int main(int argc, char** argv) {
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
  if (!options.headless) {
    std::fprintf(stderr, "hero-trainer: this build has no window yet; run with --headless\n");
    return 2;
  }

  engine::EngineConfig config;
  config.saveDir = engine::ResolveDataDir(options.dataDir);
  if (!engine::EnsureDirectory(config.saveDir)) {
    std::fprintf(stderr, "hero-trainer: cannot use the data directory '%s'\n", config.saveDir.c_str());
    return 1;
  }
  if (options.seedGiven) config.seed = options.seed;

  engine::Engine engine(config);
  app::BuildGameScene(engine);
  engine::HeadlessHost host(engine);
  host.Run(options.frames);
  // Reaching the frame limit quits as closing the window does: what the player has is saved.
  engine.NotifyQuit();
  return 0;
}
