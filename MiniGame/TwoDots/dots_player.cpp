/*
 * Picks a chain by exhaustive but capped search, and can play a whole level with such picks.
 * ChooseChain starts a depth-first walk from each dot, with one Search carrying the best offer
 * across all the starts. PlayOut hands the winner to a DotsRound as a press, enters and a release,
 * until the round is decided or no chain is found. The search only reads the grid; the round
 * changes it.
 */
#include "MiniGame/TwoDots/dots_player.h"

#include <algorithm>
#include <map>

namespace TwoDots {

namespace {

struct Search {
  const DotsGrid& grid;
  const std::map<DotType, int>& need;
  Prefer prefer;
  std::vector<Cell> path;
  std::vector<bool> inPath;
  int budget = 0;
  PlannedChain best;

  int Index(Cell c) const { return c.row * grid.columns() + c.column; }
  DotType TypeAt(Cell c) const { return *grid.TypeAt(c.row, c.column); }

  // For a loop, cells names the closing dot twice, so distinct carries the real count. Ties keep
  // the earlier offer, and a loop that removes nothing cannot beat even the empty starting best.
  void Offer(std::vector<Cell> cells, bool loop, int distinct) {
    const DotType type = TypeAt(cells.front());
    int removes = distinct;
    // A loop of 4 with 6 of its colour on the board removes 4 + 2 = 6; with 5 only one spare is
    // left, so it removes 0.
    if (loop) removes = grid.CountOf(type) - distinct >= 2 ? distinct + 2 : 0;
    const auto it = need.find(type);
    const int useful = it == need.end() ? 0 : std::min(removes, it->second);
    const bool takesLoop = loop && removes > 0;
    // Under Loops a loop that removes dots replaces any plain chain and is never replaced by one;
    // two of the same kind go on to the ordinary comparison.
    if (prefer == Prefer::Loops && takesLoop != best.loop) {
      if (!takesLoop) return;
    } else if (useful < best.useful || (useful == best.useful && removes <= best.removes)) {
      return;
    }
    best.dots.clear();
    for (const Cell& c : cells) best.dots.push_back(grid.GetDotAt(c.row, c.column));
    best.loop = takesLoop;
    best.removes = removes;
    best.useful = useful;
  }

  void Walk(DotType type) {
    if (--budget < 0) return;
    const Cell here = path.back();
    if (path.size() >= 2) Offer(path, false, static_cast<int>(path.size()));
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
      const Cell next{here.row + step[0], here.column + step[1]};
      if (grid.TypeAt(next.row, next.column) != type) continue;
      if (inPath[static_cast<size_t>(Index(next))]) {
        // Back onto the chain along a new link: a loop (never onto the dot just left).
        if (path.size() >= 4 && !(next == path[path.size() - 2])) {
          std::vector<Cell> loop = path;
          loop.push_back(next);
          Offer(std::move(loop), true, static_cast<int>(path.size()));
        }
        continue;
      }
      path.push_back(next);
      // Marked before the recursion and unmarked after it, so another branch may use the dot again
      // but one path cannot hold it twice.
      inPath[static_cast<size_t>(Index(next))] = true;
      Walk(type);
      inPath[static_cast<size_t>(Index(next))] = false;
      path.pop_back();
    }
  }
};

}  // namespace

PlannedChain ChooseChain(const DotsRound& round, Prefer prefer) {
  const DotsGrid& grid = round.grid();
  std::map<DotType, int> need;
  for (const Quota& quota : round.quotas())
    if (!quota.trackingCondition) need[quota.dotType] = quota.requirementDots - quota.numberOfCollected;
  Search search{grid, need, prefer, {}, std::vector<bool>(static_cast<size_t>(grid.rows() * grid.columns())), 0, {}};
  for (int row = 0; row < grid.rows(); ++row)
    for (int column = 0; column < grid.columns(); ++column) {
      const auto type = grid.TypeAt(row, column);
      if (!type) continue;
      search.path = {{row, column}};
      search.inPath.assign(search.inPath.size(), false);
      search.inPath[static_cast<size_t>(search.Index({row, column}))] = true;
      // Paths multiply quickly in a patch of one colour, so each start gets 200 walks; the result
      // is the best chain found, not always the best there is.
      search.budget = 200;
      search.Walk(*type);
    }
  return search.best;
}

PlayResult PlayOut(const LevelData& level, const DrawIndex& draw) {
  DotsRound round(level, draw);
  PlayResult result;
  // Every move either uses one of the level's moves or the board has no chain; bounded either way.
  for (int guard = 0; guard <= level.numberOfMoves && round.outcome() == Outcome::Playing; ++guard) {
    const PlannedChain plan = ChooseChain(round);
    if (plan.dots.size() < 2) break;
    round.Press(plan.dots.front());
    for (size_t i = 1; i < plan.dots.size(); ++i) round.Enter(plan.dots[i]);
    const ChainEnd end = round.Release();
    if (end.closedLoop && !end.removed.empty()) ++result.loops;
  }
  result.won = round.outcome() == Outcome::Won;
  result.movesLeft = round.moveLeft();
  return result;
}

}  // namespace TwoDots
