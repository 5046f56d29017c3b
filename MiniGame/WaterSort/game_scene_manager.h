#pragma once
// The game screen's buttons and panels around the board: reset, the level picker, next level on
// the win panel, try again on the lose panel, quit, and the settings button with its menu.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace WaterSort {

class Field;

class GameSceneManager : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  static constexpr float kSettingTurn = 0.5f;
  static constexpr float kSettingLock = 0.6f;

  // Set by the template, always: listed in RequiredLinks, checked once when the template is built,
  // then used as they are.
  engine::Ref<engine::GameObject> popupWin;
  engine::Ref<engine::GameObject> popupLose;
  engine::Ref<engine::GameObject> popupSelectLevel;
  engine::Ref<engine::GameObject> popupMenu;
  engine::Ref<engine::ui::Button> SettingBtn;
  engine::Ref<Field> field;

  void OnClickReset();
  void OnClickSelectLevel();
  // The picker's close button and Esc: the picker goes and the level is dealt again.
  void OnClickCloseSelectLevel();
  void OnClickNextLevel();
  void OnClickTryAgain();
  void OnClickQuit();
  void OnClickSetting();

  void ShowWin();
  void ShowLose();
  // Hides every panel (a level build).
  void HidePanels();

 private:
  engine::Routine SettingBtnAnim();
  bool settingTurned_ = false;  // the settings button stands at 180 degrees
};

}  // namespace WaterSort
