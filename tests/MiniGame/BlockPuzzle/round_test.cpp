// One attempt by the game's rules: dealing in list order into the tray, refused drops, and the
// outcome decided after each placement.
#include <gtest/gtest.h>

#include "MiniGame/BlockPuzzle/round.h"
#include "tests/MiniGame/BlockPuzzle/block_puzzle_fixtures.h"

namespace {

using BlockPuzzle::Outcome;
using BlockPuzzle::Round;
using namespace block_puzzle_test;

TEST(BlockPuzzleRound, SevenShapesDealThreeThreeAndOneInListOrder) {
  std::vector<std::shared_ptr<const BlockPuzzle::ShapeDefinition>> shapes;
  // Seven single squares against a default tray of three slots give deals of 3, 3 and 1, so the
  // last deal is a partial one.
  for (int i = 0; i < 7; ++i) shapes.push_back(MakeShape({"#"}));
  const auto level = MakeLevel(kEmpty9, shapes);
  Round round;
  round.ChooseLevel(level);
  EXPECT_EQ(round.SlotShape(0), shapes[0].get()) << "the level's first shape goes to the first slot";
  EXPECT_EQ(round.SlotShape(2), shapes[2].get());

  // Each deal as the tray shows it: "###" three slots filled, "#.." only the first.
  auto tray = [&] {
    std::string shown;
    for (int s = 0; s < round.slots(); ++s) shown += round.SlotShape(s) ? '#' : '.';
    return shown;
  };
  // The list starts with the deal made by ChooseLevel. The loop adds the later ones, so three
  // entries mean two redeals.
  std::vector<std::string> deals{tray()};
  for (int placed = 0; placed < 7; ++placed) {
    // Takes the leftmost slot that still holds a shape, because a slot stays empty after its shape
    // is placed until the next deal.
    int slot = 0;
    while (slot < round.slots() && !round.SlotShape(slot)) ++slot;
    ASSERT_LT(slot, round.slots()) << "the tray is empty after " << placed << " placements";
    // A change of numShape across a release is the sign that a new deal was made, here after the
    // third and the sixth placement. The tray is recorded only then, while it is still untouched.
    const int before = round.numShape();
    // For placements 0 to 6 the row is 0 and the column runs from 0 to 6. Row 0 stays two cells
    // short of full, so nothing clears and each cell is free when its square arrives.
    ASSERT_TRUE(round.ReleaseAt(slot, 2 * (placed / 9), placed % 9).placed);
    if (round.numShape() != before) deals.push_back(tray());
  }
  EXPECT_EQ(deals, (std::vector<std::string>{"###", "###", "#.."}));
  EXPECT_EQ(round.outcome(), Outcome::Lost) << "seven squares left on the board";
}

// Every row and column misses two cells and no two free cells touch: only single squares fit,
// and one placed completes no line.
std::vector<std::string> OnlySinglesFit() {
  std::vector<std::string> rows(9, "#########");
  for (int r = 0; r < 9; ++r) {
    // Doubling r modulo 9 reaches each column once, and the gap four further on does so again, so
    // each column also misses two cells. Row 0 is open at 0 and 4, row 1 at 2 and 6, row 5 at 1
    // and 5.
    rows[static_cast<size_t>(r)][static_cast<size_t>(2 * r % 9)] = '.';
    rows[static_cast<size_t>(r)][static_cast<size_t>((2 * r + 4) % 9)] = '.';
  }
  return rows;
}

TEST(BlockPuzzleRound, OutcomeAfterEachPlacement) {
  auto dot = MakeShape({"#"});
  auto pair = MakeShape({"##"});
  std::vector<std::string> rowMissingOne(kEmpty9);
  // The only free cell of row 0 is its last one. A dot there completes the row, and clearing it
  // leaves an empty board.
  rowMissingOne[0] = "########.";

  struct Case {
    const char* name;
    int slots;
    std::vector<std::string> board;
    std::vector<std::shared_ptr<const BlockPuzzle::ShapeDefinition>> shapes;
    Outcome outcome;
  };
  // The one-slot cases empty the tray with the first drop, so the outcome has to be judged on the
  // shape dealt next, not on the empty tray. With three slots, one waiting shape that fits is
  // enough to keep playing, even beside a pair that does not.
  const std::vector<Case> cases = {
      {"the last shape empties the board", 3, rowMissingOne, {dot}, Outcome::Won},
      {"the last shape leaves filled cells", 3, OnlySinglesFit(), {dot}, Outcome::Lost},
      {"shapes wait in the tray and none fits", 3, OnlySinglesFit(), {dot, pair, pair}, Outcome::Lost},
      {"a waiting shape still fits", 3, OnlySinglesFit(), {dot, dot, pair}, Outcome::Playing},
      {"the next deal's shape does not fit", 1, OnlySinglesFit(), {dot, pair}, Outcome::Lost},
      {"the next deal's shape fits", 1, OnlySinglesFit(), {dot, dot}, Outcome::Playing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto level = MakeLevel(c.board, c.shapes);
    Round round(c.slots);
    round.ChooseLevel(level);
    // The first free cell in reading order.
    int row = 0, col = 0;
    // The row test comes first, so a full board ends the scan at row 9 without asking for a cell
    // outside the board.
    while (row < 9 && round.board().Filled(row, col)) {
      if (++col == 9) col = 0, ++row;
    }
    ASSERT_LT(row, 9) << "the board has no free cell";
    ASSERT_TRUE(round.ReleaseAt(0, row, col).placed);
    EXPECT_EQ(round.outcome(), c.outcome);
    if (c.outcome != Outcome::Playing) {
      EXPECT_FALSE(round.ReleaseAt(1, 4, 4).placed) << "no drop after the end";
    }
  }
}

TEST(BlockPuzzleRound, RefusedDropsChangeNothing) {
  std::vector<std::string> board(kEmpty9);
  board[4] = "....#....";
  auto bar = MakeShape({"###"});
  const auto level = MakeLevel(board, {bar});
  Round round;
  round.ChooseLevel(level);
  // The given cell is the bar's left end: from 4,3 it would cover the filled 4,4, from 0,7 it
  // would reach column 9, and row -1 lies above the board.
  for (auto [r, c] : {std::pair{4, 3}, std::pair{0, 7}, std::pair{-1, 0}}) {
    SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
    EXPECT_FALSE(round.ReleaseAt(0, r, c).placed);
    EXPECT_EQ(round.SlotShape(0), bar.get()) << "the shape stays in its slot";
    EXPECT_TRUE(round.board().Filled(4, 4));
    EXPECT_FALSE(round.board().Filled(4, 3));
    EXPECT_FALSE(round.board().Filled(0, 7));
    EXPECT_FALSE(round.board().Selected(4, 3)) << "the hover is cleared with the release";
    EXPECT_EQ(round.outcome(), Outcome::Playing);
  }
}

TEST(BlockPuzzleRound, AnEmptyShapeListDealsNothingAndNeverEnds) {
  const auto level = MakeLevel(kEmpty9, {});
  Round round;
  round.ChooseLevel(level);
  for (int s = 0; s < round.slots(); ++s) EXPECT_EQ(round.SlotShape(s), nullptr);
  EXPECT_FALSE(round.Release(0).placed);
  // No shapes and an empty board resemble a win, but without a placement nothing decides the
  // outcome.
  EXPECT_EQ(round.outcome(), Outcome::Playing);
}

}  // namespace
