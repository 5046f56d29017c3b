#include "MiniGame/TapMaster/game_scene_manager.h"

#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/level_manager.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace TapMaster {

engine::Event<> GameSceneManager::OnClickSpell;
engine::Event<> GameSceneManager::OnClickCancelSpell;

void GameSceneManager::OnClickNextLevel() {
  ShowWin(false);
  if (auto* level = levelManager.Get()) {
    level->SetTextLevel();
    level->CreateLevel();
  }
  attempt->ReportOutcome(true, Communication::AfterReport::PlaysOn);
}

void GameSceneManager::OnClickTryAgain() {
  if (auto* lose = popupLose.Get()) lose->SetActive(false);
}

void GameSceneManager::OnClickBackBtn() {
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  if (auto* panel = gamePanel.Get()) scene().Destroy(*panel);
}

void GameSceneManager::OnClickDelete() {
  const LevelManager* level = levelManager.Get();
  const CubeCtrl* cubes = level ? level->cubeCtrl.Get() : nullptr;
  if (!cubes || cubes->block().spellAmount() <= 0) {
    SetDeleteClickable(false);
    return;
  }
  ShowSelectUI(true);
  OnClickSpell.Invoke();
}

void GameSceneManager::OnClickCancel() {
  ShowSelectUI(false);
  OnClickCancelSpell.Invoke();
}

void GameSceneManager::ResetMap() {
  if (auto* level = levelManager.Get()) level->ResetMap();
}

void GameSceneManager::ShowWin(bool shown) {
  if (auto* win = popupWin.Get()) win->SetActive(shown);
}

void GameSceneManager::ShowSelectUI(bool shown) {
  if (auto* select = SelectUI.Get()) select->SetActive(shown);
}

void GameSceneManager::SetDeleteClickable(bool clickable) {
  if (auto* button = deleteBtn.Get()) button->SetInteractable(clickable);
}

}  // namespace TapMaster
