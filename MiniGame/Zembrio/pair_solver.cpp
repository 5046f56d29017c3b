/*
 * Decides whether a dealt board can be cleared by trying removals depth first on a scratch copy.
 * Run looks at one position and Try makes a single removal, and they call each other until the
 * board is empty, the options run out or the budget is spent. A failed branch is undone step by
 * step, so one board and one line of moves serve the whole search.
 */
#include "MiniGame/Zembrio/pair_solver.h"

#include <array>
#include <unordered_set>

#include "MiniGame/Zembrio/find_link.h"

namespace ZembrioGame {

namespace {

using Key = std::array<uint64_t, 4>;  // the tiles left, one bit per cell (boards stay under 256)

// The hash only picks a bucket; the set compares whole keys, so a collision cannot merge two
// positions.
struct KeyHash {
  size_t operator()(const Key& key) const {
    uint64_t h = 1469598103934665603ull;
    for (uint64_t word : key) h = (h ^ word) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

// Pictures never move during a search, so the set of tiles left identifies a position. Index 130
// becomes bit 2 of word 2.
Key KeyOf(const PairBoard& board) {
  Key key{};
  for (int index : board.tileCells())
    if (!board.IsBlank(board.CellAt(index)) && index < 256)
      key[static_cast<size_t>(index / 64)] |= uint64_t{1} << (index % 64);
  return key;
}

struct Search {
  int64_t budget = 0;
  int64_t nodes = 0;
  bool outOfBudget = false;
  std::unordered_set<Key, KeyHash> seen;
  std::vector<std::pair<Cell, Cell>> line;

  bool Run(PairBoard& board) {
    if (board.tilesLeft() == 0) return true;
    if (++nodes > budget) {
      outOfBudget = true;
      return false;
    }
    // A success returns straight up through all callers, so a position met again has already
    // failed.
    if (!seen.insert(KeyOf(board)).second) return false;
    const auto moves = LinkablePairs(board);
    // A picture with just these two tiles left: some clearing order takes them now.
    for (const auto& [a, b] : moves)
      if (Left(board, board.Picture(a)) == 2) return Try(board, a, b);
    for (const auto& [a, b] : moves) {
      if (Try(board, a, b)) return true;
      // Without this the remaining pairs would still be tried after the budget is gone.
      if (outOfBudget) return false;
    }
    return false;
  }

  // The picture is read before the removal blanks both cells. On success the board and line are
  // left as they are, so line holds the full order.
  bool Try(PairBoard& board, Cell a, Cell b) {
    const int picture = board.Picture(a);
    board.Remove(a, b);
    line.emplace_back(a, b);
    if (Run(board)) return true;
    line.pop_back();
    board.SetPicture(a, picture);
    board.SetPicture(b, picture);
    return false;
  }

  static int Left(const PairBoard& board, int picture) {
    int count = 0;
    for (int index : board.tileCells()) count += board.Picture(board.CellAt(index)) == picture;
    return count;
  }
};

}  // namespace

Solution Solve(const PairBoard& board, int64_t nodeBudget) {
  Solution solution;
  solution.firstChoices = static_cast<int>(LinkablePairs(board).size());
  Search search;
  search.budget = nodeBudget;
  PairBoard scratch = board;
  const bool cleared = search.Run(scratch);
  solution.nodes = search.nodes;
  if (cleared) {
    solution.result = SolveResult::Clearable;
    solution.removals = std::move(search.line);
  } else {
    // Once the budget ran out a failure proves nothing, hence Undecided.
    solution.result = search.outOfBudget ? SolveResult::Undecided : SolveResult::Unclearable;
  }
  return solution;
}

}  // namespace ZembrioGame
