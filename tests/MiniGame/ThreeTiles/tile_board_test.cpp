// ThreeTiles' rules on their own: which cells a tile covers, which tiles can be clicked, the tray
// grouped by picture with triples vanishing, the win and the loss, undo, shuffle and the extra
// slot; and, over seeded random play, the partition of tiles and the pictures in threes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "MiniGame/ThreeTiles/tile_board.h"
#include "engine/core/random.h"
#include "tests/MiniGame/ThreeTiles/three_tiles_fixtures.h"

namespace {

using namespace ThreeTiles;
using three_tiles_test::Layers;

std::vector<int32_t> TrayIds(const TileBoard& board) {
  std::vector<int32_t> ids;
  for (int t : board.tray()) ids.push_back(board.tile(t).id);
  return ids;
}

std::set<int> ClickableTiles(const TileBoard& board) {
  std::set<int> out;
  for (int t = 0; t < board.TileCount(); ++t)
    if (board.Clickable(t)) out.insert(t);
  return out;
}

TEST(ThreeTilesCoverage, ATileCoversHalfOffsetCellsOneLayerDownAndTheSameCellTwoDown) {
  const struct {
    const char* name;
    int upperColumns, lowerColumns, distance;
    std::vector<Location> cells;
  } cases[] = {
      {"5 over 4", 5, 4, 1, {{2, 3}, {1, 3}, {1, 2}, {2, 2}}},
      {"4 over 5", 4, 5, 1, {{2, 3}, {3, 3}, {2, 4}, {3, 4}}},
      {"equal widths, next layer", 4, 4, 1, {}},
      {"two layers down", 5, 5, 2, {{2, 3}}},
      {"two layers down, other widths", 4, 6, 2, {{2, 3}}},
      {"three layers down, 5 over 4", 5, 4, 3, {{2, 3}, {1, 3}, {1, 2}, {2, 2}}},
      {"three layers down, equal widths", 4, 4, 3, {}},
  };
  for (const auto& c : cases) {
    LevelData level;
    level.shapes.resize(static_cast<size_t>(c.distance + 1));
    for (auto& shape : level.shapes) shape.rows = 6;
    level.shapes.front().columns = c.lowerColumns;
    level.shapes.back().columns = c.upperColumns;
    EXPECT_EQ(CoveredCells(level, c.distance, 0, {2, 3}), c.cells) << c.name;
  }
  LevelData two = Layers({{"###"}, {"##"}});
  EXPECT_TRUE(CoveredCells(two, 0, 1, {0, 0}).empty()) << "a lower layer covers nothing";
  EXPECT_TRUE(CoveredCells(two, 2, 0, {0, 0}).empty()) << "no such layer";
}

TEST(ThreeTilesCoverage, ABoardTileIsClickableOnlyWhileNoBoardTileAboveCoversIt) {
  // 3x3 under 2x2: the top (r, c) covers bottom (r, c), (r+1, c), (r, c+1), (r+1, c+1).
  // Tiles 0..8 are the bottom row by row, 9..12 the top. All pictures differ: no triple.
  const LevelData level = Layers({{"###", "###", "###"}, {"##", "##"}});
  std::vector<int32_t> ids;
  for (int i = 1; i <= 13; ++i) ids.push_back(i);
  TileBoard board(level, ids);
  EXPECT_EQ(ClickableTiles(board), (std::set<int>{9, 10, 11, 12}));
  EXPECT_EQ(board.CoveredBy(4), (std::vector<int>{9, 10, 11, 12})) << "the middle lies under all four";

  const struct {
    int take;
    std::set<int> clickable;
  } steps[] = {
      {9, {0, 10, 11, 12}},           // frees only the corner: its other cells stay covered
      {10, {0, 1, 2, 11, 12}},        // the top edge is free now
      {11, {0, 1, 2, 3, 6, 12}},
      {12, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(board.Select(step.take).accepted) << step.take;
    EXPECT_EQ(ClickableTiles(board), step.clickable) << "after " << step.take;
  }
}

TEST(ThreeTilesCoverage, ACoveredTileOrATrayTileTakesNoClick) {
  const LevelData level = Layers({{"###", "###", "###"}, {"##", "##"}});
  TileBoard board(level, std::vector<int32_t>(13, 1));
  const Selection covered = board.Select(4);
  EXPECT_FALSE(covered.accepted);
  EXPECT_TRUE(board.tray().empty());
  ASSERT_TRUE(board.Select(9).accepted);
  EXPECT_FALSE(board.Select(9).accepted) << "already in the tray";
  EXPECT_FALSE(board.Select(-1).accepted);
  EXPECT_FALSE(board.Select(13).accepted);
  EXPECT_EQ(board.tray(), std::vector<int>{9});
}

TEST(ThreeTilesCoverage, ATrayTileStaysUnclickableWhenTheTileAboveItIsTakenAgainAfterAnUndo) {
  // The bottom row: B at (0,0) and X at (0,1) under T; W, C, D, E free beside them.
  //   tiles: 0 B, 1 X, 2 W, 3 C, 4 D, 5 E, 6 T
  const LevelData level = Layers({{"######"}, {"#"}});
  TileBoard board(level, {2, 9, 2, 3, 3, 3, 1});
  for (int take : {2, 6, 0, 3, 4, 5}) ASSERT_TRUE(board.Select(take).accepted) << take;
  // W, B (grouped with W), T; the triple C D E went and cleared the last selection.
  ASSERT_EQ(board.tray(), (std::vector<int>{2, 0, 6}));
  ASSERT_EQ(board.lastSelectedTile(), -1);
  const UndoMove undo = board.Undo();
  ASSERT_EQ(undo.tile, 6) << "the rightmost tile goes back";
  EXPECT_FALSE(board.Clickable(0));
  ASSERT_TRUE(board.Select(6).accepted) << "T taken again";
  EXPECT_FALSE(board.Clickable(0)) << "B is in the tray";
  EXPECT_TRUE(board.Clickable(1)) << "X, on the board, is free again";
  const Selection again = board.Select(0);
  EXPECT_FALSE(again.accepted);
  EXPECT_EQ(board.tray(), (std::vector<int>{2, 0, 6}));
  EXPECT_EQ(board.tilesId(), (std::vector<int32_t>{9}));
}

TEST(ThreeTilesTray, ATileGoesRightAfterTheLastOfItsPictureAndTriplesVanish) {
  const struct {
    const char* name;
    std::vector<int32_t> ids;  // one free tile each, taken left to right
    std::vector<int> trayIndex;
    std::vector<int32_t> tray;
    int matchedFrom;  // of the last selection; -1: no triple
  } cases[] = {
      {"apart", {1, 2, 3}, {0, 1, 2}, {1, 2, 3}, -1},
      {"after its kind", {1, 2, 1}, {0, 1, 1}, {1, 1, 2}, -1},
      {"after the last of its kind", {1, 2, 3, 2, 2}, {0, 1, 2, 2, 3}, {1, 3}, 1},
      {"first kind again", {1, 2, 2, 1}, {0, 1, 2, 1}, {1, 1, 2, 2}, -1},
      {"a triple at the front", {1, 2, 1, 3, 1}, {0, 1, 1, 3, 2}, {2, 3}, 0},
      {"a triple at the end", {4, 5, 6, 6, 6}, {0, 1, 2, 3, 4}, {4, 5}, 2},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> ids = c.ids;
    ids.resize(ids.size() + 3, 30);  // an untouched triple keeps the board from emptying
    TileBoard board(Layers({std::vector<std::string>{std::string(ids.size(), '#')}}), ids);
    Selection last;
    for (size_t i = 0; i < c.ids.size(); ++i) {
      last = board.Select(static_cast<int>(i));
      ASSERT_TRUE(last.accepted) << c.name << " " << i;
      EXPECT_EQ(last.trayIndex, c.trayIndex[i]) << c.name << " " << i;
    }
    EXPECT_EQ(TrayIds(board), c.tray) << c.name;
    EXPECT_EQ(last.matchedFrom, c.matchedFrom) << c.name;
    EXPECT_EQ(last.matched.size(), c.matchedFrom < 0 ? 0u : 3u) << c.name;
    for (int t : last.matched) EXPECT_EQ(board.tile(t).state, TileState::Gone) << c.name;
    EXPECT_EQ(board.outcome(), Outcome::Playing) << c.name;
  }
}

TEST(ThreeTilesTray, TheSeventhTileWithoutATripleLosesTheEighthWithTheExtraSlot) {
  const struct {
    const char* name;
    bool extraSlot;
    std::vector<int32_t> taken;
    Outcome outcome;
    size_t tray;
  } cases[] = {
      {"six wait", false, {1, 2, 3, 4, 5, 6}, Outcome::Playing, 6},
      {"the seventh loses", false, {1, 2, 3, 4, 5, 6, 7}, Outcome::Lost, 7},
      {"pairs fill it too", false, {1, 1, 2, 2, 3, 3, 4}, Outcome::Lost, 7},
      {"a seventh that makes a triple", false, {1, 1, 2, 3, 4, 5, 1}, Outcome::Playing, 4},
      {"eight places: seven wait", true, {1, 2, 3, 4, 5, 6, 7}, Outcome::Playing, 7},
      {"eight places: the eighth loses", true, {1, 2, 3, 4, 5, 6, 7, 8}, Outcome::Lost, 8},
  };
  for (const auto& c : cases) {
    // Each picture of the level in threes, the taken ones first.
    std::map<int32_t, int> count;
    std::vector<int32_t> ids = c.taken;
    for (int32_t id : c.taken) ++count[id];
    for (const auto& [id, n] : count) ids.insert(ids.end(), static_cast<size_t>((3 - n % 3) % 3), id);
    TileBoard board(Layers({std::vector<std::string>{std::string(ids.size(), '#')}}), ids);
    if (c.extraSlot) {
      ASSERT_TRUE(board.AddSlot());
    }
    EXPECT_EQ(board.capacity(), c.extraSlot ? 8 : 7);
    for (size_t i = 0; i < c.taken.size(); ++i) ASSERT_TRUE(board.Select(static_cast<int>(i)).accepted) << c.name;
    EXPECT_EQ(board.outcome(), c.outcome) << c.name;
    EXPECT_EQ(board.tray().size(), c.tray) << c.name;
    if (c.outcome == Outcome::Lost) {
      // The loss is final: nothing moves until the level is built again.
      EXPECT_FALSE(board.Select(static_cast<int>(c.taken.size())).accepted) << c.name;
      EXPECT_FALSE(board.Undo().accepted) << c.name;
      EXPECT_FALSE(board.Shuffle([](int lo, int) { return lo; })) << c.name;
      EXPECT_FALSE(board.AddSlot()) << c.name;
      EXPECT_EQ(board.tray().size(), c.tray) << c.name;
    }
  }
}

TEST(ThreeTilesTray, TheLastTripleOffTheBoardWins) {
  // Two layers: the top tile must go before the two beneath it.
  TileBoard board(Layers({{"##"}, {"#"}}), {5, 5, 5});
  EXPECT_FALSE(board.Clickable(0));
  ASSERT_TRUE(board.Select(2).accepted);
  ASSERT_TRUE(board.Select(0).accepted);
  const Selection last = board.Select(1);
  EXPECT_EQ(last.outcome, Outcome::Won);
  EXPECT_EQ(last.matched, (std::vector<int>{2, 0, 1}));
  EXPECT_TRUE(board.tray().empty());
  EXPECT_TRUE(board.boardTiles().empty());
  EXPECT_FALSE(board.Undo().accepted) << "a won level takes no undo";
}

TEST(ThreeTilesAids, UndoReturnsTheLastSelectionOrAfterATripleTheRightmostTile) {
  // One row of free tiles over nothing; pictures by index.
  const std::vector<int32_t> ids{1, 2, 1, 3, 3, 3, 1, 2, 2};
  const struct {
    const char* name;
    std::vector<int> taken;
    std::vector<int> returned;  // tiles in the order undo returns them
    std::vector<int> trayIndex; // where each left the tray
  } cases[] = {
      {"the last selection, from the middle", {0, 1, 2}, {2, 1, 0}, {1, 1, 0}},
      {"after a triple: the rightmost", {0, 1, 3, 4, 5}, {1, 0}, {1, 0}},
      {"after an undo: the rightmost", {0, 3, 1}, {1, 3, 0}, {2, 1, 0}},
  };
  for (const auto& c : cases) {
    TileBoard board(Layers({{"#########"}}), ids);
    for (int t : c.taken) ASSERT_TRUE(board.Select(t).accepted) << c.name;
    for (size_t i = 0; i < c.returned.size(); ++i) {
      const UndoMove undo = board.Undo();
      ASSERT_TRUE(undo.accepted) << c.name;
      EXPECT_EQ(undo.tile, c.returned[i]) << c.name << " undo " << i;
      EXPECT_EQ(undo.trayIndex, c.trayIndex[i]) << c.name << " undo " << i;
      EXPECT_EQ(board.tile(undo.tile).state, TileState::Board) << c.name;
      EXPECT_TRUE(board.Clickable(undo.tile)) << c.name;
      EXPECT_EQ(board.boardTiles().back(), undo.tile) << c.name;
      EXPECT_EQ(board.tilesId().back(), ids[static_cast<size_t>(undo.tile)]) << c.name;
    }
    EXPECT_TRUE(board.tray().empty()) << c.name;
    EXPECT_FALSE(board.Undo().accepted) << c.name << ": an empty tray takes no undo";
    if (c.taken.size() == 5) {
      EXPECT_EQ(board.tile(5).state, TileState::Gone) << "a triple stays gone";
    }
  }
}

TEST(ThreeTilesAids, AnUndoneTileCoversWhatItCoveredBefore) {
  TileBoard board(Layers({{"###", "###", "###"}, {"##", "##"}}), std::vector<int32_t>(13, 7));
  ASSERT_TRUE(board.Select(9).accepted);
  ASSERT_TRUE(board.Clickable(0));
  ASSERT_TRUE(board.Undo().accepted);
  EXPECT_FALSE(board.Clickable(0));
  EXPECT_TRUE(board.Clickable(9));
}

TEST(ThreeTilesAids, ShuffleDealsTheBoardsPicturesAnewAndLeavesTheTray) {
  engine::Random random(7);
  const auto draw = [&](int lo, int hi) { return random.RangeInclusive(lo, hi); };
  const LevelData level = three_tiles_test::ShippedLevels().at(12);
  TileBoard board(level, *GetTilesIds(level, draw));
  for (int i = 0; i < board.TileCount() && board.tray().size() < 4; ++i) {
    int free = -1;
    for (int t = 0; t < board.TileCount() && free < 0; ++t)
      if (board.Clickable(t)) free = t;
    ASSERT_GE(free, 0);
    ASSERT_TRUE(board.Select(free).accepted);
  }
  ASSERT_EQ(board.tray().size(), 4u);
  const std::vector<int32_t> trayBefore = TrayIds(board);
  std::vector<int32_t> boardBefore = board.tilesId();
  std::vector<int32_t> shownBefore;
  for (int t : board.boardTiles()) shownBefore.push_back(board.tile(t).id);

  ASSERT_TRUE(board.Shuffle(draw));
  EXPECT_EQ(TrayIds(board), trayBefore);
  std::vector<int32_t> shown;
  for (int t : board.boardTiles()) shown.push_back(board.tile(t).id);
  EXPECT_EQ(shown, board.tilesId()) << "the board tiles show the shuffled list in order";
  EXPECT_NE(shown, shownBefore);
  std::sort(shown.begin(), shown.end());
  std::sort(boardBefore.begin(), boardBefore.end());
  EXPECT_EQ(shown, boardBefore) << "the same pictures, moved about";
  std::map<int32_t, int> count;
  for (const BoardTile& tile : board.tiles())
    if (tile.state != TileState::Gone) ++count[tile.id];
  for (const auto& [id, n] : count) EXPECT_EQ(n % 3, 0) << "picture " << id;
}

TEST(ThreeTilesAids, TheExtraSlotIsGrantedOnce) {
  TileBoard board(Layers({{"###"}}), {1, 1, 1});
  EXPECT_TRUE(board.AddSlot());
  EXPECT_EQ(board.capacity(), 8);
  EXPECT_FALSE(board.AddSlot());
  EXPECT_EQ(board.capacity(), 8);
}

// Seeded random play: taps on free tiles, undos, shuffles and the extra slot in any order. After
// every move each tile is in exactly one place, the board's pictures are its identifier list,
// every picture over board and tray comes in threes, the tray keeps each picture together with
// at most two of it, and a tile is clickable exactly while on the board and uncovered.
TEST(ThreeTilesPlay, RandomPlayKeepsTheTilesPartitionedAndThePicturesInThrees) {
  const std::vector<LevelData> levels = three_tiles_test::ShippedLevels();
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random random(seed);
    const auto draw = [&](int lo, int hi) { return random.RangeInclusive(lo, hi); };
    const LevelData& level = levels[seed % levels.size()];
    TileBoard board(level, *GetTilesIds(level, draw));
    for (int move = 0; move < 400 && board.outcome() == Outcome::Playing; ++move) {
      const int roll = random.Range(0, 20);
      if (roll == 0) {
        board.Undo();
      } else if (roll == 1) {
        board.Shuffle(draw);
      } else if (roll == 2) {
        board.AddSlot();
      } else {
        std::vector<int> free;
        for (int t = 0; t < board.TileCount(); ++t)
          if (board.Clickable(t)) free.push_back(t);
        ASSERT_FALSE(free.empty()) << "a board with tiles always has a free one";
        ASSERT_TRUE(board.Select(free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))]).accepted);
      }

      SCOPED_TRACE("seed " + std::to_string(seed) + " move " + std::to_string(move));
      std::set<std::pair<int, std::pair<int, int>>> covered;  // layer, cell under a board tile
      for (const BoardTile& upper : board.tiles())
        if (upper.state == TileState::Board)
          for (int lower = 0; lower < upper.layer; ++lower)
            for (const Location& cell : CoveredCells(level, upper.layer, lower, upper.location))
              covered.insert({lower, {cell.row, cell.column}});
      std::multiset<int32_t> onBoard, listed(board.tilesId().begin(), board.tilesId().end());
      std::map<int32_t, int> inThrees;
      for (int t = 0; t < board.TileCount(); ++t) {
        const BoardTile& tile = board.tile(t);
        const bool inBoardList = std::count(board.boardTiles().begin(), board.boardTiles().end(), t) == 1;
        const bool inTray = std::count(board.tray().begin(), board.tray().end(), t) == 1;
        ASSERT_EQ(inBoardList, tile.state == TileState::Board) << t;
        ASSERT_EQ(inTray, tile.state == TileState::Tray) << t;
        if (tile.state == TileState::Board) onBoard.insert(tile.id);
        if (tile.state != TileState::Gone) ++inThrees[tile.id];
        const bool under = covered.count({tile.layer, {tile.location.row, tile.location.column}}) > 0;
        ASSERT_EQ(board.Clickable(t), tile.state == TileState::Board && !under) << t;
      }
      ASSERT_EQ(onBoard, listed);
      for (const auto& [id, n] : inThrees) ASSERT_EQ(n % 3, 0) << "picture " << id;
      const std::vector<int32_t> tray = TrayIds(board);
      for (size_t i = 0; i < tray.size(); ++i) {
        ASSERT_LE(std::count(tray.begin(), tray.end(), tray[i]), 2);
        for (size_t j = 0; j + 1 < i; ++j) ASSERT_NE(tray[j], tray[i]) << "a picture split in the tray";
      }
      if (board.outcome() == Outcome::Playing) {
        ASSERT_LT(static_cast<int>(tray.size()), board.capacity());
      }
    }
  }
}

}  // namespace
