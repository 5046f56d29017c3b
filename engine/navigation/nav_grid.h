#pragma once
// A walkable grid laid over a flat floor (the XZ plane at the floor's height), and A* paths on it.
// A cell is walkable while it is inside the grid and no obstacle covers it; several obstacles may
// cover one cell, and it is free again when the last one is gone.
//
// Paths move to the eight neighbours of a cell, diagonally only where both cells beside the
// diagonal are free, so a path never squeezes between two blocked corners.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine::navigation {

struct GridCell {
  int x = 0;
  int z = 0;
  constexpr bool operator==(const GridCell&) const = default;
};

class NavGrid {
 public:
  NavGrid() = default;
  // `origin` is the corner of cell (0, 0) with the smallest x and z, at the floor's height.
  NavGrid(Vector3 origin, int width, int depth, float cellSize);

  int width() const { return width_; }
  int depth() const { return depth_; }
  float cellSize() const { return cellSize_; }
  Vector3 origin() const { return origin_; }
  bool empty() const { return width_ == 0 || depth_ == 0; }

  bool Contains(GridCell cell) const { return cell.x >= 0 && cell.z >= 0 && cell.x < width_ && cell.z < depth_; }
  bool Walkable(GridCell cell) const { return Contains(cell) && blockers_[Index(cell)] == 0; }
  int Blockers(GridCell cell) const { return Contains(cell) ? blockers_[Index(cell)] : 0; }
  void AddBlocker(GridCell cell);
  void RemoveBlocker(GridCell cell);

  // The cell under a point; points outside the grid give the nearest cell on its edge.
  GridCell CellAt(Vector3 point) const;
  // The cell's centre, at the floor's height.
  Vector3 CellCentre(GridCell cell) const;
  // The cells whose squares overlap the rectangle from `min` to `max` on the floor (touching
  // edges do not count), clipped to the grid.
  std::vector<GridCell> CellsOverlapping(Vector3 min, Vector3 max) const;

  int Index(GridCell cell) const { return cell.z * width_ + cell.x; }

 private:
  Vector3 origin_;
  int width_ = 0;
  int depth_ = 0;
  float cellSize_ = 1.0f;
  std::vector<uint16_t> blockers_;
};

struct GridPath {
  std::vector<GridCell> cells;  // from the start cell to the last cell, both included
  bool complete = false;        // it reaches the goal; otherwise it ends at the reachable cell nearest to it
};

// The cheapest path from `start` to `goal`. The start cell may be blocked (an agent standing where
// an obstacle was just switched on still gets out). When the goal cannot be reached, the path goes
// to the reachable cell nearest the goal (fewest steps to it as the crow flies on the grid, then the
// cheaper path). A start outside the grid gives an empty path.
GridPath FindPath(const NavGrid& grid, GridCell start, GridCell goal);

}  // namespace engine::navigation
