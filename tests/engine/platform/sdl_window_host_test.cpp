// The window host on SDL's offscreen video driver: events pushed into SDL's queue reach the
// game's input as a player's would.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_window_host.h"
#include "engine/platform/window_fit.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_backend.h"

namespace {

using engine::Engine;
using engine::Key;
using engine::SdlWindowHost;

// Gives each test its own engine and window. A test pushes SDL events and then steps the host,
// which reads the queue and runs one frame, so the input has to be checked after the step.
class SdlWindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the window opens, as SDL chooses its drivers then. The 0 leaves a value from the
    // environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    engine::WindowOptions options;
    options.pace = false;  // tests never wait for the clock
    std::string error;
    host = SdlWindowHost::Open(engine, options, &error);
    ASSERT_NE(host, nullptr) << error;
    // The offscreen display is smaller than the canvas; these tests want the canvas's own size.
    Resize(540, 960);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  }
  // The new size reaches the renderer only when the host handles SDL's events, so the pump lets a
  // test check it without running a frame.
  void Resize(int w, int h) {
    SDL_SetWindowSize(host->window(), w, h);
    host->PumpEvents();
  }
  // A failed ASSERT leaves only this helper; the calling test goes on, marked as failed.
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union and the two structs are laid out differently, so only the one that
    // belongs to the type may be filled.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
      e.motion.windowID = SDL_GetWindowID(host->window());
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
      e.button.windowID = SDL_GetWindowID(host->window());
    }
    Push(e);
  }
  engine::Input& input() { return engine.Get<engine::Input>(); }

  // Declared before the host so that it outlives it.
  Engine engine;
  std::unique_ptr<SdlWindowHost> host;
};

TEST(SdlWindowHostOpening, TheWindowFitsTheDisplayAtTheCanvasShape) {
  // The fixture is not used here because its resize would hide the size the window opened with.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  Engine engine;
  engine::WindowOptions options;
  options.pace = false;
  std::string error;
  auto host = SdlWindowHost::Open(engine, options, &error);
  ASSERT_NE(host, nullptr) << error;
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(host->window(), &x, &y);
  SDL_GetWindowSize(host->window(), &w, &h);
  // The offscreen display (1024 x 768) is too low for 960: the largest portrait window that fits.
  ASSERT_LT(usable.h, 960 + engine::kWindowDecorationMargin);
  EXPECT_EQ(h, usable.h - engine::kWindowDecorationMargin);
  // The width follows from the height in whole numbers, cut down: a height of 700 would give 393,
  // not 393.75.
  EXPECT_EQ(w, h * 540 / 960);
  EXPECT_GE(x, usable.x);
  EXPECT_LE(x + w, usable.x + usable.w);
  EXPECT_LE(y + h, usable.y + usable.h);
  EXPECT_EQ(engine.Get<engine::render::Renderer>().ScreenSize(), (engine::Vector2{float(w), float(h)}));
}

TEST_F(SdlWindowHostTest, AWidenedWindowLetterboxesTheCanvasAndPointersLandOnIt) {
  // At a height of 1000 the width is 1000 * 540 / 960 = 562.5, cut to 562. The 718 pixels left
  // over make two bands of 359.
  Resize(1280, 1000);
  // 1000 high: the canvas is 562 x 1000, 359 pixels in from the left.
  EXPECT_EQ(engine.Get<engine::render::Renderer>().ScreenSize(), (engine::Vector2{562, 1000}));
  // The mouse speaks in window pixels. The host takes off the left band, so 459 arrives as 100; y
  // stays 300 because the canvas fills the height.
  Mouse(SDL_MOUSEBUTTONDOWN, 359 + 100, 300);
  host->Step(1.0f / 60);
  ASSERT_NE(input().GetPointer(0), nullptr);
  EXPECT_EQ(input().GetPointer(0)->position, (engine::Vector2{100, 300}));
  // Back at the canvas's own shape the bands are gone.
  Resize(540, 960);
  EXPECT_EQ(engine.Get<engine::render::Renderer>().ScreenSize(), (engine::Vector2{540, 960}));
}

TEST_F(SdlWindowHostTest, AHiddenWindowDrawsNothingUntilShownAgain) {
  int draws = 0;
  // The source adds nothing to the list and only counts how often a frame is drawn. It holds a
  // reference to a local, so frames may be run only while this test's body lasts.
  engine.Get<engine::render::Renderer>().AddDrawSource([&draws](engine::render::DrawList&) { ++draws; });
  host->Step(1.0f / 60);
  EXPECT_EQ(draws, 1);
  SDL_HideWindow(host->window());
  host->Run(3);
  EXPECT_EQ(draws, 1);
  // One step before hiding and three while hidden: the hidden frames still advance the game's
  // count.
  EXPECT_EQ(engine.time().frameCount(), 4) << "the game itself goes on";
  SDL_ShowWindow(host->window());
  host->Step(1.0f / 60);
  EXPECT_EQ(draws, 2);
}

TEST_F(SdlWindowHostTest, PaintsFramesTitledHeroTrainer) {
  EXPECT_STREQ(SDL_GetWindowTitle(host->window()), "Hero Trainer");
  EXPECT_TRUE(SDL_GetWindowFlags(host->window()) & SDL_WINDOW_RESIZABLE);
  auto& renderer = engine.Get<engine::render::Renderer>();
  // Opening the host has put its own backend into the engine's renderer.
  EXPECT_EQ(renderer.backend(), &host->backend());
  EXPECT_EQ(renderer.ScreenSize().x, 540.0f);
  // Run returns the number of frames it ran.
  EXPECT_EQ(host->Run(3), 3);
  EXPECT_EQ(engine.time().frameCount(), 3);
}

TEST_F(SdlWindowHostTest, LeftMouseButtonIsPointerZero) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  host->Step(1.0f / 60);
  const engine::Pointer* p = input().GetPointer(0);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->downThisFrame);
  EXPECT_EQ(p->position, (engine::Vector2{100, 200}));
  // All four events fall into one frame. Had either of the last two presses counted, the position
  // would have moved to (5, 5) or (7, 7).
  Mouse(SDL_MOUSEMOTION, 120, 210);
  Mouse(SDL_MOUSEBUTTONUP, 120, 210);
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);  // other buttons are not touches
  Mouse(SDL_MOUSEBUTTONDOWN, 7, 7, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
  host->Step(1.0f / 60);
  EXPECT_TRUE(input().GetMouseButtonUp());
  EXPECT_EQ(input().mousePosition(), (engine::Vector2{120, 210}));
  host->Step(1.0f / 60);
  // A further frame shows that no button is held, which it would be if one of the ignored presses
  // had got through.
  EXPECT_FALSE(input().GetMouseButton());
}

TEST_F(SdlWindowHostTest, FingersBecomePointersFromZeroUp) {
  // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse's pixels.
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  };
  // SDL's finger ids can be any numbers. The host hands out its own from 0 in order of arrival, so
  // 77 becomes 0 and 91 becomes 1.
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f);
  host->Step(1.0f / 60);
  ASSERT_NE(input().GetPointer(0), nullptr);
  ASSERT_NE(input().GetPointer(1), nullptr);
  // 0.5 of 540 is 270, and 0.25 of 960 is 240.
  EXPECT_EQ(input().GetPointer(0)->position, (engine::Vector2{270, 240}));
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  // The lift gets a frame of its own, so that id 0 is free before the next finger comes. Finger 91
  // is still down and keeps id 1.
  host->Step(1.0f / 60);
  finger(SDL_FINGERDOWN, 12, 0.2f, 0.2f);  // the freed id 0 is taken again
  host->Step(1.0f / 60);
  ASSERT_NE(input().GetPointer(0), nullptr);
  EXPECT_TRUE(input().GetPointer(0)->downThisFrame);
}

TEST_F(SdlWindowHostTest, KeysTextAndClosingTheWindow) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_w;
  Push(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL's text buffer has a fixed size, and this copy stays within it and ends with a zero. The é
  // takes more than one byte in UTF-8 and has to arrive whole.
  SDL_strlcpy(text.text.text, "Hé", sizeof(text.text.text));
  Push(text);
  host->Step(1.0f / 60);
  EXPECT_TRUE(input().GetKeyDown(Key::W));
  EXPECT_EQ(input().textThisFrame(), "Hé");
  // W has not been released, so this is the same press going on. Input keeps the two uses apart:
  // GetKeyDown reports new presses, typingThisFrame takes repeats as well.
  SDL_Event repeat = key;  // the keyboard repeating the held key
  repeat.key.repeat = 1;
  Push(repeat);
  host->Step(1.0f / 60);
  EXPECT_FALSE(input().GetKeyDown(Key::W)) << "a repeat is no new press";
  ASSERT_EQ(input().typingThisFrame().size(), 1u) << "but it is typing";
  EXPECT_EQ(input().typingThisFrame()[0].key, Key::W);
  EXPECT_EQ(SdlWindowHost::MapKey(SDLK_BACKSPACE), Key::Backspace);
  EXPECT_EQ(SdlWindowHost::MapKey(SDLK_KP_ENTER), Key::Return);
  EXPECT_EQ(SdlWindowHost::MapKey(SDLK_7), Key::Alpha7);
  // A key the engine has no name for maps to Key::None.
  EXPECT_EQ(SdlWindowHost::MapKey(SDLK_F5), Key::None);
  EXPECT_EQ(SdlWindowHost::MapKey(SDLK_AC_BACK), Key::Escape) << "a phone's back button";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // A limit of 0 means none, so the close event alone ends this run.
  EXPECT_EQ(host->Run(0), 1) << "the frame that sees the close is the last";
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlWindowHostTest, ScreenshotWritesTheLastFrameAsPng) {
  // The rectangle covers the upper half of the 540 x 960 canvas, so the pixel tested below, at
  // (10, 10), lies well inside it.
  engine.Get<engine::render::Renderer>().AddDrawSource([](engine::render::DrawList& list) {
    engine::render::DrawItem item;
    item.rect = engine::Rect(0, 0, 540, 480);
    item.color = engine::Color::Red();
    list.Add(item);
  });
  host->Run(2);
  const auto path = std::filesystem::temp_directory_path() / "ht-window-shot.png";
  std::string error;
  ASSERT_TRUE(host->SaveScreenshot(path.string(), &error)) << error;
  SDL_Surface* png = IMG_Load(path.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  // The loader picks the surface format from the file, so the picture is brought to a known one
  // before a pixel is read.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
  // The pitch is in bytes and a pixel takes 4, so the index is ten rows plus ten pixels. With 540
  // pixels and no padding the pitch is 2160, and the index 5410. The value is opaque red with
  // alpha in the top byte.
  EXPECT_EQ(pixels[10 * argb->pitch / 4 + 10], 0xFFFF0000u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
}

TEST_F(SdlWindowHostTest, HooksRunAroundEachFrameAndAQuitAfterOneEndsTheRun) {
  std::vector<std::string> calls;
  engine::FrameHooks hooks;
  // Hooks count frames from 0, and the engine's own count goes up between them: frame 0 starts at
  // 0 and ends at 1.
  hooks.beforeFrame = [&](int frame) {
    calls.push_back("before " + std::to_string(frame) + " at " + std::to_string(engine.time().frameCount()));
  };
  hooks.afterFrame = [&](int frame) {
    calls.push_back("after " + std::to_string(frame) + " at " + std::to_string(engine.time().frameCount()));
    if (frame == 1) engine.RequestQuit();
  };
  // The quit asked for after frame 1 ends the run after two frames of the ten allowed, with no
  // further call to beforeFrame.
  EXPECT_EQ(host->Run(10, hooks), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"before 0 at 0", "after 0 at 1", "before 1 at 1", "after 1 at 2"}));
}

TEST(CommandLine, ScreenshotTakesAFile) {
  // The arguments come without the program's name. A failed parse is told by options being empty.
  auto ok = app::ParseOptions({"--headless", "--frames", "120", "--screenshot", "out.png"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->screenshot, "out.png");
  // The option needs a file name: leaving it out and giving an empty one both fail the whole
  // parse.
  EXPECT_FALSE(app::ParseOptions({"--screenshot"}).options);
  EXPECT_FALSE(app::ParseOptions({"--screenshot", ""}).options);
  EXPECT_NE(std::string(app::UsageText()).find("--screenshot FILE"), std::string::npos);
}

TEST(CommandLine, ScriptTakesAFile) {
  auto ok = app::ParseOptions({"--headless", "--script", "play.txt"});
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->script, "play.txt");
  // The same rule as for the screenshot: a missing or empty name is refused.
  EXPECT_FALSE(app::ParseOptions({"--script"}).options);
  EXPECT_FALSE(app::ParseOptions({"--script", ""}).options);
  EXPECT_NE(std::string(app::UsageText()).find("--script FILE"), std::string::npos);
}

}  // namespace
