/*
 * Blocks the grid cells under a box while its component is enabled, and frees them when it is
 * disabled. The carved list is kept because size or position may change in between, and Uncarve
 * must release exactly the cells Carve blocked.
 */
#include "engine/navigation/nav_obstacle.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation_world.h"

namespace engine::navigation {

void NavObstacle::OnEnable() { Carve(); }
void NavObstacle::OnDisable() { Uncarve(); }

void NavObstacle::Carve() {
  auto& world = engine().Get<NavigationWorld>();
  // Carved into an older grid: those cells went with it.
  if (carvedInBake_ == world.bakes_) Uncarve();
  carved_.clear();
  const Vector3 centre = transform().position();
  const Vector3 half{std::abs(size.x) * 0.5f, 0.0f, std::abs(size.z) * 0.5f};
  carved_ = world.grid().CellsOverlapping(centre - half, centre + half);
  carvedInBake_ = world.bakes_;
  world.Block(carved_);
}

void NavObstacle::Uncarve() {
  auto& world = engine().Get<NavigationWorld>();
  // A newer grid does not count these cells for this obstacle, so unblocking there could take away
  // another obstacle's block.
  if (carvedInBake_ == world.bakes_) world.Unblock(carved_);
  carved_.clear();
}

}  // namespace engine::navigation
