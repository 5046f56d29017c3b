#pragma once
// The floors the game's figures are measured against in the same run: what SDL itself takes for
// the same work with no game code in it. A figure is printed beside its anchor as a ratio
// (counter "x_anchor"), so a busy machine slows both alike and the ratio still means something.
//
// Two anchors: a window that only clears and presents, and SDL_RenderCopy of a frame's pictures
// (the very textures the backend made, with the same alpha and colour modulation).
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"

namespace engine::render {
class SdlBackend;
}

namespace bench {

// An offscreen window of the game's size with a renderer and nothing else in it.
class MinimalWindow {
 public:
  static std::unique_ptr<MinimalWindow> Open(int width, int height);
  ~MinimalWindow();
  // One frame of the minimal program: clear, present.
  void Frame();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// One frame's copies, made from a draw list on a backend: the pictures and text runs it would
// draw, as SDL textures with their places and modulation. Items the backend draws as shapes are
// left out (they have no picture to copy).
class PlainBlits {
 public:
  PlainBlits(engine::render::SdlBackend& backend, const engine::render::DrawList& list);
  // Clears, then copies every picture with SDL_RenderCopyF, blended as SDL blends a texture with
  // alpha by default; no game code runs here.
  void Paint(SDL_Color clear);
  size_t copies() const { return copies_.size(); }

 private:
  struct Copy {
    SDL_Texture* texture;
    SDL_FRect dst;
    SDL_Color mod;
  };
  SDL_Renderer* renderer_;
  std::vector<Copy> copies_;
};

// Seconds per call of `game` and of `anchor`, each the median of `rounds` batches run
// alternately (so that both see the same load), and their ratio.
struct Comparison {
  double game = 0.0;
  double anchor = 0.0;
  double ratio() const { return anchor > 0.0 ? game / anchor : 0.0; }
};
Comparison Compare(const std::function<void()>& game, const std::function<void()>& anchor, int rounds = 15,
                   int batch = 10);

// Puts the comparison into the benchmark's line: the anchor's time in ms and the ratio.
void Report(benchmark::State& state, const Comparison& c);

}  // namespace bench
