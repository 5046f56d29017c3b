/*
 * Answers the game screen's buttons by switching panels and passing the work on. New levels and
 * restarts go to the level manager, arming or dropping a spell goes out as a static event, and the
 * end of an attempt goes to the host.
 */
#include "MiniGame/TapMaster/game_scene_manager.h"

#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/level_manager.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

namespace TapMaster {

engine::Event<> GameSceneManager::OnClickSpell;
engine::Event<> GameSceneManager::OnClickCancelSpell;

// CheckWin has already raised the level number, so the label and the new block both use the next
// level.
void GameSceneManager::OnClickNextLevel() {
  ShowWin(false);
  levelManager->SetTextLevel();
  levelManager->CreateLevel();
  attempt->ReportOutcome(true, Communication::AfterReport::PlaysOn);
}

void GameSceneManager::OnClickTryAgain() {
  // A block cannot be lost: the template makes no lose panel.
  if (auto* lose = popupLose.Get()) lose->SetActive(false);
}

void GameSceneManager::OnClickBackBtn() {
  // Reported before the panel is destroyed, while the screen still stands.
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  scene().Destroy(*gamePanel);
}

void GameSceneManager::OnClickDelete() {
  // With no spell left the button is switched off and no event is raised, so nothing gets armed.
  if (levelManager->cubeCtrl->block().spellAmount() <= 0) {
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
  levelManager->ResetMap();
}

void GameSceneManager::ShowWin(bool shown) {
  popupWin->SetActive(shown);
}

void GameSceneManager::ShowSelectUI(bool shown) {
  SelectUI->SetActive(shown);
}

void GameSceneManager::SetDeleteClickable(bool clickable) {
  deleteBtn->SetInteractable(clickable);
}

void GameSceneManager::RequiredLinks(engine::LinkList& links) {
  links.Add("popupWin", popupWin);
  links.Add("deleteBtn", deleteBtn);
  links.Add("SelectUI", SelectUI);
  links.Add("gamePanel", gamePanel);
  links.Add("levelManager", levelManager);
}

}  // namespace TapMaster
