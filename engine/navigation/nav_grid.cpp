/*
 * Keeps a count of obstacles for each cell of a floor grid and finds paths over it with A*.
 * CellsOverlapping turns a box into cells, AddBlocker and RemoveBlocker change their counts, and
 * FindPath enters only cells whose count is 0. Cells are stored row by row along x; FindPath uses
 * the same index for its own arrays and unpacks it with % and / by the width.
 */
#include "engine/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>

namespace engine::navigation {

namespace {
constexpr float kDiagonal = 1.41421356f;

// Octile distance in cells: the cost of the cheapest free walk.
float Octile(GridCell a, GridCell b) {
  const float dx = static_cast<float>(std::abs(a.x - b.x));
  const float dz = static_cast<float>(std::abs(a.z - b.z));
  // Takes diagonals for the shorter side and straight steps for the rest: 5 by 2 cells cost 5 +
  // 0.414 * 2, about 5.83.
  return std::max(dx, dz) + (kDiagonal - 1.0f) * std::min(dx, dz);
}
}  // namespace

// Negative sizes become 0 and a cell size that is not above 0 becomes 1, so later divisions by it
// hold. blockers_ is sized from width_ and depth_, which must stay declared before it.
NavGrid::NavGrid(Vector3 origin, int width, int depth, float cellSize)
    : origin_(origin),
      width_(std::max(width, 0)),
      depth_(std::max(depth, 0)),
      cellSize_(cellSize > 0.0f ? cellSize : 1.0f),
      blockers_(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 0) {}

void NavGrid::AddBlocker(GridCell cell) {
  if (!Contains(cell)) return;
  uint16_t& count = blockers_[Index(cell)];
  // Stops at the type's maximum, since wrapping to 0 would make a covered cell walkable.
  if (count < std::numeric_limits<uint16_t>::max()) ++count;
}

void NavGrid::RemoveBlocker(GridCell cell) {
  if (!Contains(cell)) return;
  uint16_t& count = blockers_[Index(cell)];
  if (count > 0) --count;
}

GridCell NavGrid::CellAt(Vector3 point) const {
  auto axis = [this](float value, float start, int count) {
    const float cells = std::floor((value - start) / cellSize_);
    if (!(cells >= 0.0f)) return 0;  // also NaN
    // The cap at 1e9 comes before the cast, because converting a float beyond int's range is
    // undefined. With start 0, cell size 2 and 10 cells, 5 gives cell 2 and 50 gives cell 9. A
    // grid without cells gives 0, which Contains still rejects.
    return std::min(static_cast<int>(std::min(cells, 1e9f)), std::max(count - 1, 0));
  };
  return {axis(point.x, origin_.x, width_), axis(point.z, origin_.z, depth_)};
}

Vector3 NavGrid::CellCentre(GridCell cell) const {
  return {origin_.x + (static_cast<float>(cell.x) + 0.5f) * cellSize_, origin_.y,
          origin_.z + (static_cast<float>(cell.z) + 0.5f) * cellSize_};
}

std::vector<GridCell> NavGrid::CellsOverlapping(Vector3 min, Vector3 max) const {
  std::vector<GridCell> cells;
  if (empty()) return cells;
  constexpr float kTouch = 1e-4f;  // a rectangle ending on a cell's edge does not cover that cell
  // The tolerance is in cells and pulls both ends inwards. At cell size 1, a span from 1 to 3
  // starts at cell 1 and ends at ceil(2.9999) - 1 = 2.
  auto first = [this](float value, float start) {
    return static_cast<int>(std::floor((value - start) / cellSize_ + kTouch));
  };
  auto last = [this](float value, float start) {
    return static_cast<int>(std::ceil((value - start) / cellSize_ - kTouch)) - 1;
  };
  // The corners may come in either order. Clamping to one cell beyond the grid keeps the int casts
  // in range, while a rectangle wholly outside still ends up with an empty span and no cells.
  const float lowX = std::clamp(std::min(min.x, max.x), origin_.x - cellSize_, origin_.x + (width_ + 1) * cellSize_);
  const float highX = std::clamp(std::max(min.x, max.x), origin_.x - cellSize_, origin_.x + (width_ + 1) * cellSize_);
  const float lowZ = std::clamp(std::min(min.z, max.z), origin_.z - cellSize_, origin_.z + (depth_ + 1) * cellSize_);
  const float highZ = std::clamp(std::max(min.z, max.z), origin_.z - cellSize_, origin_.z + (depth_ + 1) * cellSize_);
  const int x0 = std::max(first(lowX, origin_.x), 0);
  const int x1 = std::min(last(highX, origin_.x), width_ - 1);
  const int z0 = std::max(first(lowZ, origin_.z), 0);
  const int z1 = std::min(last(highZ, origin_.z), depth_ - 1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) cells.push_back({x, z});
  return cells;
}

GridPath FindPath(const NavGrid& grid, GridCell start, GridCell goal) {
  GridPath path;
  if (!grid.Contains(start)) return path;
  const int count = grid.width() * grid.depth();
  constexpr float kUnseen = std::numeric_limits<float>::infinity();
  std::vector<float> cost(static_cast<size_t>(count), kUnseen);
  std::vector<int> from(static_cast<size_t>(count), -1);
  std::vector<uint8_t> closed(static_cast<size_t>(count), 0);

  // Open cells by estimated total, then by estimate to the goal, then by index: the same
  // path every time for the same grid.
  using Entry = std::tuple<float, float, int>;
  // std::greater puts the smallest entry on top; the default order would expand the worst cell
  // first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const bool goalInside = grid.Contains(goal);
  const int startIndex = grid.Index(start);
  cost[startIndex] = 0.0f;
  // The estimate never exceeds the real cost of a walk, which is what lets a cell be closed for
  // good the first time it is popped.
  open.emplace(Octile(start, goal), Octile(start, goal), startIndex);

  int best = startIndex;
  float bestDistance = Octile(start, goal);
  float bestCost = 0.0f;
  int reached = -1;
  while (!open.empty()) {
    const auto [estimate, toGoal, index] = open.top();
    open.pop();
    // A cell is pushed again whenever a cheaper way to it turns up, and its older entries stay
    // queued. The cheapest comes out first; the rest are dropped here.
    if (closed[index]) continue;
    closed[index] = 1;
    const GridCell cell{index % grid.width(), index / grid.width()};
    if (goalInside && cell == goal) {
      reached = index;
      break;
    }
    // Remembers where to end if the goal is never popped, in which case the loop runs until all
    // reachable cells are closed. The start is the first candidate, so there is always an end.
    if (toGoal < bestDistance || (toGoal == bestDistance && cost[index] < bestCost)) {
      best = index;
      bestDistance = toGoal;
      bestCost = cost[index];
    }
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dz == 0) continue;
        const GridCell next{cell.x + dx, cell.z + dz};
        if (!grid.Walkable(next)) continue;
        // Going from (2, 2) to (3, 3) needs (3, 2) and (2, 3) free as well. The cell being left is
        // not tested, which lets a path lead out of a blocked start.
        if (dx != 0 && dz != 0 && (!grid.Walkable({cell.x + dx, cell.z}) || !grid.Walkable({cell.x, cell.z + dz})))
          continue;
        const int nextIndex = grid.Index(next);
        if (closed[nextIndex]) continue;
        const float nextCost = cost[index] + ((dx != 0 && dz != 0) ? kDiagonal : 1.0f);
        if (nextCost < cost[nextIndex]) {
          cost[nextIndex] = nextCost;
          from[nextIndex] = index;
          const float h = Octile(next, goal);
          open.emplace(nextCost + h, h, nextIndex);
        }
      }
    }
  }

  path.complete = reached >= 0;
  // Follows the links back to the start, the one cell on the chain whose link is -1, so the cells
  // come out last first and need reversing. If nothing lies nearer the goal than the start, the
  // path is that one cell.
  for (int at = path.complete ? reached : best; at >= 0; at = from[at])
    path.cells.push_back({at % grid.width(), at / grid.width()});
  std::reverse(path.cells.begin(), path.cells.end());
  return path;
}

}  // namespace engine::navigation
