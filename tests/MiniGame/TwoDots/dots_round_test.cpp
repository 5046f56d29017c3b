// One TwoDots attempt as plain tables: drawing the chain (press, enter, step back, loops), what a
// release removes and credits, the moves, and the outcome tested after each release.
#include <gtest/gtest.h>

#include <utility>

#include "MiniGame/TwoDots/dots_round.h"
#include "tests/MiniGame/TwoDots/two_dots_layouts.h"

namespace TwoDots {
namespace {

using namespace TwoDots::testing;

// Boards written as rows of colour letters, and gestures written as touches on cells, are played
// through a real DotsRound. RoundOf or the test itself deals the round and Play feeds it touches
// without lifting the finger. The test then reads the chain or calls Release and compares the
// result with its table. Touches name cells while the round takes dot ids, so a cell is resolved
// at the moment it is touched. The quota test stands apart and exercises a Quota without a round.
struct Touch {
  enum Kind { Press, Enter } kind;
  Cell cell;
};
Touch P(int r, int c) { return {Touch::Press, {r, c}}; }
Touch E(int r, int c) { return {Touch::Enter, {r, c}}; }

// The defaults keep a round undecided: in the release table the largest credit is 7 of 50 reds,
// and a single release leaves nine of the ten moves.
DotsRound RoundOf(const std::vector<std::string>& rows, const std::string& refills = "", int moves = 10,
                  std::vector<DotTypeRequirement> quotas = {{DotType::Red, 50}}) {
  return DotsRound(LevelOf(rows, moves, std::move(quotas)), Deal(rows, refills));
}

// The id is looked up per touch because a release lets other dots fall into a cell. What Press and
// Enter return is dropped, so a refused touch shows only in the chain. The finger stays down
// afterwards; the caller must call Release to end the gesture.
void Play(DotsRound& round, const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    const DotId dot = round.grid().GetDotAt(t.cell.row, t.cell.column);
    if (t.kind == Touch::Press)
      round.Press(dot);
    else
      round.Enter(dot);
  }
}

// Cells come in drawing order, and a closed loop lists its joining dot twice: the square gives
// five cells for four dots. CellOf is dereferenced unchecked, so the chain's dots must still be on
// the grid.
std::vector<Cell> ChainCells(const DotsRound& round) {
  std::vector<Cell> cells;
  for (DotId dot : round.chain().selectedDots()) cells.push_back(*round.grid().CellOf(dot));
  return cells;
}

// The four reds at the top left form the smallest loop. The fifth, at (2,2), touches (1,1) only
// diagonally, which serves the cases about diagonal and distant dots.
const std::vector<std::string> kSquare = {
    "RRG",
    "RRB",
    "GBR",
};

TEST(TwoDotsChain, FollowsTheFingerThroughNeighboursOfOneColour) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<Touch> touches;
    std::vector<Cell> chain;
  };
  // What entering a drawn dot does depends on the chain's end. After the square's (0,0), (0,1),
  // (1,1), (1,0), entering (0,0) adds the closing link, since the dot before the last is (1,1).
  // From there (1,0) is the dot before the last, so entering it steps back, while (0,1) is refused
  // because its link to (0,0) is already drawn.
  const Case cases[] = {
      {"a pointer entering without a press selects nothing", kSquare, {E(0, 0), E(0, 1)}, {}},
      {"a press starts the chain", kSquare, {P(0, 0)}, {{0, 0}}},
      {"a neighbour of the colour joins", kSquare, {P(0, 0), E(0, 1)}, {{0, 0}, {0, 1}}},
      {"re-entering the only dot does nothing", kSquare, {P(0, 0), E(0, 0)}, {{0, 0}}},
      {"A to B and back to A steps back", kSquare, {P(0, 0), E(0, 1), E(0, 0)}, {{0, 0}}},
      {"another colour never joins", kSquare, {P(0, 1), E(0, 2)}, {{0, 1}}},
      {"no diagonal step", kSquare, {P(1, 1), E(2, 2)}, {{1, 1}}},
      {"a far dot of the colour is not a neighbour", kSquare, {P(0, 0), E(2, 2)}, {{0, 0}}},
      {"a blocked cell between two dots breaks the chain", {"R#R", "GBG"}, {P(0, 0), E(0, 2)}, {{0, 0}}},
      {"a second press while drawing is ignored", kSquare, {P(0, 0), E(0, 1), P(1, 0)}, {{0, 0}, {0, 1}}},
      {"the square closes back on its first dot", kSquare, {P(0, 0), E(0, 1), E(1, 1), E(1, 0), E(0, 0)},
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"a link is never drawn twice", kSquare, {P(0, 0), E(0, 1), E(1, 1), E(1, 0), E(0, 0), E(0, 1)},
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"stepping back out of a closed loop", kSquare, {P(0, 0), E(0, 1), E(1, 1), E(1, 0), E(0, 0), E(1, 0)},
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"stepping back twice", kSquare, {P(0, 0), E(0, 1), E(1, 1), E(0, 1), E(0, 0)}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DotsRound round = RoundOf(c.rows);
    Play(round, c.touches);
    EXPECT_EQ(ChainCells(round), c.chain);
  }
}

TEST(TwoDotsChain, SaysWhenALinkIsDrawnOrUndrawn) {
  DotsRound round = RoundOf(kSquare);
  const auto& g = round.grid();
  ASSERT_TRUE(round.Press(At(g, 0, 0)));
  EXPECT_EQ(round.Enter(At(g, 0, 1)), ChainStep::Added);
  EXPECT_EQ(round.Enter(At(g, 0, 2)), ChainStep::None) << "green";
  EXPECT_EQ(round.Enter(At(g, 1, 1)), ChainStep::Added);
  // The finger is on (1,1) and (0,1) is the dot before it, so the link is taken back instead of
  // being drawn a second time.
  EXPECT_EQ(round.Enter(At(g, 0, 1)), ChainStep::Backtracked);
  // A link still remembered as drawn would make the next Enter return None.
  EXPECT_FALSE(round.chain().IsDrawn(At(g, 0, 1), At(g, 1, 1))) << "the undone link can be drawn again";
  EXPECT_EQ(round.Enter(At(g, 1, 1)), ChainStep::Added);
}

TEST(TwoDotsRelease, RemovesEachDotOnceCreditsItAndRefills) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<Touch> touches;
    std::string refills;
    bool moveUsed;
    bool closedLoop;
    int credited;
    std::vector<std::string> after;
  };
  // A chain counts as a loop when its last dot is already in it, wherever it joined: the tail case
  // ends on its second dot, (1,0). Its five distinct dots plus the two other reds, (3,0) and
  // (4,2), make 7. Going on to (2,0) after closing leaves an open chain, so no extra reds go.
  const Case cases[] = {
      {"a single dot removes nothing and costs nothing", kSquare, {P(0, 0)}, "", false, false, 0, kSquare},
      {"an open chain", {"GBG", "RRG", "BGB"}, {P(1, 0), E(1, 1)}, "YY", true, false, 2, {"YYG", "GBG", "BGB"}},
      {"a square loop takes the first two other reds, row by row",
       {"RRGR", "RRBG", "GBGR", "RBGR"}, {P(0, 0), E(0, 1), E(1, 1), E(1, 0), E(0, 0)}, "YYYYYY", true, true, 6,
       {"YYGY", "YYBY", "GBGG", "RBGR"}},
      {"a loop with one other red takes nothing, yet uses the move",
       {"RRG", "RRB", "GBR"}, {P(0, 0), E(0, 1), E(1, 1), E(1, 0), E(0, 0)}, "", true, true, 0, {"RRG", "RRB", "GBR"}},
      {"a chain that closes a loop and goes on is open, each of its dots counted once",
       {"RRG", "RRG", "RBB"}, {P(1, 0), E(0, 0), E(0, 1), E(1, 1), E(1, 0), E(2, 0)}, "YYYYY", true, false, 5,
       {"YYG", "YYG", "YBB"}},
      {"a tail into a loop is a loop", {"RRG", "RRG", "RGB", "RBG", "GBR"},
       {P(2, 0), E(1, 0), E(0, 0), E(0, 1), E(1, 1), E(1, 0)}, "YYYYYYY", true, true, 7,
       {"YYY", "YYG", "YGG", "YBB", "GBG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DotsRound round = RoundOf(c.rows, c.refills);
    Play(round, c.touches);
    const ChainEnd end = round.Release();
    EXPECT_EQ(end.moveUsed, c.moveUsed);
    EXPECT_EQ(end.closedLoop, c.closedLoop);
    EXPECT_EQ(end.credited, c.credited);
    // A loop's joining dot is in the chain twice but must be removed once, so the list has to be
    // exactly as long as the credit.
    EXPECT_EQ(static_cast<int>(end.removed.size()), c.credited);
    EXPECT_EQ(round.moveLeft(), c.moveUsed ? 9 : 10);
    // This holds because each chain in the table is red, the colour of the round's one quota.
    EXPECT_EQ(round.quotas()[0].numberOfCollected, c.credited);
    // Dots above a gap fall and refills enter at the top. In the open chain the G and B over the
    // pair drop one row, and the two Ys take the top row.
    EXPECT_EQ(RowsOf(round.grid()), c.after);
    EXPECT_TRUE(round.chain().empty());
    EXPECT_FALSE(round.isTouching());
  }
}


TEST(TwoDotsQuota, CountsTowardsItsQuotaAndNeverShowsMore) {
  Quota quota{DotType::Red, 0, 5, false};
  EXPECT_EQ(quota.Text(), "0/5");
  quota.UpdateCollectedQuantity(3);
  EXPECT_EQ(quota.Text(), "3/5");
  EXPECT_FALSE(quota.trackingCondition);
  // Amounts add up: 3 and 4 make 7, yet the text stops at 5/5. Had the second call replaced the
  // first, it would read 4/5.
  quota.UpdateCollectedQuantity(4);
  EXPECT_EQ(quota.Text(), "5/5");
  EXPECT_TRUE(quota.trackingCondition);
}

TEST(TwoDotsOutcome, IsDecidedAfterEachReleaseTheLossFirst) {
  const Touch pair[] = {P(1, 0), E(1, 1)};  // two reds
  struct Case {
    const char* what;
    int moves;
    std::vector<DotTypeRequirement> quotas;
    bool twoChains;
    Outcome outcome;
    int moveLeft;
  };
  // A loss needs both no moves left and a quota still open, so meeting the last quota with the
  // last move wins. In the two-chain case the first pair already meets the red quota, but blue
  // stays at 0 when the second move is spent.
  const Case cases[] = {
      {"a level without quotas is won by the first removed chain", 5, {}, false, Outcome::Won, 4},
      {"a quota still open with moves left plays on", 5, {{DotType::Red, 5}}, false, Outcome::Playing, 4},
      {"the last move meeting the last quota wins", 1, {{DotType::Red, 2}}, false, Outcome::Won, 0},
      {"the last move leaving a quota open loses", 1, {{DotType::Red, 3}}, false, Outcome::Lost, 0},
      {"every quota must be met", 2, {{DotType::Red, 2}, {DotType::Blue, 1}}, true, Outcome::Lost, 0},
      {"a quota of a colour the chain is not does not move", 2, {{DotType::Blue, 1}}, false, Outcome::Playing, 1},
  };
  const std::vector<std::string> rows = {"GBG", "RRG", "BGB"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The refill brings two more reds into the pair's cells, for a second chain.
    DotsRound round(LevelOf(rows, c.moves, c.quotas), Deal(rows, "RR"));
    Play(round, {pair[0], pair[1]});
    ChainEnd end = round.Release();
    if (c.twoChains) {
      // The G and B above the first pair have fallen to row 1, so the two refilled reds now lie at
      // (0,0) and (0,1).
      Play(round, {P(0, 0), E(0, 1)});
      // Without two dots here the second release would cost no move, and the outcome below would
      // test something else.
      ASSERT_EQ(ChainCells(round).size(), 2u);
      end = round.Release();
    }
    EXPECT_EQ(end.outcome, c.outcome);
    EXPECT_EQ(round.outcome(), c.outcome);
    EXPECT_EQ(round.moveLeft(), c.moveLeft);
  }
}

TEST(TwoDotsOutcome, ASingleDotReleaseDecidesNothingAndADecidedLevelTakesNoPress) {
  const std::vector<std::string> rows = {"GBG", "RRG", "BGB"};
  // One move and nine reds asked for: the first real chain must lose, so a single dot wrongly
  // charged as a move would show at once.
  DotsRound round(LevelOf(rows, 1, {{DotType::Red, 9}}), Deal(rows));
  const DotId red = At(round.grid(), 1, 0);
  ASSERT_TRUE(round.Press(red));
  EXPECT_EQ(round.Release().outcome, Outcome::Playing);
  EXPECT_EQ(round.moveLeft(), 1);
  EXPECT_FALSE(round.Release().moveUsed) << "a release without a press ends nothing";
  // The single dot's release removed nothing, so the same two cells still hold the pair.
  Play(round, {P(1, 0), E(1, 1)});
  EXPECT_EQ(round.Release().outcome, Outcome::Lost);
  EXPECT_FALSE(round.Press(At(round.grid(), 0, 0))) << "the lose popup is up";
  EXPECT_FALSE(round.isTouching());
}

TEST(TwoDotsOutcome, ARefillWithoutAChainOfTwoIsReshuffled) {
  // The pair's refill would leave a board without two touching dots of one colour.
  const std::vector<std::string> rows = {"GBG", "RRY", "BGB"};
  // With B and R refilled from the left the board would read BRG, GBY, BGB, where no two
  // neighbours match. Four moves and seven reds remain, so play must be able to go on.
  DotsRound round(LevelOf(rows, 5, {{DotType::Red, 9}}), Deal(rows, "BR"));
  Play(round, {P(1, 0), E(1, 1)});
  const ChainEnd end = round.Release();
  ASSERT_EQ(end.outcome, Outcome::Playing);
  EXPECT_FALSE(end.reshuffled.empty());
  EXPECT_TRUE(round.grid().HasChainOfTwo());
}

}  // namespace
}  // namespace TwoDots
