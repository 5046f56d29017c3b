/*
 * Climbs from an object through its parents, folding each enabled group into one state: nested
 * alphas of 0.5 and 0.5 give 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine::ui {

GroupState GroupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject().components()) {
      const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || g->IsDestroyed() || !g->enabled()) continue;
      state.alpha *= g->alpha();
      state.interactable = state.interactable && g->interactable();
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
      stop = stop || g->ignoreParentGroups();
    }
    // Checked after all of this object's components, so the group that cuts off its parents still
    // counts.
    if (stop) break;
  }
  return state;
}

}  // namespace engine::ui
