// A small fixed scene painted by SDL's software renderer and compared pixel for pixel with its
// committed picture. Set HT_UPDATE_GOLDEN=1 to write the picture anew after a deliberate change
// (then look at it before committing).
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/font_library.h"
#include "engine/render/line_renderer.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::Rect;
using engine::Vector3;
using namespace engine::render;

// Width and height of the screen, the canvas and the golden picture alike; changing it calls for a
// new picture.
constexpr int kSize = 360;

// A rich-text-like label: runs laid out one after another on a line, as the UI's text does.
std::shared_ptr<TextLayout> Label(FontLibrary& fonts, std::initializer_list<TextRun> runs) {
  // The offset and width passed in are overwritten here. A run with a sprite is as wide as its
  // font size, a square icon; other runs are measured, and x carries the sum on to the next run.
  // At least one run is needed, since the line height comes from the first.
  auto layout = std::make_shared<TextLayout>();
  float x = 0;
  for (TextRun run : runs) {
    run.offset = {x, 0};
    run.width = run.sprite ? run.fontSize : fonts.Measure(run.text, run.fontSize, run.bold).x;
    x += run.width;
    layout->runs.push_back(run);
  }
  layout->size = {x, fonts.LineHeight(runs.begin()->fontSize)};
  return layout;
}

// World items fill the upper part and screen items the lower, so neither hides the other: the
// lowest points of the line lie at y = 0.1, which is pixel row 180 - 0.1 * 48 = 175.2, and the
// panel starts at row 196.
void BuildScene(Engine& engine) {
  SpriteLibrary& sprites = engine.Get<SpriteLibrary>();
  FontLibrary& fonts = engine.Get<FontLibrary>();
  Renderer& renderer = engine.Get<Renderer>();
  renderer.SetHeadlessScreenSize({kSize, kSize});

  auto& camGo = engine.scene().CreateObject("Main Camera");
  camGo.transform().SetPosition({0, 0, -10});
  auto& cam = camGo.AddComponent<Camera>();
  cam.isMain = true;
  cam.orthographicSize = 3.75f;  // 48 pixels a unit
  cam.backgroundColor = Color::FromBytes(36, 48, 74);

  // World sprites across the top: turned, mirrored, stretched, and one missing name.
  struct Placed {
    const char* sprite;
    Vector3 at;
    float zDeg;
    Vector3 scale;
  };
  // With 48 pixels a unit and the centre at (180, 180), the first icon's position (-2.8, 2.9)
  // comes out at pixel (45.6, 40.8).
  const Placed placed[] = {
      {"icon_gold", {-2.8f, 2.9f, 0}, 0, {1, 1, 1}},      {"icon_gem", {-1.4f, 2.9f, 0}, 20, {1, 1, 1}},
      {"icon_exp", {0.0f, 2.9f, 0}, 0, {1.2f, 1.2f, 1}},  {"icon_heart", {1.4f, 2.9f, 0}, 0, {-1, 1, 1}},
      {"no such sprite", {2.8f, 2.9f, 0}, 45, {0.8f, 0.8f, 1}},
      {"icon_ruby", {-2.8f, 1.6f, 0}, 0, {1, 1, 1}},      {"ui_arrow_up", {-1.4f, 1.6f, 0}, -90, {2, 2, 1}},
      {"icon_ticket", {0.0f, 1.6f, 0}, 0, {1, 1, 1}},     {"triangle_white", {1.4f, 1.6f, 0}, 0, {1, 0.6f, 1}},
      {"capsule_white", {2.8f, 1.6f, 0}, 0, {0.5f, 0.5f, 1}},
  };
  for (const Placed& p : placed) {
    auto& go = engine.scene().CreateObject(p.sprite);
    go.transform().SetPosition(p.at);
    go.transform().SetEulerAngles({0, 0, p.zDeg});
    go.transform().SetLocalScale(p.scale);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite(p.sprite);
    if (std::string(p.sprite) == "triangle_white") sr.color = Color::FromBytes(120, 220, 140);
  }

  // A zig-zag line that narrows and turns from red to yellow.
  auto& lineGo = engine.scene().CreateObject("Line");
  auto& line = lineGo.AddComponent<LineRenderer>();
  line.SetPositions({{-3.2f, 0.6f, 0}, {-1.6f, 0.1f, 0}, {0, 0.6f, 0}, {1.6f, 0.1f, 0}, {3.2f, 0.6f, 0}});
  line.startWidth = 0.25f;
  line.endWidth = 0.06f;
  line.startColor = Color::FromBytes(235, 80, 80);
  line.endColor = Color::FromBytes(250, 220, 90);

  // Screen-space items as a UI canvas would add them: a panel, fills, a clipped item, text.
  renderer.AddDrawSource([&sprites, &fonts](DrawList& list) {
    auto image = [&](const char* name, Rect r) {
      DrawItem item;
      item.overlay = true;
      item.sprite = &sprites.Get(name);
      item.rect = r;
      // The pivot is given in screen pixels; for the panel it is (16 + 164, 196 + 74) = (180,
      // 270).
      item.pivot = r.Center();
      return item;
    };
    list.Add(image("ui_panel", Rect(16, 196, 328, 148)));
    DrawItem dial = image("circle_white", Rect(32, 212, 72, 72));
    dial.color = Color::FromBytes(80, 80, 96);
    list.Add(dial);
    // Same rectangle as the dial and added after it, so it is painted on top; 0.65 of a turn is
    // 234 degrees, and the grey dial shows in the rest.
    DrawItem radial = image("circle_white", Rect(32, 212, 72, 72));
    radial.color = Color::FromBytes(91, 190, 106);
    radial.fill = FillMethod::Radial360;
    radial.fillOrigin = 2;  // top
    radial.fillAmount = 0.65f;
    list.Add(radial);
    list.Add(image("ui_bar_back", Rect(120, 220, 208, 24)));
    DrawItem bar = image("ui_bar_fill", Rect(120, 220, 208, 24));
    bar.fill = FillMethod::Horizontal;
    // 0.6 of 208 is 124.8 pixels, so the edge of the fill falls inside a pixel column; the bar's
    // back shows in what remains.
    bar.fillAmount = 0.6f;
    list.Add(bar);
    DrawItem plain;  // a plain translucent rectangle, no sprite
    plain.overlay = true;
    plain.rect = Rect(120, 252, 96, 32);
    plain.color = Color(1, 1, 1, 0.35f);
    list.Add(plain);
    DrawItem clipped = image("icon_gold", Rect(228, 248, 96, 96));
    clipped.clipped = true;
    // The clip is in screen pixels too: of the coin's rows 248 to 344 only 252 to 284 stay.
    clipped.clip = Rect(228, 252, 96, 32);  // shows a band through the coin
    list.Add(clipped);
    list.Add(image("ui_button_green", Rect(32, 292, 140, 40)));

    DrawItem text;
    text.overlay = true;
    text.kind = DrawKind::Text;
    text.rect = Rect(184, 300, 150, 30);
    text.text = Label(fonts, {TextRun{"Lv ", nullptr, Color::White(), {}, 18, false, 0},
                              TextRun{"12", nullptr, Color::FromBytes(255, 213, 79), {}, 18, true, 0},
                              TextRun{"", &sprites.Get("icon_gem"), Color::White(), {}, 18, false, 0},
                              TextRun{" +250", nullptr, Color::FromBytes(120, 230, 140), {}, 18, false, 0}});
    list.Add(text);
    // The copy brings the overlay flag and the text kind along. Its layout pointer is then
    // replaced, not written through, so the first label keeps its runs. Added after the green
    // button, the caption is painted over it.
    DrawItem caption = text;
    caption.rect = Rect(54, 302, 100, 24);
    caption.text = Label(fonts, {TextRun{"Attack", nullptr, Color::White(), {}, 16, true, 0}});
    list.Add(caption);
  });
}

// HT_SOURCE_DIR is set by the build, so the picture is read from and written to the source tree
// wherever the test runs.
std::filesystem::path GoldenPath() { return std::filesystem::path(HT_SOURCE_DIR) / "tests/engine/render/golden/scene.png"; }

TEST(Screenshot, SceneMatchesItsGoldenPicture) {
  // Has to come before SDL starts, since it reads these variables when it picks its drivers.
  render_test::UseOffscreenSoftwareDrawing();
  Engine engine;
  BuildScene(engine);
  engine::HeadlessHost host(engine);
  // The steps make the renderer collect its items; painting below uses the frame left by the last
  // one.
  host.Step(2);
  Renderer& renderer = engine.Get<Renderer>();
  std::string error;
  auto canvas = OffscreenCanvas::Create(kSize, kSize, engine.Get<FontLibrary>(), &error);
  ASSERT_NE(canvas, nullptr) << error;
  canvas->Paint(renderer.lastFrame(), renderer.ClearColor());

  const char* update = std::getenv("HT_UPDATE_GOLDEN");
  // Only the exact value 1 writes the picture. The test then ends as skipped, because comparing a
  // picture with itself would prove nothing.
  if (update && std::string(update) == "1") {
    std::filesystem::create_directories(GoldenPath().parent_path());
    ASSERT_TRUE(canvas->SavePng(GoldenPath().string(), &error)) << error;
    GTEST_SKIP() << "golden picture written to " << GoldenPath() << "; look at it before committing";
  }

  SDL_Surface* loaded = IMG_Load(GoldenPath().string().c_str());
  ASSERT_NE(loaded, nullptr) << "cannot read " << GoldenPath() << ": " << IMG_GetError()
                             << " (HT_UPDATE_GOLDEN=1 writes it)";
  // A PNG can load in another pixel layout, while PixelAt reads four bytes a pixel, so it is
  // converted first.
  SDL_Surface* golden = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(golden, nullptr);
  // The loops below read kSize rows and columns without looking at the picture's own size, so a
  // smaller one must stop the test here.
  ASSERT_EQ(golden->w, kSize);
  ASSERT_EQ(golden->h, kSize);
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (render_test::PixelAt(*golden, x, y) != render_test::PixelAt(canvas->surface(), x, y)) {
        // True for the first difference alone. The scan goes row by row, so that is the leftmost
        // one in the topmost differing row.
        if (differing++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
  SDL_FreeSurface(golden);
  if (differing > 0) {
    // Goes to the working directory, so a failing run leaves the golden picture as it was and the
    // two can be compared by eye.
    const auto actual = std::filesystem::current_path() / "screenshot_scene_actual.png";
    canvas->SavePng(actual.string(), &error);
    ADD_FAILURE() << differing << " pixels differ from " << GoldenPath() << ", the first at (" << firstX << ", "
                  << firstY << "); this run's picture is at " << actual;
  }
}

}  // namespace
