#pragma once
// The board of TwoDots with no engine in sight: a matrix of dots (row 0 on top), cells blocked by
// the level, the first filling, gravity and refill after a removal, and the reshuffle of a board
// on which no chain of two can be drawn. Every dot has an id of its own, so that the screen can
// follow it while it falls; the matrix is always the truth, the screen only tweens towards it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "MiniGame/TwoDots/dot_type.h"

namespace TwoDots {

using DotId = uint32_t;
inline constexpr DotId kNoDot = 0;

struct Cell {
  int row = 0;
  int column = 0;
  bool operator==(const Cell&) const = default;
};

// Draws an index in [0, count), count > 0: the game's random source.
using DrawIndex = std::function<int(int count)>;

// A dot that came into the board: where it lands and its colour (it drops in from above).
struct DotSpawn {
  DotId dot = kNoDot;
  Cell cell;
  DotType type = DotType::Red;
};

// A dot that changed cells: by falling, or by a reshuffle.
struct DotMove {
  DotId dot = kNoDot;
  Cell from;
  Cell to;
};

struct Refill {
  std::vector<DotMove> falls;
  std::vector<DotSpawn> spawns;
};

class DotsGrid {
 public:
  // Blocked cells outside the grid are ignored; they hold no dot and dots fall past them.
  DotsGrid(int rows, int columns, std::vector<Cell> blockedCells);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  const std::vector<Cell>& blockedCells() const { return blockedCells_; }
  bool IsBlockedCell(int row, int column) const;

  // Every open cell gets a dot, row by row from the top, each row from the left, its colour drawn
  // uniformly by entry from `pool` (an entry listed twice comes twice as often).
  std::vector<DotSpawn> CreateGrid(const std::vector<DotType>& pool, const DrawIndex& draw);

  // Nothing outside the matrix or in an empty cell.
  DotId GetDotAt(int row, int column) const;
  std::optional<Cell> CellOf(DotId dot) const;
  std::optional<DotType> TypeOf(DotId dot) const;
  // The colour of the dot in a cell; nothing for an empty cell or one outside the matrix.
  std::optional<DotType> TypeAt(int row, int column) const;
  // Orthogonal neighbours only.
  bool IsAdjacent(DotId a, DotId b) const;
  int CountOf(DotType type) const;

  // Empties the dot's cell; false when the dot is not on the board.
  bool Remove(DotId dot);

  // Column by column from the left: every empty open cell, from the bottom up, takes the nearest
  // dot above it (past blocked cells); then the cells still empty get new dots, from the top.
  Refill FillEmptySpace(const std::vector<DotType>& pool, const DrawIndex& draw);

  // Two neighbouring dots of one colour somewhere.
  bool HasChainOfTwo() const;
  // Moves the board's dots among its cells until a chain of two exists, and says which moved.
  // Needs some colour on two dots and two neighbouring open cells (the level reader makes sure);
  // without them nothing moves.
  std::vector<DotMove> Reshuffle(const DrawIndex& draw);

  // Puts a dot of `type` into an open cell, for a position given whole (tests, tools).
  DotId Place(Cell cell, DotType type);

 private:
  struct Slot {
    DotId dot = kNoDot;
    DotType type = DotType::Red;
  };
  bool Inside(int row, int column) const { return row >= 0 && column >= 0 && row < rows_ && column < columns_; }
  Slot& At(int row, int column) { return matrix_[static_cast<size_t>(row * columns_ + column)]; }
  const Slot& At(int row, int column) const { return matrix_[static_cast<size_t>(row * columns_ + column)]; }
  DotId Spawn(int row, int column, const std::vector<DotType>& pool, const DrawIndex& draw);

  int rows_;
  int columns_;
  std::vector<Cell> blockedCells_;
  std::vector<Slot> matrix_;
  DotId nextDot_ = 1;
};

}  // namespace TwoDots
