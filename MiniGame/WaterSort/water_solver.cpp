/*
 * Solve searches by recursion over copies of the board, so the caller's board stays untouched and
 * undoing a pour only means dropping the last pair from the line. Each position becomes a text key
 * for the set of seen ones. A search that ends without a win proves the board unwinnable only if
 * the budget did not cut it short.
 */
#include "MiniGame/WaterSort/water_solver.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace WaterSort {

namespace {

// Bottles are interchangeable for the search: a position is its bottles' contents, sorted.
std::string Key(const WaterBoard& board) {
  std::vector<std::string> parts;
  parts.reserve(board.bottles().size());
  for (const BottleContent& bottle : board.bottles()) {
    // Six characters a bottle, five slots and a completion mark, so joined parts cannot run into
    // each other: three empty slots over red and green give "aaabc.".
    std::string part(kMaxWater + 1, '\0');
    for (int i = 0; i < kMaxWater; ++i) part[static_cast<size_t>(i)] = static_cast<char>('a' + static_cast<int>(bottle.slots[static_cast<size_t>(i)]));
    part[kMaxWater] = bottle.isFull ? '!' : '.';
    parts.push_back(std::move(part));
  }
  std::sort(parts.begin(), parts.end());
  std::string key;
  for (const std::string& part : parts) key += part;
  return key;
}

struct Search {
  int64_t budget = 0;
  int64_t nodes = 0;
  bool outOfBudget = false;
  std::unordered_set<std::string> seen;
  std::vector<std::pair<int, int>> line;

  bool Run(const WaterBoard& board) {
    // Counted before the seen test, so reaching a known position again uses up budget too.
    if (++nodes > budget) {
      outOfBudget = true;
      return false;
    }
    if (!seen.insert(Key(board)).second) return false;
    const int count = static_cast<int>(board.bottles().size());
    for (int i = 0; i < count; ++i) {
      if (board.bottles()[static_cast<size_t>(i)].isFull) continue;  // a completed bottle takes no taps
      for (int j = 0; j < count; ++j) {
        const PourCheck check = board.Check(i, j);
        if (check.Moves() == 0) continue;
        WaterBoard next = board;
        next.Pour(i, j);
        line.emplace_back(i, j);
        // Returning without the pop keeps the whole winning line in order.
        if (next.outcome() == Outcome::Won) return true;
        if (next.outcome() == Outcome::Playing && Run(next)) return true;
        line.pop_back();
        if (outOfBudget) return false;
      }
    }
    return false;
  }
};

}  // namespace

Solution Solve(const WaterBoard& board, int64_t nodeBudget) {
  Solution solution;
  if (board.outcome() == Outcome::Won) {
    solution.result = SolveResult::Winnable;
    return solution;
  }
  Search search;
  search.budget = nodeBudget;
  const bool won = search.Run(board);
  solution.nodes = search.nodes;
  if (won) {
    solution.result = SolveResult::Winnable;
    solution.moves = std::move(search.line);
  } else {
    solution.result = search.outOfBudget ? SolveResult::Undecided : SolveResult::Unwinnable;
  }
  return solution;
}

}  // namespace WaterSort
