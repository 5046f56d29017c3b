/*
 * Does bare SDL work and times it against a game's frame. PlainBlits turns a draw list into
 * textures, places and modulation once, in its constructor, so Paint has only SDL calls left to
 * make. It borrows the backend's renderer and textures without owning them, and works only as long
 * as the backend keeps them alive. MinimalWindow owns its own window and renderer. Compare times
 * two callables in turn, and Report writes its result into the benchmark's counters.
 */
#include "bench/anchors.h"

#include <algorithm>
#include <chrono>

#include "engine/math/mathf.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"

namespace bench {

// Null on the first step that fails; the half-made object's destructor then releases whatever
// already exists.
std::unique_ptr<MinimalWindow> MinimalWindow::Open(int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  auto w = std::unique_ptr<MinimalWindow>(new MinimalWindow());
  w->window_ = SDL_CreateWindow("anchor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  if (!w->window_) return nullptr;
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
  if (!w->renderer_) return nullptr;
  return w;
}

MinimalWindow::~MinimalWindow() {
  // The renderer draws into the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void MinimalWindow::Frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(renderer_, 12, 12, 16, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

PlainBlits::PlainBlits(engine::render::SdlBackend& backend, const engine::render::DrawList& list)
    : renderer_(backend.renderer()) {
  using namespace engine::render;
  for (const DrawItem* item : list.Sorted()) {
    if (item->kind == DrawKind::Sprite && item->sprite && !item->texture) {
      // The picture at full alpha, as it is before SDL modulates it.
      DrawItem solid = *item;
      solid.color.a = 1.0f;
      SDL_Texture* texture = backend.SpriteTexture(solid);
      if (!texture) continue;
      const int w = engine::mathf::RoundToInt(item->rect.width), h = engine::mathf::RoundToInt(item->rect.height);
      // Position and size are rounded separately: x 10.4 with width 20.6 is drawn at 10, 21 wide.
      const SDL_FRect dst{static_cast<float>(engine::mathf::RoundToInt(item->rect.x)),
                          static_cast<float>(engine::mathf::RoundToInt(item->rect.y)), static_cast<float>(w),
                          static_cast<float>(h)};
      // The item's red, green and blue went into the texture request above, so the copy modulates
      // by white and alpha alone.
      copies_.push_back({texture, dst, {255, 255, 255, ToBytes(item->color).a}});
    } else if (item->kind == DrawKind::Text && item->text) {
      for (const TextRun& run : item->text->runs) {
        if (run.sprite || run.text.empty()) continue;
        // The run keeps its own alpha here and the item's is applied at copy time. With both at
        // 0.5 the text shows at about 0.25, and a fading item keeps asking for the same glyph
        // colour.
        const engine::Color c = Multiply(run.color, item->color).WithAlpha(run.color.a);
        const GlyphCache::Entry& e = backend.glyphs().Get(run.text, run.fontSize, run.bold, ToBytes(c));
        if (!e.texture) continue;
        copies_.push_back({e.texture,
                           {item->rect.x + run.offset.x, item->rect.y + run.offset.y, static_cast<float>(e.width),
                            static_cast<float>(e.height)},
                           {255, 255, 255, ToBytes(item->color).a}});
      }
    }
  }
}

void PlainBlits::Paint(SDL_Color clear) {
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  for (const Copy& c : copies_) {
    // SDL's own default for a texture with alpha. The game shares these textures and sets its
    // own mode on each, so the mode is set here for every copy too.
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture, c.mod.a);
    SDL_RenderCopyF(renderer_, c.texture, nullptr, &c.dst);
  }
}

// Both `rounds` and `batch` must be at least 1, since a time is divided by the batch and the
// median reads an element.
Comparison Compare(const std::function<void()>& game, const std::function<void()>& anchor, int rounds, int batch) {
  using Clock = std::chrono::steady_clock;
  auto time = [batch](const std::function<void()>& f) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < batch; ++i) f();
    return std::chrono::duration<double>(Clock::now() - start).count() / batch;
  };
  std::vector<double> g, a;
  for (int r = 0; r < rounds; ++r) {
    g.push_back(time(game));
    a.push_back(time(anchor));
  }
  // Partly reorders the samples in place. Of 15 it takes index 7; of an even number, the upper of
  // the middle two.
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  return {median(g), median(a)};
}

void Report(benchmark::State& state, const Comparison& c) {
  state.counters["anchor_ms"] = c.anchor * 1e3;
  state.counters["game_ms"] = c.game * 1e3;
  state.counters["x_anchor"] = c.ratio();
}

}  // namespace bench
