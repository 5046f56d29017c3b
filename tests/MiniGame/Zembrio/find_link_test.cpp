// The path rule on hand-made boards (straight, L, U, Z, around the ring, blocked), and on many
// random boards against a breadth-first search of at most two turns.
#include "MiniGame/Zembrio/find_link.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/MiniGame/Zembrio/zembrio_fixtures.h"

namespace {

using ZembrioGame::Cell;
using ZembrioGame::FindLink;
using ZembrioGame::FindPath;
using ZembrioGame::LinkPath;
using zembrio_test::Board;

std::string Show(const std::optional<LinkPath>& path) {
  if (!path) return "no link";
  std::string out;
  for (Cell c : *path) {  // appended piece by piece: g++ 12 warns falsely on "(" + std::string
    out += '(';
    out += std::to_string(c.x);
    out += ',';
    out += std::to_string(c.y);
    out += ')';
  }
  return out;
}

TEST(FindLink, ShapesInTheGamesOrder) {
  // Rows from y = 1 upwards; the ring is x = 0, x = width + 1, y = 0 and y = height + 1.
  const struct {
    const char* name;
    std::vector<std::string> rows;
    Cell a, b;
    std::optional<LinkPath> line;
  } cases[] = {
      {"side by side", {"AA"}, {1, 1}, {2, 1}, LinkPath{{1, 1}, {2, 1}}},
      {"straight over a blank", {"A.A"}, {1, 1}, {3, 1}, LinkPath{{1, 1}, {3, 1}}},
      {"a tile between: a U through the row above", {"BBB", "ABA", "..."}, {1, 2}, {3, 2},
       LinkPath{{1, 2}, {1, 3}, {3, 3}, {3, 2}}},
      {"a tile between, rows above and below full: three turns only", {"BBB", "ABA", "BBB"}, {1, 2}, {3, 2},
       std::nullopt},
      {"the outer row: around through the ring", {"BBB", "BBB", "ABA"}, {1, 3}, {3, 3},
       LinkPath{{1, 3}, {1, 4}, {3, 4}, {3, 3}}},
      {"the outer column: around through the ring", {"AB", "BB", "AB"}, {1, 1}, {1, 3},
       LinkPath{{1, 1}, {0, 1}, {0, 3}, {1, 3}}},
      {"opposite corners of a full board: three turns only", {"ABB", "BBB", "BBA"}, {1, 1}, {3, 3}, std::nullopt},
      {"an L through (first.x, second.y) before (second.x, first.y)", {"A.", ".A"}, {1, 1}, {2, 2},
       LinkPath{{1, 1}, {1, 2}, {2, 2}}},
      {"an L through (second.x, first.y) when the first corner is a tile", {"A.", "BA"}, {1, 1}, {2, 2},
       LinkPath{{1, 1}, {2, 1}, {2, 2}}},
      {"a Z across the middle column", {"A.B", "B.B", "B.A"}, {1, 1}, {3, 3}, LinkPath{{1, 1}, {2, 1}, {2, 3}, {3, 3}}},
      {"a Z along the middle row", {"ABB", "...", "BBA"}, {1, 1}, {3, 3}, LinkPath{{1, 1}, {1, 2}, {3, 2}, {3, 3}}},
      {"a U through a column beyond both", {"BA.", "BB.", "A.."}, {2, 1}, {1, 3},
       LinkPath{{2, 1}, {3, 1}, {3, 3}, {1, 3}}},
      {"walled in", {"BBBBB", "BBABB", "BB.BB", "BBABB", "BBBBB"}, {3, 2}, {3, 4}, LinkPath{{3, 2}, {3, 4}}},
      {"walled in with a tile between", {"BBBBB", "BBABB", "BBCBB", "BBABB", "BBBBB"}, {3, 2}, {3, 4}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto board = Board(c.rows);
    EXPECT_EQ(Show(FindLink(board, c.a, c.b)), Show(c.line)) << c.name;
  }
}

TEST(FindLink, OnlyTwoTilesWithOnePictureLink) {
  const auto board = Board({"A.B", "..A", "..."});
  EXPECT_TRUE(FindLink(board, {1, 1}, {3, 2}));
  EXPECT_FALSE(FindLink(board, {1, 1}, {3, 1})) << "different pictures";
  EXPECT_FALSE(FindLink(board, {1, 1}, {1, 1})) << "the tile with itself";
  // Blank cells share the empty picture and a path: they must still never make a pair.
  EXPECT_FALSE(FindLink(board, {2, 1}, {2, 2})) << "two blank cells";
  EXPECT_FALSE(FindLink(board, {0, 0}, {0, 2})) << "two ring cells";
  EXPECT_FALSE(FindLink(board, {1, 1}, {2, 1})) << "a tile and a blank cell";
  EXPECT_FALSE(FindLink(board, {1, 1}, {9, 9})) << "a cell off the board";
}

// Every pair of tiles on random boards: the game's shapes link exactly the pairs a search of at
// most two turns links, and the line they give is such a path.
TEST(FindLink, AgreesWithABreadthFirstSearchOnRandomBoards) {
  std::mt19937 rng(20270104);
  int pairs = 0, linked = 0;
  for (int round = 0; round < 300; ++round) {
    const int width = 2 + static_cast<int>(rng() % 9), height = 2 + static_cast<int>(rng() % 9);
    const double blankShare = (round % 4) * 0.25 + 0.1;
    const auto map = static_cast<ZembrioGame::MapType>(round % 5 == 0 ? rng() % 5 : 0);
    ZembrioGame::PairBoard board;
    board.Build(width, height, map);
    std::uniform_real_distribution<double> share(0, 1);
    for (int index : board.tileCells())
      if (share(rng) < blankShare) board.SetPicture(board.CellAt(index), ZembrioGame::kBlank);
    std::vector<Cell> tiles;
    for (int index : board.tileCells())
      if (!board.IsBlank(board.CellAt(index))) tiles.push_back(board.CellAt(index));
    for (size_t i = 0; i < tiles.size(); ++i)
      for (size_t j = 0; j < tiles.size(); ++j) {
        if (i == j) continue;
        const auto path = FindPath(board, tiles[i], tiles[j]);
        const bool reference = zembrio_test::ReferenceLink(board, tiles[i], tiles[j]);
        ++pairs;
        linked += reference;
        ASSERT_EQ(path.has_value(), reference)
            << "board " << round << " from (" << tiles[i].x << "," << tiles[i].y << ") to (" << tiles[j].x << ","
            << tiles[j].y << ")";
        if (path) {
          ASSERT_EQ(zembrio_test::PathFault(board, *path, tiles[i], tiles[j]), "") << Show(path);
        }
      }
  }
  // Both verdicts were seen often, so the agreement says something.
  EXPECT_GT(linked, pairs / 10);
  EXPECT_LT(linked, pairs - pairs / 10);
}

}  // namespace
