#pragma once
// The game's buttons: retry, next level, quit, pause and resume, the level picker. Pause and the
// picker stop the engine's clock for the whole application (time scale 0); resume, a pick and
// quitting start it again, and the board sets it back whenever the game goes.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ZembrioGame {

class GridManager;

class GameSceneManager : public engine::Component {
 public:
  // Set by the template, always: listed in RequiredLinks.
  engine::Ref<engine::GameObject> pausePopup;
  engine::Ref<engine::GameObject> popupSelectLevel;
  engine::Ref<GridManager> grid;

  void RequiredLinks(engine::LinkList& links) override;

  void OnClickResetMAp();
  void QuitGame();
  void PauseGame();
  void ResumeGame();
  void NextLevel();
  void SelectLevel();
  // A level picked: the picker closes and the clock runs again.
  void ClosePicker();
};

}  // namespace ZembrioGame
