/*
 * Turns the pointer into a stroke over the dots and keeps the segments on screen in step with it.
 * A frame finds the dot under the pointer and offers it to board_, which decides by the level's
 * rules; a taken dot redraws the stroke from the board's list of dots. The board can be built once
 * the level record and the path count are both in. Drag, undo and redraw share looseEnd_, so it
 * has to be set before ShowStroke reads it.
 */
#include "MiniGame/OneLine/drag_line_ctrl.h"

#include <string>

#include "MiniGame/OneLine/board_look.h"
#include "MiniGame/OneLine/level_assets.h"
#include "MiniGame/OneLine/level_ctrl.h"
#include "MiniGame/OneLine/line_graphic.h"
#include "MiniGame/OneLine/path_ctrl.h"
#include "MiniGame/OneLine/ui_ctrl.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/ui_widgets.h"

namespace OneLine {

void DragLineCtrl1::Start() { StartRoutine(LoadLevel()); }

engine::Routine DragLineCtrl1::LoadLevel() {
  const std::string address = LevelAddress(levelCtrl->assetNumber());
  auto handle = engine().Get<engine::AssetLoader>().LoadAsync<LevelRecord>(address);
  co_await engine::WaitFor(handle);
  levelSO = handle.Result();
  if (!levelSO) co_return;  // the path set-up reports it; the stroke takes no dot
  ClearLine();
}

bool DragLineCtrl1::ready() const {
  return levelSO && pathCtrl->pathsCounted() && board_.ready() && !board_.cleared();
}

void DragLineCtrl1::Update() { HandleLineDrawing(); }

void DragLineCtrl1::HandleLineDrawing() {
  // The record and the path count arrive in their own time, so this is tried each frame until both
  // are in. A cleared board is not rebuilt, which keeps the stroke closed after a win.
  if (levelSO && pathCtrl->pathsCounted() && !board_.ready() && !board_.cleared()) board_ = OneLineBoard(*levelSO);
  if (!ready()) return;
  const auto& input = engine().Get<engine::Input>();
  auto* board = gameObject().GetComponent<engine::ui::RectTransform>();
  if (!board->ScreenPointToLocal(input.mousePosition(), worldPos)) return;

  if (input.GetMouseButtonDown()) {
    const int dot = DotAt(worldPos);
    if (dot >= 0) {
      LogDot(dot);
      // After a clear the segments are destroyed and the stroke is empty, so the frame ends here.
      if (AddPointToLine(dot)) return;
    }
  } else if (input.GetMouseButton() && board_.endDot()) {
    const int dot = DotAt(worldPos);
    if (dot >= 0) {
      // Dragging back over the end dot does nothing.
      if (dot != *board_.endDot()) {
        LogDot(dot);
        if (AddPointToLine(dot)) return;
      }
    } else {
      looseEnd_ = worldPos;
      // Just the last segment moves: with three dots in the stroke lineIndex() is 2, and segments
      // 0 and 1 stay fixed. The endDot() test above keeps the index from being -1.
      Segment(lineIndex()).SetEnd(looseEnd_);
    }
  }
  // Forgetting the dot on release lets the next press on it be logged again.
  if (input.GetMouseButtonUp()) lastLogged_ = -1;
  if (input.GetMouseButtonUp() && board_.endDot()) {
    looseEnd_ = DotPosition(*board_.endDot());
    Segment(lineIndex()).SetEnd(looseEnd_);
  }
}

void DragLineCtrl1::LogDot(int dot) {
  // Once per dot reached, not every frame the finger rests on a refused one.
  if (dot == lastLogged_) return;
  lastLogged_ = dot;
  if (engine::GameObject* shown = levelCtrl->Dot(dot)) engine::LogInfo(shown->name());
}

bool DragLineCtrl1::AddPointToLine(int dot) {
  const AddResult result = board_.TryAdd(dot);
  if (result == AddResult::Refused) return false;
  if (result == AddResult::Cleared) {
    pathCtrl->ClearLineAndDots();
    uICtrl->GameClearUI();
    for (auto& segment : lineRenderer)
      if (LineGraphic* shown = segment.Get()) scene().Destroy(shown->gameObject());
    // Segment() goes by the list's length to decide what to make, so destroyed segments must leave
    // the list too.
    lineRenderer.clear();
    return true;
  }
  // The new last segment starts with no length, on the dot just taken, until the finger moves on.
  looseEnd_ = DotPosition(dot);
  ShowStroke();
  return false;
}

void DragLineCtrl1::ClearLine() {
  board_.Restart();
  ShowStroke();
}

void DragLineCtrl1::TraceLine() {
  // Copied first because Undo drops the last dot. From {0, 2, 3} the stroke becomes {0, 2}, and
  // the loose end runs from dot 2 to dot 3.
  const std::vector<int> before = board_.stroke();
  board_.Undo();
  // The removed path's segment becomes the loose end, still reaching the dot it left; the
  // release of the press that undid it snaps it back.
  if (!board_.stroke().empty() && before.size() > board_.stroke().size()) looseEnd_ = DotPosition(before.back());
  ShowStroke();
}

// Redraws everything from the board's stroke. For {0, 2, 3} the segments run 0 to 2, 2 to 3, and 3
// to looseEnd_. Segments past the stroke are hidden and kept for reuse.
void DragLineCtrl1::ShowStroke() {
  const std::vector<int>& stroke = board_.stroke();
  for (size_t i = 0; i < stroke.size(); ++i) {
    LineGraphic& segment = Segment(static_cast<int>(i));
    segment.gameObject().SetActive(true);
    const bool looseEnd = i + 1 == stroke.size();
    segment.SetPoints(DotPosition(stroke[i]), looseEnd ? looseEnd_ : DotPosition(stroke[i + 1]));
  }
  for (size_t i = stroke.size(); i < lineRenderer.size(); ++i)
    if (LineGraphic* hidden = lineRenderer[i].Get()) hidden->gameObject().SetActive(false);
  // The end dot grows; every other dot is back at its usual size.
  for (int dot = 0; engine::GameObject* shown = levelCtrl->Dot(dot); ++dot) {
    const float scale = board_.endDot() == dot ? kEndDotScale : kDotScale;
    shown->GetComponent<engine::ui::RectTransform>()->SetLocalScale({scale, scale, 1.0f});
  }
}

// Grows the list up to index with hidden segments, so the caller has to activate a new one. The
// index must not be negative.
LineGraphic& DragLineCtrl1::Segment(int index) {
  while (static_cast<int>(lineRenderer.size()) <= index) {
    engine::GameObject& made = widgets::Element(scene(), transform(), "Segment", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& line = made.AddComponent<LineGraphic>();
    line.width = kStrokeWidth;
    line.SetColor(kStrokeColour);
    line.SetRaycastTarget(false);
    made.SetActive(false);
    lineRenderer.push_back(line.RefAs<LineGraphic>());
  }
  return *lineRenderer[static_cast<size_t>(index)];
}

// Compares squared distances, so no root is needed. The radius is 49.5 pixels times the dot's
// scale: 39.6 for a usual dot, 54.45 for the end dot. Together that is 94.05, less than the 99
// pixels the layout reader demands between two dots.
int DragLineCtrl1::DotAt(engine::Vector2 onBoard) const {
  const DotLayout* layout = levelCtrl->layout();
  if (!layout) return -1;
  int found = -1;
  float nearest = 0.0f;
  for (int dot = 0; dot < static_cast<int>(layout->dots.size()); ++dot) {
    const engine::Vector2 centre = DotPosition(dot);
    const float radius = kPickRadius * (board_.endDot() == dot ? kEndDotScale : kDotScale);
    const float dx = onBoard.x - centre.x, dy = onBoard.y - centre.y;
    const float distance = dx * dx + dy * dy;
    if (distance <= radius * radius && (found < 0 || distance < nearest)) {
      found = dot;
      nearest = distance;
    }
  }
  return found;
}

engine::Vector2 DragLineCtrl1::DotPosition(int dot) const {
  const DotLayout* layout = levelCtrl->layout();
  // Before the layout is in, or for an index outside it, the answer is a default vector and not an
  // error.
  if (!layout || dot < 0 || dot >= static_cast<int>(layout->dots.size())) return {};
  const OneLine::Dot& d = layout->dots[static_cast<size_t>(dot)];
  return OnBoard(d.x, d.y);
}

engine::Vector2 DragLineCtrl1::DotScreenPoint(int dot) {
  return gameObject().GetComponent<engine::ui::RectTransform>()->LocalPointToScreen(DotPosition(dot));
}

void DragLineCtrl1::RequiredLinks(engine::LinkList& links) {
  links.Add("levelCtrl", levelCtrl);
  links.Add("pathCtrl", pathCtrl);
  links.Add("uICtrl", uICtrl);
}

}  // namespace OneLine
