#pragma once
// The board's rules, with no engine in sight: which cells are filled, which lie under a dragged
// shape's squares, the drop tests, placing and the clearing of full rows and columns.
#include <vector>

#include "MiniGame/BlockPuzzle/block_data.h"

namespace BlockPuzzle {

struct Cell {
  int row = 0;
  int col = 0;
  bool operator==(const Cell&) const = default;
};

class Board {
 public:
  // Sizes outside 1..kMaxBoardSide are brought into it.
  Board(int rows = kDefaultBoardSide, int columns = kDefaultBoardSide);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool Filled(int row, int col) const { return filled_[Index(row, col)]; }
  bool Selected(int row, int col) const { return selected_[Index(row, col)]; }
  bool Contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < columns_; }

  // Empties every cell, then fills the level's pre-filled ones. A level board of another size
  // fills what overlaps; cells it lacks stay empty.
  void LoadLevel(const LevelDefinition& level);
  void ResetGrid();
  void Fill(int row, int col) { filled_[Index(row, col)] = true; }

  // The cells under a dragged shape's squares; cells off the board are left out.
  void Select(const std::vector<Cell>& cells);
  void ClearSelection();
  // A selected cell is already filled.
  bool CheckOverlap() const;
  // The selected count differs from the shape's squares: part of it lies off the board.
  bool CheckOutside(int numSquare) const;
  // Fills the selected empty cells, then clears full lines. Returns the number of lines cleared.
  int PlaceSquare();
  // Full rows and full columns empty, counted before any is cleared. Returns the lines cleared.
  int CheckScoring();

  // Whether the shape fits at some offset / at (r, c), its top-left corner there.
  bool CheckFit(const ShapeDefinition& shape) const;
  bool CheckFitSpace(int r, int c, const ShapeDefinition& shape) const;
  // At least one cell is filled.
  bool CheckActivateSquare() const;

  // The cells the shape covers with its top-left corner at (r, c), off the board or not.
  static std::vector<Cell> Covered(int r, int c, const ShapeDefinition& shape);

  // The base sprite of a cell: 3 x 3 blocks alternate 0 and 1 like a checkerboard.
  static int BaseSpriteMode(int row, int col) { return ((col / 3) & 1) ^ ((row / 3) & 1); }

 private:
  size_t Index(int row, int col) const { return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(col); }

  int rows_;
  int columns_;
  std::vector<bool> filled_;
  std::vector<bool> selected_;
};

}  // namespace BlockPuzzle
