// The board: its cells and map shapes, the cell size it is laid out with, and the pictures dealt.
#include "MiniGame/Zembrio/pair_board.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tests/MiniGame/Zembrio/zembrio_fixtures.h"

namespace {

using ZembrioGame::Cell;
using ZembrioGame::MapType;
using ZembrioGame::PairBoard;

TEST(PairBoard, CellsRingAndShapes) {
  const struct {
    int width, height;
    MapType map;
    int cells, tiles;
  } cases[] = {
      {9, 4, MapType::Normal, 66, 36},
      // Counted by hand from the shapes for authoring levels; a slip in the table shows here.
      {9, 16, MapType::Lion, 198, 82},   {9, 16, MapType::Dragon, 198, 94},  {9, 16, MapType::Baron, 198, 84},
      {9, 16, MapType::Falcon, 198, 66}, {9, 17, MapType::Lion, 209, 90},    {9, 17, MapType::Dragon, 209, 103},
      {9, 17, MapType::Baron, 209, 89},  {9, 17, MapType::Falcon, 209, 69},
      // Past the drawn ninth column every cell is a tile; past row 17 the last row repeats.
      {10, 1, MapType::Falcon, 36, 2},   {9, 18, MapType::Dragon, 220, 112},
  };
  for (const auto& c : cases) {
    PairBoard board;
    board.Build(c.width, c.height, c.map);
    EXPECT_EQ(board.cellCount(), c.cells) << c.width << "x" << c.height << " map " << static_cast<int>(c.map);
    EXPECT_EQ(static_cast<int>(board.tileCells().size()), c.tiles)
        << c.width << "x" << c.height << " map " << static_cast<int>(c.map);
    for (int x = 0; x < board.columns(); ++x)
      EXPECT_TRUE(board.IsBlank({x, 0}) && board.IsBlank({x, board.rows() - 1})) << "the ring";
    for (int y = 0; y < board.rows(); ++y)
      EXPECT_TRUE(board.IsBlank({0, y}) && board.IsBlank({board.columns() - 1, y})) << "the ring";
  }
  PairBoard lion;
  lion.Build(9, 2, MapType::Lion);
  // Row 1 of the lion is ".....#...": its only tile is x = 6.
  EXPECT_EQ(lion.tileCells().front(), lion.Index({6, 1}));
  EXPECT_TRUE(lion.IsBlank({1, 1}));
}

TEST(PairBoard, CellSizeByCellCount) {
  const struct {
    MapType map;
    int width, height, size;
    bool large;
  } cases[] = {
      {MapType::Normal, 5, 4, 157, true},   // 42 cells
      {MapType::Normal, 8, 4, 157, true},   // 60
      {MapType::Normal, 9, 4, 140, true},   // 66
      {MapType::Normal, 10, 6, 140, true},  // 96
      {MapType::Normal, 9, 7, 90, false},   // 99
      {MapType::Normal, 12, 8, 90, false},  // 140
      {MapType::Lion, 3, 3, 90, false},     // shaped maps always small
  };
  for (const auto& c : cases) {
    const auto layout = ZembrioGame::LayoutFor(c.map, c.width, c.height);
    EXPECT_EQ(layout.cellSize, c.size) << c.width << "x" << c.height;
    EXPECT_EQ(layout.largeTemplate, c.large) << c.width << "x" << c.height;
  }
}

std::map<int, int> PictureCounts(const PairBoard& board) {
  std::map<int, int> counts;
  for (int index : board.tileCells())
    if (!board.IsBlank(board.CellAt(index))) ++counts[board.Picture(board.CellAt(index))];
  return counts;
}

TEST(PairBoard, DealGivesEachDrawnPictureItsGroupOfTiles) {
  std::mt19937 rng(7);
  const ZembrioGame::RandomRange random = [&](int lo, int hi) {
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo));
  };
  const struct {
    int width, height, imageCount, pictures;
    bool enough;
    std::vector<int> groups;  // tiles per drawn picture, largest first
  } cases[] = {
      {9, 4, 6, 7, true, {6, 6, 6, 6, 6, 6}},
      // Exactly tiles / imageCount pictures: the extra draw after the last group would find the
      // pool empty; the pool is drawn from only when a tile needs it.
      {9, 4, 6, 6, true, {6, 6, 6, 6, 6, 6}},
      {4, 3, 2, 6, true, {2, 2, 2, 2, 2, 2}},
      // Too few pictures: said so, and the pool is drawn from again so every tile still shows one.
      {9, 4, 6, 5, false, {12, 6, 6, 6, 6}},
      // A tile count that is no multiple: the last picture has fewer tiles.
      {5, 1, 2, 3, true, {2, 2, 1}},
  };
  for (const auto& c : cases) {
    PairBoard board;
    board.Build(c.width, c.height, MapType::Normal);
    EXPECT_EQ(board.Deal(c.pictures, c.imageCount, random), c.enough) << c.width << "x" << c.height;
    std::vector<int> groups;
    for (auto [picture, count] : PictureCounts(board)) {
      EXPECT_GE(picture, 0);
      EXPECT_LT(picture, c.pictures);
      groups.push_back(count);
    }
    std::sort(groups.rbegin(), groups.rend());
    EXPECT_EQ(groups, c.groups) << c.width << "x" << c.height << " with " << c.pictures << " pictures";
    EXPECT_EQ(board.tilesLeft(), c.width * c.height);
  }
}

TEST(PairBoard, PlacementDrawNeverPicksTheLastEntryUntilItIsAlone) {
  // Every draw answers its top: each tile takes the second-to-last picture of the list left.
  PairBoard board;
  board.Build(4, 1, MapType::Normal);
  zembrio_test::ScriptedRandom script{{0, 0, 99, 99, 99}};  // picture draws, then placements
  ASSERT_TRUE(board.Deal(2, 2, script.Source()));
  // The list is [0, 0, 1, 1]; placements take index 2, 1, 0, then the last one left.
  EXPECT_EQ(board.Picture({1, 1}), 1);
  EXPECT_EQ(board.Picture({2, 1}), 0);
  EXPECT_EQ(board.Picture({3, 1}), 0);
  EXPECT_EQ(board.Picture({4, 1}), 1);
}

TEST(PairBoard, RedealMovesThePicturesLeftAndKeepsTheirCount) {
  std::mt19937 rng(3);
  const ZembrioGame::RandomRange random = [&](int lo, int hi) {
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo));
  };
  auto board = zembrio_test::Board({"ABCD", "DCBA", "EEFF"});
  ASSERT_TRUE(board.Remove({1, 3}, {2, 3}));
  const auto before = PictureCounts(board);
  bool moved = false;
  for (int i = 0; i < 20 && !moved; ++i) {
    const auto copy = board;
    board.Redeal(random);
    for (int index : board.tileCells()) moved = moved || board.Picture(board.CellAt(index)) != copy.Picture(copy.CellAt(index));
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(PictureCounts(board), before);
  EXPECT_TRUE(board.IsBlank({1, 3}) && board.IsBlank({2, 3})) << "removed cells stay blank";
  EXPECT_EQ(board.tilesLeft(), 10);
}

TEST(PairBoard, RemoveTakesTwoTilesOnly) {
  auto board = zembrio_test::Board({"AA.", "BB."});
  EXPECT_FALSE(board.Remove({1, 1}, {3, 1})) << "a blank cell";
  EXPECT_FALSE(board.Remove({1, 1}, {1, 1})) << "one tile twice";
  EXPECT_FALSE(board.Remove({1, 1}, {0, 0})) << "the ring";
  EXPECT_EQ(board.tilesLeft(), 4);
  EXPECT_TRUE(board.Remove({1, 1}, {2, 1}));
  EXPECT_EQ(board.tilesLeft(), 2);
  EXPECT_TRUE(board.IsBlank({1, 1}));
}

}  // namespace
