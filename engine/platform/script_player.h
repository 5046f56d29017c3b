#pragma once
// Replays an input script through the engine's input, as a mouse would press, move and release:
// canvas points become screen pixels of the canvas as the screen shows it now (scaled to fit and
// centred, so the same script works at any window size). Pictures are taken and the quit asked
// for after their frame is drawn. Hook it into a host with Hooks().
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/frame_hooks.h"
#include "engine/platform/input_script.h"

namespace engine {

// Where a canvas point lies on a screen of `screen` pixels that shows the whole canvas, as large as
// fits and centred.
Vector2 CanvasPointToScreen(Vector2 canvasPoint, Vector2 screen);

class ScriptPlayer {
 public:
  // Writes the picture of the frame just drawn; false with *error when it cannot.
  using TakePicture = std::function<bool(const std::string& path, std::string* error)>;

  ScriptPlayer(Engine& engine, const InputScript& script, TakePicture takePicture);

  void BeforeFrame(int frame);
  void AfterFrame(int frame);
  FrameHooks Hooks();

  // A picture could not be written (the run goes on; the error is logged).
  bool pictureFailed() const { return pictureFailed_; }

 private:
  struct Action {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Picture, Quit };
    Kind kind = Kind::Quit;
    int64_t frame = 0;
    Vector2 point;  // canvas pixels
    Key key = Key::None;
    std::string text;
  };
  void Run(const Action& action);

  Engine& engine_;
  TakePicture takePicture_;
  std::vector<Action> before_, after_;  // each in frame order
  size_t nextBefore_ = 0, nextAfter_ = 0;
  bool pictureFailed_ = false;
};

}  // namespace engine
