#include "MiniGame/TapMaster/level_manager.h"

#include <string>

#include "MiniGame/TapMaster/cube_ctrl.h"
#include "MiniGame/TapMaster/game_scene_manager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

namespace TapMaster {

void LevelManager::Start() {
  SetTextLevel();
  CreateLevel();
}

void LevelManager::CreateLevel() {
  engine::Random& random = engine().random();
  const LevelData level = CreateLevelData(currentLevel, [&random](int a, int b) { return random.RangeInclusive(a, b); });
  if (auto* cubes = cubeCtrl.Get()) cubes->SpawnCube(level);
  SetTextSpellAmount();
}

void LevelManager::ResetMap() {
  if (auto* cubes = cubeCtrl.Get()) cubes->ResetMap();
  if (auto* scene = sceneManager.Get()) scene->ShowSelectUI(false);
  SetTextSpellAmount();
}

void LevelManager::CheckWin() {
  const CubeCtrl* cubes = cubeCtrl.Get();
  if (cubes && cubes->block().levelTarget() <= 0) isWin = true;
  if (!isWin) return;
  if (auto* scene = sceneManager.Get()) scene->ShowWin(true);
  isWin = false;
  ++currentLevel;  // the stored level follows only when the win is reported
}

void LevelManager::SetTextLevel() {
  if (auto* text = levelTxt.Get()) text->SetText("Level : " + std::to_string(currentLevel));
}

void LevelManager::SetTextSpellAmount() {
  const CubeCtrl* cubes = cubeCtrl.Get();
  if (auto* text = spellAmountTxt.Get(); text && cubes)
    text->SetText("Remaining: " + std::to_string(cubes->block().spellAmount()));
  if (auto* scene = sceneManager.Get(); scene && cubes) scene->SetDeleteClickable(cubes->block().deleteClickable());
}

}  // namespace TapMaster
