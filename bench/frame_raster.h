#pragma once
// What the benchmarks of a game's frame share: SDL offscreen with its software renderer (asked
// for before the engine starts), and the raster of the frame the engine drew last, painted again
// on each iteration as a phone's renderer paints a changed picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/math/color.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"

// Leaves a driver the caller's environment names as it is.
inline void UseOffscreenSoftwareRenderer() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
}

// Paints `list` on each iteration; skips the benchmark with the reason when no canvas can be made.
inline void PaintList(benchmark::State& state, engine::Engine& engine, const engine::render::DrawList& list,
                      engine::Color clear) {
  std::string error;
  auto canvas = engine::render::OffscreenCanvas::Create(540, 960, engine.Get<engine::render::FontLibrary>(), &error);
  if (!canvas) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) canvas->Paint(list, clear);
}

inline void PaintLastFrame(benchmark::State& state, engine::Engine& engine, engine::Color clear) {
  PaintList(state, engine, engine.Get<engine::render::Renderer>().lastFrame(), clear);
}
