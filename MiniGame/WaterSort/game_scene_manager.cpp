/*
 * Answers the screen's buttons by switching panels and calling Field, which owns the board and the
 * level number. Field calls back to show the win or lose panel after a pour, and hides all four
 * panels on each rebuild. Handlers that report an attempt rebuild first and report last.
 */
#include "MiniGame/WaterSort/game_scene_manager.h"

#include "MiniGame/WaterSort/field.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"

namespace WaterSort {

void GameSceneManager::ShowWin() { popupWin->SetActive(true); }
void GameSceneManager::ShowLose() { popupLose->SetActive(true); }

void GameSceneManager::HidePanels() {
  popupWin->SetActive(false);
  popupLose->SetActive(false);
  popupSelectLevel->SetActive(false);
  popupMenu->SetActive(false);
}

void GameSceneManager::OnClickReset() {
  popupMenu->SetActive(false);
  field->Rebuild();
}

// Clearing the board leaves the loaded level list in place, which the picker reads to make its
// buttons.
void GameSceneManager::OnClickSelectLevel() {
  popupSelectLevel->SetActive(true);
  field->ClearData();
}

void GameSceneManager::OnClickCloseSelectLevel() {
  popupSelectLevel->SetActive(false);
  // Opening the picker cleared the board.
  field->Rebuild();
}

void GameSceneManager::OnClickNextLevel() {
  popupWin->SetActive(false);
  // Raised before Rebuild, which reads it to choose the level.
  ++field->currentLevel;
  field->Rebuild();
  // Last, because a report may end the whole game instance.
  field->ReportAndPlayOn(true);
}

void GameSceneManager::OnClickTryAgain() {
  popupLose->SetActive(false);
  field->Rebuild();
  field->ReportAndPlayOn(false);
}

void GameSceneManager::OnClickQuit() {
  field->backToMainGame();
}

void GameSceneManager::OnClickSetting() {
  StartRoutine(SettingBtnAnim());
  popupMenu->SetActive(!popupMenu->activeSelf());
}

// The lock of 0.6 s outlasts the 0.5 s turn, so a click cannot start a new turn before the old one
// has finished.
engine::Routine GameSceneManager::SettingBtnAnim() {
  SettingBtn->SetInteractable(false);
  // Where the button stands is kept as a flag, so rounding in the rotation cannot leave it stuck.
  engine::LogInfo(std::string("Z : ") + (settingTurned_ ? "1" : "0"));
  settingTurned_ = !settingTurned_;
  engine().Get<engine::TweenManager>().DOLocalRotate(SettingBtn->transform(), {0.0f, 0.0f, settingTurned_ ? 180.0f : 0.0f},
                                                      kSettingTurn);
  co_await engine::WaitForSeconds(kSettingLock);
  SettingBtn->SetInteractable(true);
}

void GameSceneManager::RequiredLinks(engine::LinkList& links) {
  links.Add("popupWin", popupWin);
  links.Add("popupLose", popupLose);
  links.Add("popupSelectLevel", popupSelectLevel);
  links.Add("popupMenu", popupMenu);
  links.Add("SettingBtn", SettingBtn);
  links.Add("field", field);
}

}  // namespace WaterSort
