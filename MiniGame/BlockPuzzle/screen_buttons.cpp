/*
 * Switches screens by toggling linked objects: BackButtonCtrl leaves the current screen active
 * beneath the level chooser, while ExitButtonCtrl deactivates its linked window before activating
 * the chooser.
 */
#include "MiniGame/BlockPuzzle/screen_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/links.h"

namespace BlockPuzzle {

void BackButtonCtrl::Back() {
  levelSelect->SetActive(true);
}

void ExitButtonCtrl::Back() {
  currentWindow->SetActive(false);
  levelSelect->SetActive(true);
}

void BackButtonCtrl::RequiredLinks(engine::LinkList& links) { links.Add("levelSelect", levelSelect); }

void ExitButtonCtrl::RequiredLinks(engine::LinkList& links) {
  links.Add("levelSelect", levelSelect);
  links.Add("currentWindow", currentWindow);
}

}  // namespace BlockPuzzle
