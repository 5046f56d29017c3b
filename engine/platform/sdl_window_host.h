#pragma once
// Runs the game in a window titled "Hero Trainer" painted by SDL, at 60 frames per second (vsync,
// or a wait between frames when the renderer cannot sync, or when a frame showed nothing new and
// was not presented).
//
// The window opens at the canvas's portrait size (540 x 960), or the largest window of that shape
// that fits the display's usable area, in the middle of it. It can be resized: the canvas keeps
// its shape, scaled to fit, with black bars beside or above it, so the layout never changes
// with the window's shape. While the window is hidden or minimised nothing is drawn.
//
// The mouse acts as touch (left button = pointer 0), fingers map to pointers too, keys and typed
// text go to engine::Input (a phone's back button arrives as Escape), and closing the window asks
// the game to quit. Each frame is the same Engine::Tick as in the headless host.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/frame_hooks.h"

namespace engine::render {
class SdlBackend;
}

namespace engine {

struct WindowOptions {
  // The canvas: the window's shape, and its size where the display has room.
  int width = 540;
  int height = 960;
  std::string title = "Hero Trainer";
  bool pace = true;  // wait for the next frame's time when vsync is not available (tests: off)
};

class SdlWindowHost {
 public:
  // Null, with *error saying why, when no display (or no renderer) can be opened.
  static std::unique_ptr<SdlWindowHost> Open(Engine& engine, const WindowOptions& options, std::string* error);
  ~SdlWindowHost();
  SdlWindowHost(const SdlWindowHost&) = delete;
  SdlWindowHost& operator=(const SdlWindowHost&) = delete;

  Engine& engine() { return engine_; }
  SDL_Window* window() const { return window_; }
  render::SdlBackend& backend() { return *backend_; }

  // Feeds the waiting SDL events to the game.
  void PumpEvents();
  // One frame: events, then Engine::Tick with `seconds` of real time.
  void Step(float seconds);
  // Runs until `frames` frames have passed (0: until the game asks to quit or the window closes),
  // calling the hooks around each frame; returns the frames run.
  int Run(int frames, const FrameHooks& hooks = {});
  // Writes the last frame as PNG, painted again by the software renderer.
  bool SaveScreenshot(const std::string& path, std::string* error);

  // SDL key to the engine's key (Key::None for keys the game does not use).
  static Key MapKey(SDL_Keycode key);

  // Hidden or minimised: nothing is drawn until it is shown again.
  bool IsHidden() const;
  // The part of the drawable that shows the canvas, in drawable pixels.
  SDL_Rect CanvasArea() const;

 private:
  SdlWindowHost(Engine& engine, const WindowOptions& options) : engine_(engine), options_(options) {}
  void HandleEvent(const SDL_Event& e);
  Vector2 WindowToPixels(float x, float y) const;
  void UpdateCanvasArea();
  // Once the window manager has framed the window, shrinks and moves it so that the frame too lies
  // on the screen (the guessed room for a title bar can be too little).
  void FitInsideBorders();
  int PointerForFinger(SDL_FingerID finger, bool create);
  void ReleaseFinger(SDL_FingerID finger);

  Engine& engine_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<render::SdlBackend> backend_;
  bool vsync_ = false;
  bool sdlStarted_ = false;
  int borderChecksLeft_ = 120;  // frames to wait for the window manager's frame
  uint64_t lastCounter_ = 0;
  std::vector<std::pair<SDL_FingerID, int>> fingers_;
};

}  // namespace engine
