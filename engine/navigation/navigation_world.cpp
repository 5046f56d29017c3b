/*
 * Swaps in a fresh grid, has the enabled obstacles carve it again, and raises the revision at each
 * change so that agents can notice it.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/core/scene.h"
#include "engine/navigation/nav_obstacle.h"

namespace engine::navigation {

void NavigationWorld::Bake(Vector3 origin, int width, int depth, float cellSize) {
  grid_ = NavGrid(origin, width, depth, cellSize);
  // Raised before the loop, so Carve runs with the new bake count already in place.
  ++bakes_;
  ++revision_;
  for (NavObstacle* obstacle : engine_.scene().FindObjectsOfType<NavObstacle>())
    if (obstacle->IsActiveAndEnabled()) obstacle->Carve();
}

void NavigationWorld::Block(const std::vector<GridCell>& cells) {
  for (GridCell cell : cells) grid_.AddBlocker(cell);
  ++revision_;
}

void NavigationWorld::Unblock(const std::vector<GridCell>& cells) {
  for (GridCell cell : cells) grid_.RemoveBlocker(cell);
  ++revision_;
}

}  // namespace engine::navigation
