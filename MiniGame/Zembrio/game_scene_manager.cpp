/*
 * Turns the buttons into calls on the board, or into a change of time scale paired with a popup
 * shown or hidden. The board feeds scaled frame time to its round, so scale 0 also halts the
 * countdown.
 */
#include "MiniGame/Zembrio/game_scene_manager.h"

#include "MiniGame/Zembrio/grid_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"

namespace ZembrioGame {

void GameSceneManager::RequiredLinks(engine::LinkList& links) {
  links.Add("pausePopup", pausePopup);
  links.Add("popupSelectLevel", popupSelectLevel);
  links.Add("grid", grid);
}

void GameSceneManager::OnClickResetMAp() { grid->Retry(); }

void GameSceneManager::QuitGame() { grid->QuitGame(); }

void GameSceneManager::PauseGame() {
  engine().time().SetTimeScale(0.0f);
  pausePopup->SetActive(true);
}

void GameSceneManager::ResumeGame() {
  engine().time().SetTimeScale(1.0f);
  pausePopup->SetActive(false);
}

void GameSceneManager::NextLevel() { grid->NextLevel(); }

void GameSceneManager::SelectLevel() {
  engine().time().SetTimeScale(0.0f);
  popupSelectLevel->SetActive(true);
}

// LevelBtn::OnClick comes here after PickLevel, so the clock restarts on the picked level.
void GameSceneManager::ClosePicker() {
  popupSelectLevel->SetActive(false);
  engine().time().SetTimeScale(1.0f);
}

}  // namespace ZembrioGame
