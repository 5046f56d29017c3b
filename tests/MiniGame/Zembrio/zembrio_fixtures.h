#pragma once
// Hand-made tile-pair boards and a reference search for the path rule.
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "MiniGame/Zembrio/find_link.h"
#include "MiniGame/Zembrio/pair_board.h"

namespace zembrio_test {

using ZembrioGame::Cell;
using ZembrioGame::PairBoard;

// The interior rows from y = 1 upwards; '.' a blank cell, 'A'... a tile with picture 0....
// The ring is added around them.
inline PairBoard Board(const std::vector<std::string>& rows) {
  PairBoard board;
  board.Build(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), ZembrioGame::MapType::Normal);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const char c = rows[y][x];
      board.SetPicture({static_cast<int>(x) + 1, static_cast<int>(y) + 1}, c == '.' ? ZembrioGame::kBlank : c - 'A');
    }
  return board;
}

// Breadth-first over (cell, heading, turns) through blank cells and the ring: is there a path of
// at most two turns from a to b?
inline bool ReferenceLink(const PairBoard& board, Cell a, Cell b) {
  if (a == b) return false;
  constexpr std::array<std::array<int, 2>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  struct State {
    Cell cell;
    int heading;
    int turns;
  };
  std::vector<int> best(static_cast<size_t>(board.cellCount() * 4), 3);
  std::deque<State> queue;
  for (int h = 0; h < 4; ++h) queue.push_back({a, h, 0});
  while (!queue.empty()) {
    const State s = queue.front();
    queue.pop_front();
    const Cell next{s.cell.x + kSteps[static_cast<size_t>(s.heading)][0], s.cell.y + kSteps[static_cast<size_t>(s.heading)][1]};
    if (next == b) return true;
    if (!board.Inside(next) || !board.IsBlank(next)) continue;
    for (int h = 0; h < 4; ++h) {
      const int turns = s.turns + (h != s.heading);
      if (turns > 2) continue;
      int& seen = best[static_cast<size_t>(board.Index(next) * 4 + h)];
      if (turns >= seen) continue;
      seen = turns;
      if (h == s.heading)
        queue.push_front({next, h, turns});
      else
        queue.push_back({next, h, turns});
    }
  }
  return false;
}

// The line runs from a to b along rows and columns through blank cells, turning at most twice at
// every listed cell between its ends.
inline std::string PathFault(const PairBoard& board, const ZembrioGame::LinkPath& path, Cell a, Cell b) {
  if (path.size() < 2 || path.size() > 4) return "a line of " + std::to_string(path.size()) + " cells";
  const bool forwards = path.front() == a && path.back() == b;
  const bool backwards = path.front() == b && path.back() == a;
  if (!forwards && !backwards) return "the line does not end at the two tiles";
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Cell p = path[i], q = path[i + 1];
    if (p.x != q.x && p.y != q.y) return "a diagonal stretch";
    if (p == q) return "a repeated cell";
    const int dx = (q.x > p.x) - (q.x < p.x), dy = (q.y > p.y) - (q.y < p.y);
    for (Cell c{p.x + dx, p.y + dy}; !(c == q); c = {c.x + dx, c.y + dy})
      if (!board.IsBlank(c) || !board.Inside(c)) return "the line crosses a tile";
    if (i + 1 < path.size() - 1 && (!board.IsBlank(q) || !board.Inside(q))) return "a turn on a tile";
    if (i > 0) {
      const Cell o = path[i - 1];
      if ((o.x == p.x && p.x == q.x) || (o.y == p.y && p.y == q.y)) return "a listed cell that is no turn";
    }
  }
  return "";
}

// A scripted random source: hands out the values given, then 0.
struct ScriptedRandom {
  std::deque<int> values;
  ZembrioGame::RandomRange Source() {
    return [this](int lo, int hi) {
      if (values.empty()) return lo;
      const int v = values.front();
      values.pop_front();
      return v < lo ? lo : v >= hi ? hi - 1 : v;
    };
  }
};

}  // namespace zembrio_test
