/*
 * Holds the board as two row-major arrays of flags, one for filled cells and one for the cells
 * under a dragged shape. Select sets the second, CheckOverlap and CheckOutside judge it, and
 * PlaceSquare copies it into the first and clears full lines. PlaceSquare tests nothing itself, so
 * callers run both checks before it. The fit checks read only the filled cells.
 */
#include "MiniGame/BlockPuzzle/board.h"

#include <algorithm>

namespace BlockPuzzle {

// The arrays are sized from the clamped members, which works because rows_ and columns_ are
// declared before them.
Board::Board(int rows, int columns)
    : rows_(std::clamp(rows, 1, kMaxBoardSide)),
      columns_(std::clamp(columns, 1, kMaxBoardSide)),
      filled_(static_cast<size_t>(rows_ * columns_), false),
      selected_(static_cast<size_t>(rows_ * columns_), false) {}

void Board::LoadLevel(const LevelDefinition& level) {
  ResetGrid();
  for (int r = 0; r < rows_ && r < static_cast<int>(level.board.size()); ++r) {
    const auto& row = level.board[static_cast<size_t>(r)];
    for (int c = 0; c < columns_ && c < static_cast<int>(row.size()); ++c)
      if (row[static_cast<size_t>(c)]) Fill(r, c);
  }
}

void Board::ResetGrid() {
  std::fill(filled_.begin(), filled_.end(), false);
  ClearSelection();
}

void Board::Select(const std::vector<Cell>& cells) {
  ClearSelection();
  for (const Cell& cell : cells)
    if (Contains(cell.row, cell.col)) selected_[Index(cell.row, cell.col)] = true;
}

void Board::ClearSelection() { std::fill(selected_.begin(), selected_.end(), false); }

bool Board::CheckOverlap() const {
  for (size_t i = 0; i < filled_.size(); ++i)
    if (selected_[i] && filled_[i]) return true;
  return false;
}

// Four squares with one off the board leave 3 selected, and 3 != 4 reports it.
bool Board::CheckOutside(int numSquare) const {
  return std::count(selected_.begin(), selected_.end(), true) != numSquare;
}

int Board::PlaceSquare() {
  for (size_t i = 0; i < filled_.size(); ++i)
    if (selected_[i]) filled_[i] = true;
  return CheckScoring();
}

// On a 9 x 9 board with row 0 and column 0 full, both counts are 9 and 2 is returned. Counting
// after clearing the row would find 8 in the column and leave it standing.
int Board::CheckScoring() {
  // Counters sized from the board, so any board within bounds is counted safely.
  std::vector<int> inRow(static_cast<size_t>(rows_), 0), inCol(static_cast<size_t>(columns_), 0);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (Filled(r, c)) {
        ++inRow[static_cast<size_t>(r)];
        ++inCol[static_cast<size_t>(c)];
      }
  int cleared = 0;
  for (int r = 0; r < rows_; ++r)
    if (inRow[static_cast<size_t>(r)] == columns_) {
      ++cleared;
      for (int c = 0; c < columns_; ++c) filled_[Index(r, c)] = false;
    }
  for (int c = 0; c < columns_; ++c)
    if (inCol[static_cast<size_t>(c)] == rows_) {
      ++cleared;
      for (int r = 0; r < rows_; ++r) filled_[Index(r, c)] = false;
    }
  return cleared;
}

// A shape of 3 rows on 9 is tried at rows 0 to 6. One larger than the board makes a bound
// negative, so that loop never runs and it does not fit.
bool Board::CheckFit(const ShapeDefinition& shape) const {
  for (int r = 0; r <= rows_ - shape.numRow; ++r)
    for (int c = 0; c <= columns_ - shape.numCol; ++c)
      if (CheckFitSpace(r, c, shape)) return true;
  return false;
}

// Contains is tested first, which keeps Filled from reading outside the array.
bool Board::CheckFitSpace(int r, int c, const ShapeDefinition& shape) const {
  for (int i = 0; i < shape.numRow; ++i)
    for (int j = 0; j < shape.numCol; ++j)
      if (shape.At(i, j) && (!Contains(r + i, c + j) || Filled(r + i, c + j))) return false;
  return true;
}

bool Board::CheckActivateSquare() const { return std::find(filled_.begin(), filled_.end(), true) != filled_.end(); }

std::vector<Cell> Board::Covered(int r, int c, const ShapeDefinition& shape) {
  std::vector<Cell> cells;
  for (int i = 0; i < shape.numRow; ++i)
    for (int j = 0; j < shape.numCol; ++j)
      if (shape.At(i, j)) cells.push_back({r + i, c + j});
  return cells;
}

}  // namespace BlockPuzzle
