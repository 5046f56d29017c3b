#pragma once
// A play session written down: timed input steps, one a line, replayed by ScriptPlayer.
//
//   # comment
//   at 90 tap 270 480              press on frame 90, release on frame 91
//   at 120 drag 100 800 400 800 10 press on 120, move on 121..130, release on 131
//   at 200 key escape              key down on 200, up on 201
//   at 210 text "Hero 1"           typed into the focused field on 210
//   at 240 shot home.png           picture of frame 240, once it is drawn
//   at 300 quit                    the game quits after frame 300, as closing the window does
//
// Frame 0 is the first frame. Points are pixels of the 540 x 960 portrait canvas, origin top left.
// Steps go in frame order; two pointer gestures (or two key presses) never overlap, and nothing
// comes after the quit, so the script means what it looks like it means.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/vector2.h"

namespace engine {

inline constexpr Vector2 kScriptCanvasSize{540.0f, 960.0f};

struct ScriptStep {
  enum class Kind { Tap, Drag, Key, Text, Shot, Quit };
  Kind kind = Kind::Tap;
  int line = 0;       // in the file, from 1
  int64_t frame = 0;  // the frame the step begins on
  Vector2 from;       // canvas pixels: the tap, or the drag's start
  Vector2 to;         // the drag's end
  int moves = 0;      // frames the drag moves in
  engine::Key key = engine::Key::None;
  std::string text;   // what is typed, or the picture's file

  // The last frame the step acts on (a tap releases on the frame after its press).
  int64_t lastFrame() const;
};

struct InputScript {
  std::vector<ScriptStep> steps;
  std::optional<int64_t> quitFrame;
  int64_t lastFrame = -1;  // the last frame any step acts on; -1 for an empty script
};

struct InputScriptReading {
  std::optional<InputScript> script;
  std::string error;  // "FILE:LINE: what is wrong" (or "FILE: ..." when the file cannot be read)
};

// `fileName` only names the source in errors.
InputScriptReading ParseInputScript(std::string_view text, const std::string& fileName);
InputScriptReading ReadInputScript(const std::string& path);

// The engine key a script names ("escape", "return", "a", "7", ...), or Key::None.
engine::Key ScriptKeyByName(std::string_view name);

}  // namespace engine
