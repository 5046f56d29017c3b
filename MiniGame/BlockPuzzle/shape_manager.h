#pragma once
// Deals the level's shapes into the tray, judges each drop and ends the attempt: the one place
// where the game reports to the bridge, once per attempt.
#include <memory>
#include <vector>

#include "MiniGame/BlockPuzzle/round.h"
#include "MiniGame/host/game_attempt.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace BlockPuzzle {

class GridManager;
class ResultView;
class Shape;

class ShapeManager : public engine::Component {
 public:
  // Set by the template, always (the attempt is the host's, opened at the hand-over): checked once
  // when it is built, then used as they are.
  engine::Ref<GridManager> gridManager;
  std::vector<engine::Ref<Shape>> shapeList;  // the tray's slots, in dealing order
  engine::Ref<ResultView> gameOverCtrl;
  engine::Ref<ResultView> gameClearCtrl;
  engine::Ref<ResultView> loadFailedCtrl;
  engine::Ref<engine::ui::Button> btnBack;
  std::vector<engine::Ref<engine::ui::Button>> btnContinue;  // one on each result panel
  engine::Ref<Communication::GameAttempt> attempt;

  // Starts the level (kept alive by the caller for the attempt).
  void ChooseLevel(std::shared_ptr<const LevelDefinition> level);
  // The level could not be read: the attempt ends at once, with nothing won.
  void FailLevel();

  // The dragged slot's squares moved: work out the cells under them.
  void Hover(int slot);
  // The dragged slot was released.
  void Drop(int slot);
  void BackToMainGame();

  void RequiredLinks(engine::LinkList& links) override;

  const Round& round() const { return round_; }
  bool reported() const { return reported_; }

 protected:
  void Awake() override;

 private:
  void ShowTray();
  void Report(bool won);
  void Close();

  Round round_{static_cast<int>(Round::kSlots)};
  std::shared_ptr<const LevelDefinition> level_;
  // The attempt's report went. Not before the level starts: Back while it still loads ends the
  // attempt as Back always does.
  bool reported_ = false;
};

}  // namespace BlockPuzzle
