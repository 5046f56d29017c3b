#pragma once
// The board on screen and the level around it: fetches the levels by address and label, deals
// each attempt through the rules (pair_round.h), lays the tiles out on the canvas, turns taps
// into selections and links, draws the link, plays the removal, runs the clock on the scaled
// frame time and shows the win and lose panels. It holds no rule of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MiniGame/Zembrio/level_data.h"
#include "MiniGame/Zembrio/pair_round.h"
#include "MiniGame/host/game_attempt.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace ZembrioGame {

class BlockObj;
class DrawLine;
class SoundManager;

class GridManager : public engine::Component {
 public:
  // The Part's cells are laid out for a canvas twice as wide as ours.
  static constexpr float kCanvasScale = 0.5f;
  static constexpr float kPopScale = 1.2f;
  static constexpr float kPopTime = 0.1f;
  static constexpr float kShrinkTime = 0.2f;

  // Always set by the template: listed in RequiredLinks, checked once when it is built. The
  // attempt and the panel read empty once the bridge ends the instance on a report.
  engine::Ref<Communication::GameAttempt> attempt;
  engine::Ref<engine::GameObject> Content;  // the board's area: the tiles' parent
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Text> messageTxt;    // says when a level cannot be played
  engine::Ref<engine::ui::Text> winRewardTxt;  // what the win pays
  engine::Ref<engine::ui::Slider> timeBar;
  engine::Ref<engine::GameObject> popupWin;
  engine::Ref<engine::GameObject> popupLose;
  engine::Ref<DrawLine> line;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<engine::GameObject> gamePanel;  // what quitting destroys: the whole game
  std::string audioClipPrefabLabel = kLevelLabel;

  // The level played: the stored level at the hand-over, then the game's own count.
  int32_t currentLevel = 0;
  // Levels loaded so far, each once (the picker lists them).
  std::vector<LevelData> listLevels;

  // A fresh deal of currentLevel (start, next level, retry, the picker), once it is loaded.
  void RequiredLinks(engine::LinkList& links) override;

  void LoadLevelData();
  void ClearData();
  void PickLevel(int32_t level);
  void NextLevel();
  void Retry();
  void QuitGame();
  void OnClickBlock(Cell cell);

  const PairRound& round() const { return round_; }
  bool levelReady() const { return ready_; }
  int levelCount() const { return levelCount_; }
  BlockObj* TileAt(Cell cell) const;
  float cellSize() const { return cellSize_; }
  // Where a cell's centre is in the board's area.
  engine::Vector2 CellPosition(Cell cell) const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadLevelPrefab();
  void GetCurrentData();
  void FillData(const std::vector<std::string>& locations);
  void AddLevel(const LevelData& level);
  void ShowMessage(const std::string& text);
  void BuildTiles();
  void ShowFaces();
  void ShowTimer();
  void HideAnim(Cell a, Cell b);
  engine::Routine Disappear(engine::Vector2 at, int serial);
  void ShowWin();
  void ShowLose();
  void Report(bool won);

  PairRound round_;
  std::shared_ptr<PictureSet> sprites_;
  engine::AssetHandle<std::vector<std::string>> locationsHandle_;
  std::vector<engine::AssetHandle<LevelData>> levelHandles_;
  std::vector<engine::Ref<BlockObj>> listObjBlock;  // every cell, row-major
  int levelCount_ = 0;
  float cellSize_ = 0;
  bool ready_ = false;
  int serial_ = 0;  // the set-up a removal's effect belongs to
};

}  // namespace ZembrioGame
