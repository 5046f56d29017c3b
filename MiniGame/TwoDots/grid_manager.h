#pragma once
// The game's main component: the board on the screen. It loads the level list, deals each level
// into the model, shows the model's dots, blocked cells and chain, turns the pointer into the
// model's press, enter and release, tweens what the model moved, and states each attempt's
// outcome to the host. It holds no rule of its own.
//
// A win is reported by the win popup's button, which then plays the next level here; the lose
// popup's button starts the level again with full moves and reports the loss; Back reports a
// loss and leaves, and so does Esc unless a win is shown. Multi-touch is off while the game lives, so one finger draws at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MiniGame/TwoDots/dots_round.h"
#include "MiniGame/TwoDots/level_list.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_row.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace TwoDots {

class Dot;
class RequirementBar;
class TwoDotSoundManager;
class UIManager;

class GridManager : public engine::Component {
 public:
  // Links its template sets, always: listed in RequiredLinks, checked once when the template is
  // built. The attempt and the panel read empty once the bridge ends the instance on a report.
  engine::Ref<Communication::GameAttempt> attempt;
  engine::Ref<engine::ui::RectTransform> grid;  // the dots' rectangle, centred in the board area
  engine::Ref<engine::GameObject> blockedLayer;
  engine::Ref<engine::GameObject> dotLayer;
  engine::Ref<engine::GameObject> lineLayer;
  engine::Ref<RequirementBar> requirementBar;
  engine::Ref<UIManager> uiManager;
  engine::Ref<TwoDotSoundManager> twoDotSoundManager;
  engine::Ref<engine::GameObject> gamePanel;  // removed by Back: the instance's root
  engine::Ref<engine::ui::Text> messageText;

  std::string levelsAddress = "TwoDots/Levels";
  float tileSpacing = 1.0f;
  float fallDuration = 0.5f;
  float canvasWidth = 540.0f;       // what the level's width fraction is taken of
  float maxBoardHeight = 600.0f;    // the board area; a taller grid is scaled down to fit
  int32_t levelIndex = 0;

  // The bridge's hand-over: a fresh instance takes the stored level; a live one starts its own
  // level again.
  void HandOver(const Communication::LevelHandOver& handOver);

  void RequiredLinks(engine::LinkList& links) override;
  void LoadLevel(int32_t index);
  void StartGame();

  void OnWinClick();
  void OnLoseClick();
  void BackToMainGame();

  // From the dots.
  void OnDotDown(Dot& dot, int pointerId);
  void OnDotEnter(Dot& dot);
  void OnDotUp();

  // What tests and the benchmark read.
  const DotsRound* round() const { return round_ ? &*round_ : nullptr; }
  const LevelList* levelList() const { return levelList_.get(); }
  Dot* DotOf(DotId dot) const;
  // Where a cell's dot rests, in the grid's local units.
  engine::Vector2 CellPosition(Cell cell) const;
  int lineCount() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadListLevelData();
  void CreateGrid();
  void SpawnDot(const DotSpawn& spawn);
  void CreateBlockedCell(Cell cell);
  void ClearBlockedCells();
  void ClearAllDotMatrix();
  void ClearChain();
  void ShowChain();
  engine::Vector2 SpawnPosition(Cell cell) const;
  void ShowMessage(const std::string& text);

  std::shared_ptr<LevelList> levelList_;
  engine::AssetHandle<LevelList> levelsHandle_;
  std::optional<DotsRound> round_;
  std::map<DotId, engine::Ref<Dot>> dots_;
  std::vector<engine::Ref<engine::GameObject>> blockedCells_;  // kept as made, not found by place
  std::vector<engine::Ref<engine::ui::Image>> lineRenderers_;  // the chain's links, then the free one
  int pointerId_ = 0;
  bool previousMultiTouch_ = true;
  bool startPending_ = false;
  float w_ = 0.0f, h_ = 0.0f, x0_ = 0.0f, y0_ = 0.0f;
};

}  // namespace TwoDots
