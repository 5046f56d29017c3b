/*
 * Turns the steps of an input script into two queues of single actions, one run before a frame and
 * one after it. The constructor expands and sorts the steps. BeforeFrame and AfterFrame each walk
 * their own queue and hand the due actions to Run, which injects input, takes a picture or asks
 * for the quit. The queue positions only move forward, so a player replays its script once and
 * expects frame numbers that rise.
 */
#include "engine/platform/script_player.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"

namespace engine {

// The smaller ratio wins, so the whole canvas fits, and the other axis gets equal margins. On a
// 1080 x 1080 screen the scale is min(2, 1.125) = 1.125 and the margin (236.25, 0), so the canvas
// point (270, 480) lands on (540, 540).
Vector2 CanvasPointToScreen(Vector2 canvasPoint, Vector2 screen) {
  const float scale = std::min(screen.x / kScriptCanvasSize.x, screen.y / kScriptCanvasSize.y);
  const Vector2 margin{(screen.x - kScriptCanvasSize.x * scale) * 0.5f, (screen.y - kScriptCanvasSize.y * scale) * 0.5f};
  return margin + canvasPoint * scale;
}

ScriptPlayer::ScriptPlayer(Engine& engine, const InputScript& script, TakePicture takePicture)
    : engine_(engine), takePicture_(std::move(takePicture)) {
  using K = Action::Kind;
  auto at = [](K kind, int64_t frame) {
    Action a;
    a.kind = kind;
    a.frame = frame;
    return a;
  };
  auto pointer = [&](K kind, int64_t frame, Vector2 point) {
    Action a = at(kind, frame);
    a.point = point;
    return a;
  };
  auto key = [&](K kind, int64_t frame, Key k) {
    Action a = at(kind, frame);
    a.key = k;
    return a;
  };
  auto named = [&](K kind, int64_t frame, const std::string& text) {
    Action a = at(kind, frame);
    a.text = text;
    return a;
  };
  for (const ScriptStep& step : script.steps) {
    switch (step.kind) {
      case ScriptStep::Kind::Tap:
        before_.push_back(pointer(K::PointerDown, step.frame, step.from));
        before_.push_back(pointer(K::PointerUp, step.frame + 1, step.from));
        break;
      case ScriptStep::Kind::Drag:
        before_.push_back(pointer(K::PointerDown, step.frame, step.from));
        // Counting from 1 leaves the start to the press and gives the last move t = 1: four moves
        // use 0.25, 0.5, 0.75 and 1. With no moves the loop is skipped, so nothing is divided by
        // zero.
        for (int i = 1; i <= step.moves; ++i) {
          const float t = static_cast<float>(i) / static_cast<float>(step.moves);
          before_.push_back(pointer(K::PointerMove, step.frame + i, Vector2::LerpUnclamped(step.from, step.to, t)));
        }
        before_.push_back(pointer(K::PointerUp, step.frame + step.moves + 1, step.to));
        break;
      case ScriptStep::Kind::Key:
        before_.push_back(key(K::KeyDown, step.frame, step.key));
        before_.push_back(key(K::KeyUp, step.frame + 1, step.key));
        break;
      case ScriptStep::Kind::Text: before_.push_back(named(K::Text, step.frame, step.text)); break;
      case ScriptStep::Kind::Shot: after_.push_back(named(K::Picture, step.frame, step.text)); break;
      case ScriptStep::Kind::Quit: after_.push_back(at(K::Quit, step.frame)); break;
    }
  }
  // A drag's moves interleave with the steps after it; within a frame the script's order holds.
  auto byFrame = [](const Action& a, const Action& b) { return a.frame < b.frame; };
  std::stable_sort(before_.begin(), before_.end(), byFrame);
  // A shot written before a quit of the same frame therefore still runs before it.
  std::stable_sort(after_.begin(), after_.end(), byFrame);
}

// Actions of a frame number that was skipped run late rather than being lost, because the test is
// "up to this frame", not "equal to it".
void ScriptPlayer::BeforeFrame(int frame) {
  while (nextBefore_ < before_.size() && before_[nextBefore_].frame <= frame) Run(before_[nextBefore_++]);
}

void ScriptPlayer::AfterFrame(int frame) {
  while (nextAfter_ < after_.size() && after_[nextAfter_].frame <= frame) Run(after_[nextAfter_++]);
}

// Both hooks hold a bare pointer to this player, so it must outlive them and stay where it is in
// memory.
FrameHooks ScriptPlayer::Hooks() {
  return {[this](int frame) { BeforeFrame(frame); }, [this](int frame) { AfterFrame(frame); }};
}

void ScriptPlayer::Run(const Action& action) {
  Input& input = engine_.Get<Input>();
  // Mapped when fed, so a window resized during the run still gets the point the script names.
  auto screen = [&] { return CanvasPointToScreen(action.point, engine_.Get<render::Renderer>().ScreenSize()); };
  switch (action.kind) {
    case Action::Kind::PointerDown: input.InjectPointerDown(0, screen()); break;
    case Action::Kind::PointerMove: input.InjectPointerMove(0, screen()); break;
    case Action::Kind::PointerUp: input.InjectPointerUp(0, screen()); break;
    case Action::Kind::KeyDown: input.InjectKeyDown(action.key); break;
    case Action::Kind::KeyUp: input.InjectKeyUp(action.key); break;
    case Action::Kind::Text: input.InjectText(action.text); break;
    case Action::Kind::Picture: {
      std::string error;
      // A player without a picture callback counts as a failed picture too, logged with an empty
      // reason.
      if (!takePicture_ || !takePicture_(action.text, &error)) {
        pictureFailed_ = true;
        LogError("script: the picture of frame " + std::to_string(action.frame) + " could not be written to '" +
                 action.text + "': " + error);
      }
      break;
    }
    case Action::Kind::Quit:
      LogInfo("script: quitting after frame " + std::to_string(action.frame));
      engine_.RequestQuit();
      break;
  }
}

}  // namespace engine
