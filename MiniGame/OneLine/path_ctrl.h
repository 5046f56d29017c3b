#pragma once
// The level's paths on the board, once its dots are laid out: one line per path, and an arrow on
// each path that runs one way. The paths are counted only when the level record has arrived and
// fits the dots; until then the stroke takes no dot.
#include <memory>
#include <vector>

#include "MiniGame/OneLine/one_line_board.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace OneLine {

class LevelCtrl1;
class LineGraphic;
class UICtrl1;

class PathCtrl1 : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Links its template sets, always: listed in RequiredLinks, checked once when the template is
  // built, then used as they are.
  engine::Ref<LevelCtrl1> levelCtrl;
  engine::Ref<UICtrl1> uICtrl;

  std::vector<engine::Ref<LineGraphic>> lineRenderer;  // one line per path
  std::vector<engine::Ref<engine::GameObject>> arrows;
  std::shared_ptr<const LevelRecord> levelSO;

  // Counts the paths and draws them between the dots (the dots and the record are both in).
  void SetUpLinePos();
  // At the clear: every path line, dot and arrow goes.
  void ClearLineAndDots();

  int NumPath() const { return static_cast<int>(paths_.size()); }
  // The record has arrived, fits the dots, and its paths are drawn.
  bool pathsCounted() const { return pathsCounted_; }
  const std::vector<Path>& paths() const { return paths_; }

 protected:
  void Start() override;

 private:
  engine::Routine WaitDotsForSetup();

  std::shared_ptr<engine::Template> arrowPrefab;
  std::vector<Path> paths_;
  bool pathsCounted_ = false;
};

}  // namespace OneLine
