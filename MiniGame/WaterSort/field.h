#pragma once
// The board on screen: builds a level from the list (random liquid from the engine's random
// source), turns taps on bottles into pours of the board's rules, and plays each pour's timeline.
// The pour itself happens in the rules at the tap; the picture follows: the bottles take no taps
// until kMoveComplete, the win or lose panel shows at kResult after the tap.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MiniGame/WaterSort/bottle.h"
#include "MiniGame/WaterSort/level_list.h"
#include "MiniGame/WaterSort/water_board.h"
#include "MiniGame/host/game_attempt.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace WaterSort {

class GameSceneManager;
class SoundManager;

inline constexpr const char* kLevelsAddress = "WaterSort/Levels";

class Field : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  static constexpr float kSelectScale = 1.1f;
  static constexpr float kSelectTime = 0.1f;
  static constexpr float kToTarget = 0.2f;
  static constexpr float kTilt = 0.3f;
  static constexpr float kPourHold = 0.7f;
  static constexpr float kReturn = 0.2f;
  static constexpr float kResultWait = 1.0f;
  static constexpr float kMoveComplete = 0.6f;
  static constexpr float kResult = kPourHold + kResultWait;

  // Set by the template, always: listed in RequiredLinks, checked once when the template is built,
  // then used as they are.
  engine::Ref<engine::GameObject> gameField;  // the bottles' parent
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Text> messageTxt;  // says when the levels cannot be played
  engine::Ref<engine::ui::Image> line;       // the pour's stream
  engine::Ref<engine::ui::Image> sparkle1;   // shown on a completed bottle
  engine::Ref<GameSceneManager> sceneManager;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<engine::GameObject> panelGame;  // what quitting destroys: the whole game
  engine::Ref<Communication::GameAttempt> attempt;
  std::string levelsAddress = kLevelsAddress;

  // The level number played: the stored level at the hand-over, then the game's own count.
  int32_t currentLevel = 0;

  // A fresh random filling of currentLevel (start, reset, next level, try again, the picker).
  void Rebuild();
  // The bottles go (the picker is open).
  void ClearData();
  void PickLevel(int32_t level);
  // The end of an attempt reported; the game plays on here.
  void ReportAndPlayOn(bool won);
  // Quit: a loss reported, then the whole game goes.
  void backToMainGame();

  const WaterBoard& board() const { return board_; }
  const LevelList* levels() const { return levels_.get(); }
  int BottleCount() const { return static_cast<int>(listBottle.size()); }
  Bottle* BottleAt(int index) const;
  int bottleSelected1() const { return bottleSelected1_; }
  bool frozen() const { return frozen_; }

 protected:
  void Start() override;

 private:
  void LoadListLevelData();
  void ShowMessage(const std::string& text);
  void LayOut();
  void OnClickBottle(int index);
  void MoveWaterItem(int start, int end, const PourCheck& check);
  engine::Routine PourAnim(int start, int end, PourCheck check, int serial);
  engine::Routine OnMoveComplete(int start, int end);
  void CheckWinLose(bool isEndAnim);
  // Freeze(true) makes the bottles that are not full tappable and lets taps through; Freeze(false)
  // stops every tap while a pour runs. The flag reads the other way round from its name.
  void Freeze(bool isFreeze);
  void PlayEffect(engine::Vector2 at);
  void HideEffect(bool isHide);

  WaterBoard board_;
  std::shared_ptr<LevelList> levels_;
  engine::AssetHandle<LevelList> levelsHandle_;
  std::vector<engine::Ref<Bottle>> listBottle;
  std::vector<int> pourOf_;  // per bottle: the last pour it was the source of
  int bottleSelected1_ = -1;
  int rows_ = 1;
  int pourSerial_ = 0;
  bool frozen_ = false;
};

}  // namespace WaterSort
