#include "MiniGame/BlockPuzzle/shape_manager.h"

#include "MiniGame/BlockPuzzle/grid_manager.h"
#include "MiniGame/BlockPuzzle/result_view.h"
#include "MiniGame/BlockPuzzle/shape.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"

namespace BlockPuzzle {

namespace {

void Play(SoundName name) {
  if (SoundManager* sound = Singleton<SoundManager>::Existing()) sound->PlaySound(name, GameConstants::UI_BTN_CLICK_VOLUME);
}

}  // namespace

void ShapeManager::Awake() {
  btnBack->onClick.Subscribe(this, &ShapeManager::BackToMainGame);
  for (auto& button : btnContinue) button->onClick.Subscribe(this, &ShapeManager::Close);
}

void ShapeManager::ChooseLevel(std::shared_ptr<const LevelDefinition> level) {
  level_ = std::move(level);
  if (!level_) return;
  reported_ = false;
  round_ = Round(static_cast<int>(shapeList.size()), kDefaultBoardSide, kDefaultBoardSide);
  round_.ChooseLevel(*level_);
  ShowTray();
}

void ShapeManager::FailLevel() {
  reported_ = false;
  for (auto& slot : shapeList) slot->gameObject().SetActive(false);
  loadFailedCtrl->Show();
  Report(false);
}

void ShapeManager::ShowTray() {
  for (int s = 0; s < static_cast<int>(shapeList.size()); ++s) {
    Shape* shape = shapeList[static_cast<size_t>(s)].Get();
    const ShapeDefinition* shown = round_.SlotShape(s);
    // A slot keeps its squares while its shape is unchanged, so a refused drop rebuilds nothing.
    if (shown && shape->CurShapeDefinition() != shown) shape->CreateShape(*shown);
    if (shown) {
      for (SquareShape* square : shape->Squares()) square->SetRed(false);
    }
    shape->gameObject().SetActive(shown != nullptr);
  }
  gridManager->Show(round_.board());
}

void ShapeManager::Hover(int slot) {
  if (reported_ || slot < 0 || slot >= static_cast<int>(shapeList.size())) return;
  Shape* shape = shapeList[static_cast<size_t>(slot)].Get();
  GridManager* grid = gridManager.Get();
  std::vector<Cell> cells;
  for (SquareShape* square : shape->Squares()) {
    auto* rect = square->gameObject().GetComponent<engine::ui::RectTransform>();
    const std::optional<Cell> cell = rect ? grid->CellAt(rect->ScreenCenter()) : std::nullopt;
    square->SetRed(cell && round_.board().Filled(cell->row, cell->col));
    if (cell) cells.push_back(*cell);
  }
  round_.Hover(cells);
  grid->Show(round_.board());
}

void ShapeManager::Drop(int slot) {
  if (reported_) return;
  const Round::Drop drop = round_.Release(slot);
  if (drop.placed) {
    engine::LogInfo("Block puzzle: slot " + std::to_string(slot) + " placed");
    Play(drop.linesCleared > 0 ? SoundName::UI_Collect_Coin : SoundName::UI_Button_Click);
  }
  ShowTray();
  if (round_.outcome() == Outcome::Lost) {
    gameOverCtrl->Show();
    Play(SoundName::UI_Message);
    Report(false);
  } else if (round_.outcome() == Outcome::Won) {
    gameClearCtrl->Show();
    Play(SoundName::UI_Collect_Item);
    Report(true);
  }
}

void ShapeManager::BackToMainGame() {
  Play(SoundName::UI_Button_Click);
  Report(false);
  Close();
}

void ShapeManager::Report(bool won) {
  // One report per attempt: the win or the loss that ended it, or the back button.
  if (reported_) return;
  reported_ = true;
  // The result stays up until the player leaves it; the next launch makes a fresh instance.
  attempt->ReportOutcome(won, Communication::AfterReport::Leaves);
}

void ShapeManager::Close() {
  // The bridge keeps the instance after the report so that the result can be seen; leaving it
  // ends the game's instance (the next launch makes a fresh one).
  scene().Destroy(transform().root()->gameObject());
}

void ShapeManager::RequiredLinks(engine::LinkList& links) {
  links.Add("gridManager", gridManager);
  links.Add("shapeList", shapeList);
  links.Add("gameOverCtrl", gameOverCtrl);
  links.Add("gameClearCtrl", gameClearCtrl);
  links.Add("loadFailedCtrl", loadFailedCtrl);
  links.Add("btnBack", btnBack);
  links.Add("btnContinue", btnContinue);
}

}  // namespace BlockPuzzle
