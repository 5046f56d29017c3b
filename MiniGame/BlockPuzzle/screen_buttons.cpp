#include "MiniGame/BlockPuzzle/screen_buttons.h"

namespace BlockPuzzle {

void BackButtonCtrl::Back() {
  if (auto* select = levelSelect.Get()) select->SetActive(true);
}

void ExitButtonCtrl::Back() {
  if (auto* window = currentWindow.Get()) window->SetActive(false);
  if (auto* select = levelSelect.Get()) select->SetActive(true);
}

}  // namespace BlockPuzzle
