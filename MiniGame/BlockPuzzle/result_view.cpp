/*
 * Shows and hides one linked panel by switching its object active, and reads the shown state back
 * from that object.
 */
#include "MiniGame/BlockPuzzle/result_view.h"

#include "engine/core/game_object.h"
#include "engine/core/links.h"

namespace BlockPuzzle {

void ResultView::SetUp() {
  view->SetActive(false);
}

void ResultView::Show() {
  view->SetActive(true);
}

bool ResultView::IsShown() const {
  return view->activeSelf();
}

void ResultView::RequiredLinks(engine::LinkList& links) { links.Add("view", view); }

}  // namespace BlockPuzzle
