#pragma once
// The block puzzle's data: shapes and levels, read from the game's two data files and checked as
// they are read. Plain C++, no engine: the game's components and its tests share it.
//
// shapes.json: {"shapes": {"L3": ["#.", "#.", "##"], ...}}: each row a string, '#' a square.
// levels.json: {"levels": [{"board": ["..#......", ... one string per row], "shapes": ["L3", ...]}]}
// A shape's size and square count come from its strings, so they can never disagree.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BlockPuzzle {

// The board is square cells; the row and column counts are bounded so that a bad file cannot ask
// for a huge board.
inline constexpr int kMaxBoardSide = 15;
inline constexpr int kDefaultBoardSide = 9;

struct ShapeDefinition {
  std::string name;
  int numRow = 0;
  int numCol = 0;
  int numSquare = 0;
  std::vector<std::vector<bool>> board;  // numRow rows of numCol cells; true = a square

  bool At(int row, int col) const { return board[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
};

struct LevelDefinition {
  int numRow = kDefaultBoardSide;
  int numCol = kDefaultBoardSide;
  std::vector<std::shared_ptr<const ShapeDefinition>> shapeList;  // in dealing order
  std::vector<std::vector<bool>> board;                    // numRow x numCol; true = pre-filled
};

using ShapeCatalogue = std::map<std::string, std::shared_ptr<const ShapeDefinition>>;

// Both readers throw std::runtime_error naming the file (`path`) and the entry at fault.
ShapeCatalogue ReadShapes(const std::string& text, const std::string& path);
// Every level must be `rows` x `columns` (the board's size) and name only catalogued shapes.
std::vector<LevelDefinition> ReadLevels(const std::string& text, const std::string& path, const ShapeCatalogue& shapes,
                                int rows = kDefaultBoardSide, int columns = kDefaultBoardSide);

// Which authored level a stored level number plays: past the last, the list comes round again;
// a negative number plays the first. `count` must be positive.
int LevelSlot(int64_t storedLevel, int count);

}  // namespace BlockPuzzle
