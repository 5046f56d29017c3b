#include "MiniGame/Zembrio/game_scene_manager.h"

#include "MiniGame/Zembrio/grid_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace ZembrioGame {

namespace {

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
  if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void GameSceneManager::OnClickResetMAp() {
  if (auto* board = grid.Get()) board->Retry();
}

void GameSceneManager::QuitGame() {
  if (auto* board = grid.Get()) board->QuitGame();
}

void GameSceneManager::PauseGame() {
  engine().time().SetTimeScale(0.0f);
  SetShown(pausePopup, true);
}

void GameSceneManager::ResumeGame() {
  engine().time().SetTimeScale(1.0f);
  SetShown(pausePopup, false);
}

void GameSceneManager::NextLevel() {
  if (auto* board = grid.Get()) board->NextLevel();
}

void GameSceneManager::SelectLevel() {
  engine().time().SetTimeScale(0.0f);
  SetShown(popupSelectLevel, true);
}

void GameSceneManager::ClosePicker() {
  SetShown(popupSelectLevel, false);
  engine().time().SetTimeScale(1.0f);
}

}  // namespace ZembrioGame
