// One frame of a busy screen painted by SDL's software renderer offscreen at 540 x 960:
// 2,000 images and 500 text labels. Labels are unchanged from frame to frame, so after the first
// frame they come from the glyph cache. Goal: under 8 ms a frame, and at most 1.05 times SDL's own
// copies of the same pictures and text textures (x_anchor), translucent ones included; the anchor
// paints the very same picture (anchor_same_picture = 1).
#include <benchmark/benchmark.h>

#include "bench/anchors.h"
#include "bench/frame_raster.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"

namespace {

using engine::Color;
using engine::Rect;
using namespace engine::render;

DrawList BusyScreen(engine::Engine& engine, int images = 2000, int labels = 500) {
  SpriteLibrary& sprites = engine.Get<SpriteLibrary>();
  FontLibrary& fonts = engine.Get<FontLibrary>();
  const char* names[] = {"icon_gold", "icon_gem", "icon_ruby", "icon_stone", "icon_food",
                         "icon_ticket", "ui_slot", "ui_button", "circle_white", "square_white"};
  DrawList list;
  // 2,000 images of 36 px on a 15-wide grid, overlapping in layers as stacked panels do.
  for (int i = 0; i < images; ++i) {
    DrawItem item;
    item.sprite = &sprites.Get(names[i % 10]);
    const int cell = i % 375;
    item.rect = Rect(static_cast<float>(cell % 15) * 36.0f + static_cast<float>(i / 375) * 3.0f,
                     static_cast<float>(cell / 15) * 38.0f + static_cast<float>(i / 375) * 3.0f, 36.0f, 36.0f);
    item.pivot = item.rect.Center();
    if (i % 7 == 0) item.color = Color(1, 1, 1, 0.8f);
    list.Add(item);
  }
  // 500 labels of two runs each, as a rich-text label with a coloured number has.
  for (int i = 0; i < labels; ++i) {
    auto layout = std::make_shared<TextLayout>();
    std::string name = "Item ";
    name += std::to_string(i);
    std::string count(1, 'x');
    count += std::to_string(i * 7 % 1000);
    const float w = fonts.Measure(name, 14).x;
    layout->runs.push_back(TextRun{name, nullptr, Color::White(), {0, 0}, 14, false, w});
    layout->runs.push_back(TextRun{count, nullptr, Color::Yellow(), {w + 4, 0}, 14, true, 0});
    DrawItem text;
    text.kind = DrawKind::Text;
    text.overlay = true;
    text.rect = Rect(static_cast<float>(i % 5) * 108.0f, static_cast<float>(i / 5) * 9.6f, 108.0f, 18.0f);
    text.text = layout;
    list.Add(text);
  }
  return list;
}

void BM_RenderFrame(benchmark::State& state) {
  UseOffscreenSoftwareRenderer();
  engine::Engine engine;
  std::string error;
  auto canvas = OffscreenCanvas::Create(540, 960, engine.Get<FontLibrary>(), &error);
  if (!canvas) {
    state.SkipWithError(error.c_str());
    return;
  }
  const DrawList list = BusyScreen(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  canvas->Paint(list, Color::FromBytes(36, 48, 74));  // fills the glyph cache
  const int64_t warmRenders = canvas->backend().glyphs().renders();
  for (auto _ : state) canvas->Paint(list, Color::FromBytes(36, 48, 74));
  state.counters["glyph_renders_after_warmup"] =
      static_cast<double>(canvas->backend().glyphs().renders() - warmRenders);
  bench::PlainBlits blits(canvas->backend(), list);
  // The anchor must paint the very picture the game paints, or the ratio compares unlike work.
  canvas->Paint(list, Color::FromBytes(36, 48, 74));
  const SDL_Surface& pixels = canvas->surface();
  const auto* first = static_cast<const uint8_t*>(pixels.pixels);
  const std::vector<uint8_t> game(first, first + static_cast<size_t>(pixels.pitch) * static_cast<size_t>(pixels.h));
  blits.Paint({36, 48, 74, 255});
  // The canvas is RGB888: the fourth byte of each pixel is padding, which copies fill as they like.
  bool same = true;
  for (size_t i = 0; i < game.size() && same; ++i) same = i % 4 == 3 || game[i] == first[i];
  state.counters["anchor_same_picture"] = same ? 1.0 : 0.0;
  if (!same) state.SkipWithError("the anchor paints another picture than the game");
  bench::Report(state, bench::Compare([&] { canvas->Paint(list, Color::FromBytes(36, 48, 74)); },
                                      [&] { blits.Paint({36, 48, 74, 255}); }));
}
// Arguments: images, labels. The first is the goal's frame; the others show where time goes.
BENCHMARK(BM_RenderFrame)->Args({2000, 500})->Args({2000, 0})->Args({0, 500})->Unit(benchmark::kMillisecond);

}  // namespace
