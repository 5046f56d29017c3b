/*
 * Reads and checks a run's input script, then drives the engine's frames with it, in the window or
 * headless. ReadRunScript has to come first: it only parses and refuses a script that cannot work,
 * and RunFrames trusts its result. RunFrames turns the script into frame hooks, puts the caller's
 * own hook in front, lets the host run and takes the closing screenshot. Pictures from the script
 * and the closing one both go through SaveScreenshot.
 */
#include "app/frame_run.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/input_script.h"
#include "engine/platform/script_player.h"
#include "engine/platform/sdl_window_host.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"

namespace app {

namespace {

// Headless frames are painted only here, once, by the software renderer.
bool SaveScreenshot(engine::Engine& engine, engine::SdlWindowHost* window, const std::string& path, std::string* error) {
  if (window) return window->SaveScreenshot(path, error);
  auto& renderer = engine.Get<engine::render::Renderer>();
  return engine::render::SaveFramePng(renderer.lastFrame(), renderer.ClearColor(), renderer.ScreenSize(),
                                      engine.Get<engine::render::FontLibrary>(), path, error);
}

}  // namespace

bool ReadRunScript(const Options& options, std::optional<engine::InputScript>& script) {
  if (!options.script) return true;
  engine::InputScriptReading reading = engine::ReadInputScript(*options.script);
  if (!reading.script) {
    std::fprintf(stderr, "hero-trainer: %s\n", reading.error.c_str());
    return false;
  }
  script = std::move(reading.script);
  // ParseOptions lets --headless pass without --frames when a script is given, because the script
  // may quit; whether it does is known only here.
  if (options.headless && options.frames == 0 && !script->quitFrame) {
    std::fprintf(stderr,
                 "hero-trainer: %s: the script ends without 'quit', and a headless run would never end;\n"
                 "end it with 'at FRAME quit' or give --frames N\n",
                 options.script->c_str());
    return false;
  }
  // Frames count from 0, so with --frames 10 a last step at frame 9 is still played and one at
  // frame 10 is not. This only warns; the run goes on.
  if (options.frames > 0 && script->lastFrame >= options.frames)
    std::fprintf(stderr, "hero-trainer: %s: the run stops after %d frames (--frames), before the script's last step\n",
                 options.script->c_str(), options.frames);
  return true;
}

int RunFrames(engine::Engine& engine, engine::SdlWindowHost* window, const Options& options,
              const std::optional<engine::InputScript>& script, FrameRunSetup setup) {
  std::optional<engine::ScriptPlayer> player;
  if (script)
    player.emplace(engine, *script, [&engine, window](const std::string& path, std::string* error) {
      return SaveScreenshot(engine, window, path, error);
    });
  engine::FrameHooks hooks = player ? player->Hooks() : engine::FrameHooks{};
  // The script's hook is moved into the capture before the new one is assigned, so the wrapper
  // calls the script's step and not itself. Without a script that hook is empty, hence the test.
  if (setup.afterFrame)
    hooks.afterFrame = [after = std::move(hooks.afterFrame), first = std::move(setup.afterFrame)](int frame) {
      first(frame);
      if (after) after(frame);
    };
  if (window) {
    window->Run(options.frames, hooks);
  } else {
    engine::HeadlessHost host(engine);
    host.SetSettleBackgroundWork(setup.settleBackgroundWork);
    host.Run(options.frames, hooks);
  }

  // A picture that fails does not stop the frames; it shows only in the status, once the run is
  // over.
  int status = player && player->pictureFailed() ? 1 : 0;
  if (options.screenshot) {
    std::string error;
    if (!SaveScreenshot(engine, window, *options.screenshot, &error)) {
      std::fprintf(stderr, "hero-trainer: screenshot failed: %s\n", error.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace app
