#include "MiniGame/WaterSort/game_scene_manager.h"

#include "MiniGame/WaterSort/field.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"

namespace WaterSort {

namespace {

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void GameSceneManager::ShowWin() { SetShown(popupWin, true); }
void GameSceneManager::ShowLose() { SetShown(popupLose, true); }

void GameSceneManager::HidePanels() {
  SetShown(popupWin, false);
  SetShown(popupLose, false);
  SetShown(popupSelectLevel, false);
  SetShown(popupMenu, false);
}

void GameSceneManager::OnClickReset() {
  SetShown(popupMenu, false);
  if (auto* board = field.Get()) board->Rebuild();
}

void GameSceneManager::OnClickSelectLevel() {
  SetShown(popupSelectLevel, true);
  if (auto* board = field.Get()) board->ClearData();
}

void GameSceneManager::OnClickCloseSelectLevel() {
  SetShown(popupSelectLevel, false);
  // Opening the picker cleared the board.
  if (auto* board = field.Get()) board->Rebuild();
}

void GameSceneManager::OnClickNextLevel() {
  SetShown(popupWin, false);
  auto* board = field.Get();
  if (!board) return;
  ++board->currentLevel;
  board->Rebuild();
  board->ReportAndPlayOn(true);
}

void GameSceneManager::OnClickTryAgain() {
  SetShown(popupLose, false);
  auto* board = field.Get();
  if (!board) return;
  board->Rebuild();
  board->ReportAndPlayOn(false);
}

void GameSceneManager::OnClickQuit() {
  if (auto* board = field.Get()) board->backToMainGame();
}

void GameSceneManager::OnClickSetting() {
  StartRoutine(SettingBtnAnim());
  if (auto* menu = popupMenu.Get()) menu->SetActive(!menu->activeSelf());
}

engine::Routine GameSceneManager::SettingBtnAnim() {
  auto* button = SettingBtn.Get();
  if (!button) co_return;
  button->SetInteractable(false);
  // Where the button stands is kept as a flag, so rounding in the rotation cannot leave it stuck.
  engine::LogInfo(std::string("Z : ") + (settingTurned_ ? "1" : "0"));
  settingTurned_ = !settingTurned_;
  engine().Get<engine::TweenManager>().DOLocalRotate(button->transform(), {0.0f, 0.0f, settingTurned_ ? 180.0f : 0.0f},
                                                      kSettingTurn);
  co_await engine::WaitForSeconds(kSettingLock);
  if (auto* again = SettingBtn.Get()) again->SetInteractable(true);
}

}  // namespace WaterSort
