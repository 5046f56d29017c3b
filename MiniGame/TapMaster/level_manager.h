#pragma once
// The level in play: its number (handed over once by the bridge, then counted by the game), the
// labels, a new level, the restart and the win. The bridge's game manager.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace TapMaster {

class CubeCtrl;
class GameSceneManager;

class LevelManager : public engine::Component {
 public:
  int32_t currentLevel = 0;
  bool isWin = false;
  // Set by the template, always: checked once when it is built, then used as they are.
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Text> spellAmountTxt;
  engine::Ref<CubeCtrl> cubeCtrl;
  engine::Ref<GameSceneManager> sceneManager;

  void CreateLevel();
  void ResetMap();
  void CheckWin();
  void SetTextLevel();
  void SetTextSpellAmount();

  void RequiredLinks(engine::LinkList& links) override;

 protected:
  void Start() override;
};

}  // namespace TapMaster
