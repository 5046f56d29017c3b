#pragma once
// The scene's navigation grid and the obstacles carved into it. One grid per engine, laid with
// `Bake`; agents plan on it and obstacles block its cells while they are enabled.
#include "engine/core/engine.h"
#include "engine/navigation/nav_grid.h"

namespace engine::navigation {

class NavigationWorld : public EngineSystem {
 public:
  explicit NavigationWorld(Engine& engine) : engine_(engine) {}

  // Lays a fresh grid: `width` x `depth` cells of `cellSize` from the corner `origin`. Obstacles
  // already enabled are carved into it again.
  void Bake(Vector3 origin, int width, int depth, float cellSize);
  bool baked() const { return !grid_.empty(); }
  const NavGrid& grid() const { return grid_; }

  // Counts the change for agents, which plan again when their path crosses a cell that was blocked.
  void Block(const std::vector<GridCell>& cells);
  void Unblock(const std::vector<GridCell>& cells);
  // Bumped at every change of the blocked cells.
  uint64_t revision() const { return revision_; }

 private:
  friend class NavObstacle;
  Engine& engine_;
  NavGrid grid_;
  uint64_t revision_ = 0;
  uint64_t bakes_ = 0;  // obstacles carved before the last bake carve again
};

}  // namespace engine::navigation
