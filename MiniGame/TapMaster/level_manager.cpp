/*
 * Keeps the level number and leads the block and the labels through start, restart and win. Labels
 * are written after the block has changed, since they read their numbers from it.
 */
#include "MiniGame/TapMaster/level_manager.h"

#include <string>

#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/game_scene_manager.h"
#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

namespace TapMaster {

void LevelManager::Start() {
  SetTextLevel();
  CreateLevel();
}

void LevelManager::CreateLevel() {
  engine::Random& random = engine().random();
  // The level data draws its numbers through this callback, both bounds included.
  const LevelData level = CreateLevelData(currentLevel, [&random](int a, int b) { return random.RangeInclusive(a, b); });
  cubeCtrl->SpawnCube(level);
  SetTextSpellAmount();
}

void LevelManager::ResetMap() {
  cubeCtrl->ResetMap();
  sceneManager->ShowSelectUI(false);
  SetTextSpellAmount();
}

// Does nothing while targets remain. On a win the flag is dropped again so it cannot carry over,
// and clearing level 4 leaves currentLevel at 5; a second call for the same win would count again.
void LevelManager::CheckWin() {
  if (cubeCtrl->block().levelTarget() <= 0) isWin = true;
  if (!isWin) return;
  sceneManager->ShowWin(true);
  isWin = false;
  ++currentLevel;  // the stored level follows only when the win is reported
}

void LevelManager::SetTextLevel() {
  levelTxt->SetText("Level : " + std::to_string(currentLevel));
}

void LevelManager::SetTextSpellAmount() {
  spellAmountTxt->SetText("Remaining: " + std::to_string(cubeCtrl->block().spellAmount()));
  sceneManager->SetDeleteClickable(cubeCtrl->block().deleteClickable());
}

void LevelManager::RequiredLinks(engine::LinkList& links) {
  links.Add("levelTxt", levelTxt);
  links.Add("spellAmountTxt", spellAmountTxt);
  links.Add("cubeCtrl", cubeCtrl);
  links.Add("sceneManager", sceneManager);
}

}  // namespace TapMaster
