/*
 * Keeps the board's dots in a matrix of slots and reports each change as data: dots spawned,
 * fallen or moved. A slot without a dot holds kNoDot, and new dots take their identifiers from a
 * counter that only goes up. Removing dots leaves gaps until FillEmptySpace closes them, and
 * Reshuffle rearranges a board on which no two touching dots match. Row 0 is the top, and dots
 * fall towards higher rows.
 */
#include "MiniGame/TwoDots/dots_grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace TwoDots {

DotsGrid::DotsGrid(int rows, int columns, std::vector<Cell> blockedCells)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)) {
  // Cells outside the board and repeats are dropped. Inside needs the row and column counts, which
  // the initialiser list has already set.
  for (const Cell& cell : blockedCells)
    if (Inside(cell.row, cell.column) && !IsBlockedCell(cell.row, cell.column)) blockedCells_.push_back(cell);
  matrix_.resize(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
}

bool DotsGrid::IsBlockedCell(int row, int column) const {
  return std::find(blockedCells_.begin(), blockedCells_.end(), Cell{row, column}) != blockedCells_.end();
}

// The pool must not be empty, as the clamp would get an upper bound of -1; both callers test for
// that. They also skip blocked cells, which Spawn does not check.
DotId DotsGrid::Spawn(int row, int column, const std::vector<DotType>& pool, const DrawIndex& draw) {
  const int count = static_cast<int>(pool.size());
  const int index = std::clamp(draw(count), 0, count - 1);
  Slot& slot = At(row, column);
  slot.dot = nextDot_++;
  slot.type = pool[static_cast<size_t>(index)];
  return slot.dot;
}

std::vector<DotSpawn> DotsGrid::CreateGrid(const std::vector<DotType>& pool, const DrawIndex& draw) {
  std::vector<DotSpawn> spawned;
  if (pool.empty()) return spawned;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      if (IsBlockedCell(row, column)) continue;
      const DotId dot = Spawn(row, column, pool, draw);
      spawned.push_back({dot, {row, column}, At(row, column).type});
    }
  return spawned;
}

DotId DotsGrid::GetDotAt(int row, int column) const {
  if (!Inside(row, column)) return kNoDot;
  return At(row, column).dot;
}

std::optional<Cell> DotsGrid::CellOf(DotId dot) const {
  // Empty slots hold kNoDot too, so without this test the search would return the first gap.
  if (dot == kNoDot) return std::nullopt;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column)
      if (At(row, column).dot == dot) return Cell{row, column};
  return std::nullopt;
}

std::optional<DotType> DotsGrid::TypeOf(DotId dot) const {
  const auto cell = CellOf(dot);
  if (!cell) return std::nullopt;
  return At(cell->row, cell->column).type;
}

std::optional<DotType> DotsGrid::TypeAt(int row, int column) const {
  if (!Inside(row, column) || At(row, column).dot == kNoDot) return std::nullopt;
  return At(row, column).type;
}

bool DotsGrid::IsAdjacent(DotId a, DotId b) const {
  const auto ca = CellOf(a);
  const auto cb = CellOf(b);
  if (!ca || !cb) return false;
  return std::abs(ca->row - cb->row) + std::abs(ca->column - cb->column) == 1;
}

int DotsGrid::CountOf(DotType type) const {
  return static_cast<int>(
      std::count_if(matrix_.begin(), matrix_.end(), [type](const Slot& s) { return s.dot != kNoDot && s.type == type; }));
}

bool DotsGrid::Remove(DotId dot) {
  const auto cell = CellOf(dot);
  if (!cell) return false;
  // The slot keeps its old type, so code that reads a type must first see that a dot is there.
  At(cell->row, cell->column).dot = kNoDot;
  return true;
}

Refill DotsGrid::FillEmptySpace(const std::vector<DotType>& pool, const DrawIndex& draw) {
  Refill refill;
  for (int column = 0; column < columns_; ++column) {
    // Working from the bottom up sends each dot straight to its final cell, in one fall. In a
    // column of four with dots in rows 0 and 1, the dot in row 1 falls to row 3 and the one in row
    // 0 to row 2, then rows 0 and 1 get new dots.
    for (int d = rows_ - 1; d >= 0; --d) {
      if (At(d, column).dot != kNoDot || IsBlockedCell(d, column)) continue;
      for (int above = d - 1; above >= 0; --above) {
        // Blocked cells are passed over rather than ending the search, so dots fall past them.
        if (At(above, column).dot == kNoDot || IsBlockedCell(above, column)) continue;
        refill.falls.push_back({At(above, column).dot, {above, column}, {d, column}});
        At(d, column) = At(above, column);
        At(above, column).dot = kNoDot;
        break;
      }
    }
    // With no types to draw from, the falls still happen and the gaps stay at the top.
    if (pool.empty()) continue;
    for (int row = 0; row < rows_; ++row) {
      if (At(row, column).dot != kNoDot || IsBlockedCell(row, column)) continue;
      const DotId dot = Spawn(row, column, pool, draw);
      refill.spawns.push_back({dot, {row, column}, At(row, column).type});
    }
  }
  return refill;
}

bool DotsGrid::HasChainOfTwo() const {
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const Slot& here = At(row, column);
      if (here.dot == kNoDot) continue;
      // Looking right and down is enough: a pair to the left or above was met from its other cell.
      if (column + 1 < columns_ && At(row, column + 1).dot != kNoDot && At(row, column + 1).type == here.type) return true;
      if (row + 1 < rows_ && At(row + 1, column).dot != kNoDot && At(row + 1, column).type == here.type) return true;
    }
  return false;
}

std::vector<DotMove> DotsGrid::Reshuffle(const DrawIndex& draw) {
  if (HasChainOfTwo()) return {};
  std::vector<Cell> cells;
  std::vector<Slot> dots;
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column)
      if (At(row, column).dot != kNoDot) {
        cells.push_back({row, column});
        dots.push_back(At(row, column));
      }
  // Still in the order of cells, this copy tells at the end where each dot came from.
  const std::vector<Slot> before = dots;
  auto place = [&] {
    for (size_t i = 0; i < cells.size(); ++i) At(cells[i].row, cells[i].column) = dots[i];
  };
  // A few fair shuffles first; a board where they all fail gets one pair put side by side.
  for (int attempt = 0; attempt < 8 && !HasChainOfTwo(); ++attempt) {
    // Draws an index below i for each place from the last down, so every dot can land in any
    // collected cell.
    for (size_t i = dots.size(); i > 1; --i) {
      const int j = std::clamp(draw(static_cast<int>(i)), 0, static_cast<int>(i) - 1);
      std::swap(dots[i - 1], dots[static_cast<size_t>(j)]);
    }
    place();
  }
  if (!HasChainOfTwo()) {
    // Two touching cells, and a colour on two dots: put two such dots there.
    size_t p = cells.size(), q = cells.size();
    for (size_t a = 0; a < cells.size() && p == cells.size(); ++a)
      for (size_t b = a + 1; b < cells.size(); ++b)
        if (std::abs(cells[a].row - cells[b].row) + std::abs(cells[a].column - cells[b].column) == 1) {
          p = a;
          q = b;
          break;
        }
    std::optional<DotType> twice;
    for (size_t a = 0; a < dots.size() && !twice; ++a)
      for (size_t b = a + 1; b < dots.size(); ++b)
        if (dots[a].type == dots[b].type) {
          twice = dots[a].type;
          break;
        }
    // If no two cells touch or every dot differs in type, no pair can be made and the last shuffle
    // stands.
    if (p != cells.size() && twice) {
      // Swaps a dot of the doubled type into `to`, never taking the one at `keep`. With p = 0, q =
      // 1 and the type at 4 and 7, the first call swaps 0 with 4; the second skips 0 and swaps 1
      // with 7.
      auto bring = [&](size_t to, size_t keep) {
        if (dots[to].type == *twice) return;
        for (size_t k = 0; k < dots.size(); ++k)
          if (k != keep && dots[k].type == *twice) {
            std::swap(dots[to], dots[k]);
            return;
          }
      };
      bring(p, q);
      bring(q, p);
      place();
    }
  }
  std::vector<DotMove> moves;
  for (size_t i = 0; i < cells.size(); ++i) {
    // Where did the dot now in cell i stand before?
    for (size_t k = 0; k < before.size(); ++k)
      if (before[k].dot == dots[i].dot && !(cells[k] == cells[i])) moves.push_back({dots[i].dot, cells[k], cells[i]});
  }
  return moves;
}

DotId DotsGrid::Place(Cell cell, DotType type) {
  if (!Inside(cell.row, cell.column) || IsBlockedCell(cell.row, cell.column)) return kNoDot;
  // A dot already in the cell is replaced, and CellOf no longer finds its identifier.
  Slot& slot = At(cell.row, cell.column);
  slot.dot = nextDot_++;
  slot.type = type;
  return slot.dot;
}

}  // namespace TwoDots
