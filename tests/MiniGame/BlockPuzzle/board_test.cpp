// The board's rules by tables: drop tests, clearing of full lines only, fitting anywhere, the
// checkerboard of base sprites and level loading.
#include <gtest/gtest.h>

#include "MiniGame/BlockPuzzle/board.h"
#include "tests/MiniGame/BlockPuzzle/block_puzzle_fixtures.h"

namespace {

using BlockPuzzle::Board;
using BlockPuzzle::Cell;
using namespace block_puzzle_test;

// A board holding just these cells; the level carries no shapes, since these tests make their own.
Board Loaded(const std::vector<std::string>& rows) {
  Board board;
  board.LoadLevel(MakeLevel(rows, {}));
  return board;
}

// The inverse of Grid: it writes the board back as text rows, so a failed comparison prints boards
// that can be read.
std::vector<std::string> Picture(const Board& board) {
  std::vector<std::string> rows;
  for (int r = 0; r < board.rows(); ++r) {
    std::string row;
    for (int c = 0; c < board.columns(); ++c) row += board.Filled(r, c) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// Each case runs a whole drop in the order the board needs: select the covered cells, check them,
// then place. PlaceSquare returns the number of lines cleared, counting rows and columns together.
TEST(BlockPuzzleBoard, PlacingClearsFullRowsAndColumnsOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> shape;
    Cell at;
    int lines;
    std::vector<std::string> after;
  };
  // In the crossing case row 4 and column 4 each lack only cell (4, 4), so one square completes
  // both and the count is 2. In the last case the 2 x 2 shape at (0, 7) fills columns 7 and 8 of
  // rows 0 and 1, while the lone square in row 2 must survive.
  const std::vector<Case> cases = {
      {"a full row",
       {".........", ".........", "########.", ".........", ".........", ".........", ".........", ".........", "........."},
       {"#"}, {2, 8}, 1, kEmpty9},
      {"a full column",
       {"...#.....", "...#.....", "...#.....", "...#.....", "...#.....", "...#.....", "...#.....", ".........", "........."},
       {"#", "#"}, {7, 3}, 1, kEmpty9},
      {"a row and a column at once, their shared cell too",
       {"....#....", "....#....", "....#....", "....#....", "####.####", "....#....", "....#....", "....#....", "....#...."},
       {"#"}, {4, 4}, 2, kEmpty9},
      {"a full 3 x 3 block stays",
       {"##.......", "###......", "###......", ".........", ".........", ".........", ".........", ".........", "........."},
       {"#"}, {0, 2}, 0,
       {"###......", "###......", "###......", ".........", ".........", ".........", ".........", ".........", "........."}},
      {"two rows filled by one shape, the rest kept",
       {"#######..", "#######..", "#........", ".........", ".........", ".........", ".........", ".........", "........."},
       {"##", "##"}, {0, 7}, 2,
       {".........", ".........", "#........", ".........", ".........", ".........", ".........", ".........", "........."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board = Loaded(c.before);
    auto shape = MakeShape(c.shape);
    // The two checks and PlaceSquare take no position: they work on the cells selected here.
    board.Select(Board::Covered(c.at.row, c.at.col, *shape));
    ASSERT_FALSE(board.CheckOverlap());
    ASSERT_FALSE(board.CheckOutside(shape->numSquare));
    EXPECT_EQ(board.PlaceSquare(), c.lines);
    EXPECT_EQ(Picture(board), c.after);
  }
}

// The same board takes three selections in turn, so each Select has to replace the one before. If
// the first were kept, its overlap with the corner would still show in the second check.
TEST(BlockPuzzleBoard, DropTestsRefuseFilledCellsAndSquaresOffTheBoard) {
  Board board = Loaded({"#........", ".........", ".........", ".........", ".........", ".........", ".........",
                        ".........", "........."});
  auto bar = MakeShape({"###"});
  board.Select(Board::Covered(0, 0, *bar));
  EXPECT_TRUE(board.CheckOverlap()) << "a square over the filled corner";
  // Three squares from column 7 cover columns 7, 8 and 9, and the last column is 8. Starting at
  // column 6, as below, is the furthest right the bar fits.
  board.Select(Board::Covered(4, 7, *bar));
  EXPECT_FALSE(board.CheckOverlap());
  EXPECT_TRUE(board.CheckOutside(bar->numSquare)) << "one square past the right edge";
  board.Select(Board::Covered(4, 6, *bar));
  EXPECT_FALSE(board.CheckOutside(bar->numSquare));
}

TEST(BlockPuzzleBoard, FitsAnywhereTable) {
  std::vector<std::string> allButCorner(9, "#########");
  // Row 8 is left with a single free cell, at column 8.
  allButCorner[8] = "########.";
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> shape;
    bool fits;
  };
  // The L case shows that a shape's empty cells do not count. Placed at (0, 2), its squares take
  // the three free cells (0, 2), (1, 2) and (1, 3), while its empty top-right cell lies over the
  // filled (0, 3).
  const std::vector<Case> cases = {
      {"a 9-long bar on an empty board", kEmpty9, {"#########"}, true},
      {"a 9-tall bar on an empty board", kEmpty9, {"#", "#", "#", "#", "#", "#", "#", "#", "#"}, true},
      {"a single square in the last empty cell", allButCorner, {"#"}, true},
      {"two squares where only one is free", allButCorner, {"##"}, false},
      {"a shape larger than the board", kEmpty9, {"##########"}, false},
      {"an L into an L-shaped hole", {"##.######", "##..#####", "#########", "#########", "#########", "#########",
                                      "#########", "#########", "#########"},
       {"#.", "##"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Loaded(c.board).CheckFit(*MakeShape(c.shape)), c.fits);
  }
}

// The expected modes follow the parity of row / 3 + col / 3 in whole numbers: (1, 4) gives 0 + 1,
// so mode 1, and (4, 4) gives 1 + 1, so mode 0.
TEST(BlockPuzzleBoard, BaseSpritesAlternateByThreeByThreeBlock) {
  struct Case {
    int row, col, mode;
  };
  for (const Case c : {Case{0, 0, 0}, Case{2, 2, 0}, Case{1, 4, 1}, Case{2, 5, 1}, Case{4, 4, 0}, Case{5, 3, 0},
                       Case{4, 1, 1}, Case{8, 8, 0}, Case{6, 3, 1}}) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(Board::BaseSpriteMode(c.row, c.col), c.mode);
  }
}

TEST(BlockPuzzleBoard, LoadingALevelReplacesTheLastOneAndToleratesASmallerBoard) {
  Board board = Loaded({"#########", "#........", ".........", ".........", ".........", ".........", ".........",
                        ".........", "........."});
  board.LoadLevel(MakeLevel({".........", ".........", ".........", ".........", ".........", ".........",
                             ".........", ".........", "........#"},
                            {}));
  std::vector<std::string> only(kEmpty9);
  only[8] = "........#";
  // Comparing the whole picture shows that nothing of the first level's filled cells remains after
  // the second load.
  EXPECT_EQ(Picture(board), only);
  // True while at least one cell is filled; here that is the single square at (8, 8).
  EXPECT_TRUE(board.CheckActivateSquare());
  board.ResetGrid();
  EXPECT_FALSE(board.CheckActivateSquare());

  // A level board smaller than the board: what it lacks is empty, nothing read past its end.
  board.LoadLevel(MakeLevel({"##", "#"}, {}));
  EXPECT_TRUE(board.Filled(0, 1));
  EXPECT_TRUE(board.Filled(1, 0));
  // Cell (1, 1) is within the level's stated width of 2 but past the end of its shorter second
  // row, so the row's own length has to be respected too. Cell (8, 8) lies beyond the level in
  // both directions.
  EXPECT_FALSE(board.Filled(1, 1));
  EXPECT_FALSE(board.Filled(8, 8));
}

// Both sides are brought down separately, 40 rows and 20 columns alike, to kMaxBoardSide.
TEST(BlockPuzzleBoard, BoardsLargerThanTheCountersKnowAreBroughtIntoBounds) {
  Board big(40, 20);
  EXPECT_EQ(big.rows(), BlockPuzzle::kMaxBoardSide);
  EXPECT_EQ(big.columns(), BlockPuzzle::kMaxBoardSide);
  // Fifteen columns of one full row: the row clears, sized counters and all.
  for (int c = 0; c < big.columns(); ++c) big.Fill(14, c);
  // Row 14 is the last of the fifteen, so this reaches the end of the line counters. Fill bypasses
  // selecting and placing, hence the direct call to score; each column holds one square, so only
  // the row counts.
  EXPECT_EQ(big.CheckScoring(), 1);
  EXPECT_FALSE(big.CheckActivateSquare());
}

}  // namespace
