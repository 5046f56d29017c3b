/*
 * Builds shape and level definitions from text rows, so that board tests need no data files. Grid
 * converts the rows, and MakeShape and MakeLevel add the sizes to its result. The rows are not
 * validated, which lets a test pass in irregular boards.
 */
#pragma once
// Shapes and levels written as rows of '#' and '.', for the block puzzle's tests.
#include <memory>
#include <string>
#include <vector>

#include "MiniGame/BlockPuzzle/block_data.h"

namespace block_puzzle_test {

// Only '#' counts as filled; any other character is empty.
inline std::vector<std::vector<bool>> Grid(const std::vector<std::string>& rows) {
  std::vector<std::vector<bool>> grid;
  for (const std::string& row : rows) {
    std::vector<bool> cells;
    for (char c : row) cells.push_back(c == '#');
    grid.push_back(cells);
  }
  return grid;
}

// Needs at least one row, as the width comes from the first. {"#.", "##"} gives 2 rows, 2 columns
// and 3 squares.
inline std::shared_ptr<const BlockPuzzle::ShapeDefinition> MakeShape(const std::vector<std::string>& rows) {
  auto shape = std::make_shared<BlockPuzzle::ShapeDefinition>();
  shape->board = Grid(rows);
  shape->numRow = static_cast<int>(rows.size());
  shape->numCol = static_cast<int>(rows[0].size());
  for (const auto& row : shape->board)
    for (bool square : row) shape->numSquare += square ? 1 : 0;
  return shape;
}

inline const std::vector<std::string> kEmpty9 = std::vector<std::string>(9, ".........");

// Uneven rows are kept: {"##", "#"} reports 2 columns although its second row holds one cell.
inline BlockPuzzle::LevelDefinition MakeLevel(const std::vector<std::string>& board,
                                      std::vector<std::shared_ptr<const BlockPuzzle::ShapeDefinition>> shapes) {
  BlockPuzzle::LevelDefinition level;
  level.board = Grid(board);
  level.numRow = static_cast<int>(board.size());
  level.numCol = static_cast<int>(board[0].size());
  level.shapeList = std::move(shapes);
  return level;
}

}  // namespace block_puzzle_test
