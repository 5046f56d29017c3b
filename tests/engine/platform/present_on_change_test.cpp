// The real home in a window on SDL's offscreen driver: a frame that would show what the screen
// shows already is not presented, and the first frame that shows something new is, with exactly
// the pixels of the frame as built. Screenshots show the current picture either way.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scene.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/sdl_window_host.h"
#include "engine/render/font_library.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_backend.h"
#include "engine/ui/text.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Reads back what the renderer holds, one 32-bit value per pixel with rows w * 4 bytes apart. The
// alpha byte is cleared so that pictures are compared by colour alone. An empty list means the
// read failed.
std::vector<uint32_t> Rgb(SDL_Renderer* renderer, int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  const SDL_Rect all{0, 0, w, h};
  if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) return {};
  for (uint32_t& p : pixels) p &= 0x00FFFFFFu;
  return pixels;
}

std::vector<uint32_t> Rgb(SDL_Surface* surface) {
  // Both overloads go through ARGB8888, so their lists can be compared directly. The conversion
  // makes a new surface, freed below; the one passed in stays with the caller.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<uint32_t> pixels;
  if (!argb) return pixels;
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found by the pitch in bytes, because a surface may have padding at the end of a
    // row.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) pixels.push_back(row[x] & 0x00FFFFFFu);
  }
  SDL_FreeSurface(argb);
  return pixels;
}

class PresentOnChange : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a value that is already set in the environment. SDL picks its
    // drivers as the window opens, so this has to come first.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    engine::WindowOptions options;
    options.pace = false;
    std::string error;
    host = engine::SdlWindowHost::Open(engine, options, &error);
    ASSERT_NE(host, nullptr) << error;
    // The size matches the one that Screen and FrameAsBuilt use, so their lists have the same
    // length. Pumping lets the host take in the resize before the scene is built.
    SDL_SetWindowSize(host->window(), 540, 960);
    host->PumpEvents();
    app::BuildGameScene(engine);
    // 240 steps of 1/60 s are four seconds of game time. A test that counts presents needs the
    // scene to be at rest first.
    for (int i = 0; i < 240; ++i) host->Step(kFrame);  // the record loads, the home settles
  }
  // Takes the difference of the backend's running count, so presents from the set-up do not
  // matter.
  int64_t PresentsOver(int frames) {
    const int64_t before = host->backend().presents();
    for (int i = 0; i < frames; ++i) host->Step(kFrame);
    return host->backend().presents() - before;
  }
  std::vector<uint32_t> Screen() { return Rgb(host->backend().renderer(), 540, 960); }
  // The frame as built, painted afresh by the software renderer.
  std::vector<uint32_t> FrameAsBuilt() {
    // Paints the renderer's last frame on a separate canvas, so the result does not depend on
    // whether that frame was presented. The pixels are copied out before the canvas goes away.
    auto& renderer = engine.Get<engine::render::Renderer>();
    std::string error;
    auto canvas = engine::render::OffscreenCanvas::Create(540, 960, engine.Get<engine::render::FontLibrary>(), &error);
    if (!canvas) return {};
    canvas->Paint(renderer.lastFrame(), renderer.ClearColor());
    // SDL's conversion takes a non-const pointer but only reads from the surface.
    return Rgb(const_cast<SDL_Surface*>(&canvas->surface()));
  }
  // Finds the label by the words it shows, so it has to be called before the test changes them.
  // Gives null when no label matches.
  engine::ui::Text* SomeLabel() {
    for (engine::ui::Text* text : engine.scene().FindObjectsOfType<engine::ui::Text>())
      if (text->text() == "Guest 1") return text;
    return nullptr;
  }

  // Members are destroyed in reverse order: the host goes before the engine it was opened with,
  // and the engine before the directory its data path points into.
  test_support::TempDir dir{"ht-present"};
  engine::Engine engine{engine::EngineConfig{HT_SOURCE_DIR "/data", (dir.path() / "data").string(), 7}};
  std::unique_ptr<engine::SdlWindowHost> host;
};

TEST_F(PresentOnChange, AnIdleHomePresentsNothingAndAChangedLabelShowsInTheVeryNextFrame) {
  EXPECT_EQ(PresentsOver(60), 0) << "nothing on the idle home changes";
  const std::vector<uint32_t> idle = Screen();
  // An empty list is a failed readback, and comparing the next picture with it would prove
  // nothing.
  ASSERT_FALSE(idle.empty());

  engine::ui::Text* label = SomeLabel();
  ASSERT_NE(label, nullptr) << "the home shows the player's name";
  label->SetText("Guest 2");
  EXPECT_EQ(PresentsOver(1), 1) << "the frame that shows the new name is presented";
  const std::vector<uint32_t> shown = Screen();
  EXPECT_NE(shown, idle) << "the new name is on the screen";
  EXPECT_EQ(shown, FrameAsBuilt()) << "the screen shows exactly the frame as built";

  // The new name is on the screen by now, so thirty more frames add no present, and the screenshot
  // below is taken after a run of skipped ones.
  EXPECT_EQ(PresentsOver(30), 0);
  const std::string path = (dir.path() / "shot.png").string();
  std::string error;
  ASSERT_TRUE(host->SaveScreenshot(path, &error)) << error;
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(Rgb(shot), shown) << "a screenshot after skipped frames shows the current picture";
  SDL_FreeSurface(shot);

  // An exposed window has lost its picture: it is painted again though nothing changed.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = SDL_GetWindowID(host->window());
  // SDL answers 1 when the event was queued and 0 when a filter dropped it.
  ASSERT_EQ(SDL_PushEvent(&exposed), 1);
  EXPECT_EQ(PresentsOver(1), 1);
}

}  // namespace
