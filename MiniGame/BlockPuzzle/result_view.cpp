#include "MiniGame/BlockPuzzle/result_view.h"

#include "engine/core/game_object.h"

namespace BlockPuzzle {

void ResultView::SetUp() {
  if (auto* shown = view.Get()) shown->SetActive(false);
}

void ResultView::Show() {
  if (auto* shown = view.Get()) shown->SetActive(true);
}

bool ResultView::IsShown() const {
  const auto* shown = view.Get();
  return shown && shown->activeSelf();
}

}  // namespace BlockPuzzle
