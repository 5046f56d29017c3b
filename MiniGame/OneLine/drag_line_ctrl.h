#pragma once
// The stroke: the finger picks dots, the model decides, and this shows the stroke as fixed
// segments between its dots and a loose end that follows the finger and snaps back to the end
// dot on release. The end dot is drawn grown, the others at their usual size.
#include <memory>
#include <optional>
#include <vector>

#include "MiniGame/OneLine/one_line_board.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/time/routine.h"

namespace OneLine {

class LevelCtrl1;
class LineGraphic;
class PathCtrl1;
class UICtrl1;

class DragLineCtrl1 : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Links its template sets, always: listed in RequiredLinks, checked once when the template is
  // built, then used as they are.
  engine::Ref<LevelCtrl1> levelCtrl;
  engine::Ref<PathCtrl1> pathCtrl;
  engine::Ref<UICtrl1> uICtrl;

  std::vector<engine::Ref<LineGraphic>> lineRenderer;  // the stroke's segments; the last shown is the loose end
  std::shared_ptr<const LevelRecord> levelSO;
  engine::Vector2 worldPos;  // the pointer on the board, each frame

  // Each frame: the press, the drag and the release.
  void HandleLineDrawing();
  // The dot joins the stroke, or is refused; true when it clears the level.
  bool AddPointToLine(int dot);
  // Restart: every path free, no stroke.
  void ClearLine();
  // Undo: the last path back; with none drawn, restart.
  void TraceLine();

  // Dots are taken only once the record is in and the paths are counted: a press before does
  // nothing (the path count would still be 0, and the first dot would clear the level).
  bool ready() const;
  const OneLineBoard& board() const { return board_; }
  int lineIndex() const { return static_cast<int>(board_.stroke().size()) - 1; }
  // The dot under a point on the board, or -1.
  int DotAt(engine::Vector2 onBoard) const;
  // A dot's centre on the board, and on the screen.
  engine::Vector2 DotPosition(int dot) const;
  engine::Vector2 DotScreenPoint(int dot);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine LoadLevel();
  void ShowStroke();
  LineGraphic& Segment(int index);
  void LogDot(int dot);

  OneLineBoard board_;
  engine::Vector2 looseEnd_;
  int lastLogged_ = -1;
};

}  // namespace OneLine
