#include "MiniGame/Zembrio/find_link.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ZembrioGame {

namespace {

class PathRule {
 public:
  explicit PathRule(const PairBoard& board) : board_(board) {}

  std::optional<LinkPath> Check(Cell first, Cell second) {
    if (CheckLineI(first, second) || CheckingLinkL(first, second) || CheckingLinkU(first, second))
      return Line(first, second);
    ClearPivots();
    if (CheckingLineZ(first, second)) return Line(first, second);
    ClearPivots();
    if (CheckingLineZ(second, first)) return Line(second, first);
    return std::nullopt;
  }

 private:
  bool Passable(Cell c) const { return board_.Inside(c) && board_.IsBlank(c); }

  void ClearPivots() { pivot1_ = pivot2_ = pivotTemp_ = std::nullopt; }

  // Every cell strictly between two cells of one row or column is passable.
  bool CheckLineI(Cell start, Cell end) const {
    if (start.x == end.x) {
      const int lo = std::min(start.y, end.y), hi = std::max(start.y, end.y);
      for (int y = lo + 1; y < hi; ++y)
        if (!Passable({start.x, y})) return false;
      return true;
    }
    if (start.y == end.y) {
      const int lo = std::min(start.x, end.x), hi = std::max(start.x, end.x);
      for (int x = lo + 1; x < hi; ++x)
        if (!Passable({x, start.y})) return false;
      return true;
    }
    return false;
  }

  bool CheckingLinkL(Cell start, Cell end) {
    if (start.x == end.x || start.y == end.y) return false;
    for (Cell corner : {Cell{start.x, end.y}, Cell{end.x, start.y}})
      if (Passable(corner) && CheckLineI(start, corner) && CheckLineI(corner, end)) {
        pivot1_ = pivot2_ = corner;
        return true;
      }
    return false;
  }

  // Both arms leave in one direction to a common line beyond both tiles; the first line that
  // works, nearest first. An arm blocked at one line is blocked at every line further out.
  bool CheckingLinkU(Cell start, Cell end) {
    struct Direction {
      int dx, dy;
    };
    for (Direction d : {Direction{-1, 0}, Direction{1, 0}, Direction{0, 1}, Direction{0, -1}}) {
      if (!Passable({start.x + d.dx, start.y + d.dy}) || !Passable({end.x + d.dx, end.y + d.dy})) continue;
      const bool horizontal = d.dx != 0;
      const int from = horizontal ? (d.dx < 0 ? std::min(start.x, end.x) : std::max(start.x, end.x)) + d.dx
                                  : (d.dy < 0 ? std::min(start.y, end.y) : std::max(start.y, end.y)) + d.dy;
      const int last = horizontal ? (d.dx < 0 ? 0 : board_.columns() - 1) : (d.dy < 0 ? 0 : board_.rows() - 1);
      const int step = horizontal ? d.dx : d.dy;
      for (int line = from; step < 0 ? line >= last : line <= last; line += step) {
        const Cell cornerStart = horizontal ? Cell{line, start.y} : Cell{start.x, line};
        const Cell cornerEnd = horizontal ? Cell{line, end.y} : Cell{end.x, line};
        if (!ArmPassable(start, cornerStart) || !ArmPassable(end, cornerEnd)) break;
        if (CheckLineI(cornerStart, cornerEnd)) {
          pivot1_ = cornerStart;
          pivot2_ = cornerEnd;
          return true;
        }
      }
    }
    return false;
  }

  // The cells from a tile (left out) to the corner (included) along one row or column.
  bool ArmPassable(Cell tile, Cell corner) const { return Passable(corner) && CheckLineI(tile, corner); }

  // The two tiles step towards each other one cell a step, along the rows first (the lower one
  // up, the upper one down), then along the columns; the two cells reached join straight or by
  // an L.
  bool CheckingLineZ(Cell start, Cell end) {
    if (start.x == end.x || start.y == end.y) return false;
    if (ZPass(start, end, /*vertical=*/true)) return true;
    if (start.x > end.x && start.y > end.y) return false;
    return ZPass(start, end, /*vertical=*/false);
  }

  bool ZPass(Cell start, Cell end, bool vertical) {
    const bool startLow = vertical ? start.y < end.y : start.x < end.x;
    const Cell low = startLow ? start : end;
    const Cell high = startLow ? end : start;
    const int steps = vertical ? high.y - low.y : high.x - low.x;
    for (int s = 1; s <= steps; ++s) {
      const Cell fromLow = vertical ? Cell{low.x, low.y + s} : Cell{low.x + s, low.y};
      const Cell fromHigh = vertical ? Cell{high.x, high.y - s} : Cell{high.x - s, high.y};
      if (!Passable(fromLow) || !Passable(fromHigh)) return false;
      const bool straight = (vertical ? fromLow.y == fromHigh.y : fromLow.x == fromHigh.x) && CheckLineI(fromLow, fromHigh);
      if (straight || CheckingLinkL(fromLow, fromHigh)) {
        pivotTemp_ = straight ? std::nullopt : pivot1_;
        pivot1_ = startLow ? fromLow : fromHigh;
        pivot2_ = startLow ? fromHigh : fromLow;
        return true;
      }
    }
    return false;
  }

  // AddPivotPoint: the ends and the pivots that are set, then only the cells where the line turns.
  LinkPath Line(Cell from, Cell to) const {
    LinkPath points{from};
    for (const auto& pivot : {pivot1_, pivotTemp_, pivot2_})
      if (pivot) points.push_back(*pivot);
    points.push_back(to);
    LinkPath line;
    for (Cell c : points) {
      if (!line.empty() && line.back() == c) continue;
      // A cell in line with the two before it lies on the run they make (or turns it back over
      // itself): the run goes on from the first of them.
      if (line.size() >= 2) {
        const Cell a = line[line.size() - 2], b = line.back();
        if ((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y)) line.pop_back();
      }
      line.push_back(c);
    }
    return line;
  }

  const PairBoard& board_;
  std::optional<Cell> pivot1_, pivot2_, pivotTemp_;
};

}  // namespace

std::optional<LinkPath> FindPath(const PairBoard& board, Cell first, Cell second) {
  if (!board.Inside(first) || !board.Inside(second) || first == second) return std::nullopt;
  return PathRule(board).Check(first, second);
}

std::optional<LinkPath> FindLink(const PairBoard& board, Cell first, Cell second) {
  if (board.IsBlank(first) || board.IsBlank(second) || board.Picture(first) != board.Picture(second))
    return std::nullopt;
  return FindPath(board, first, second);
}

namespace {

// The pairs that link, in board order, at most `most` of them.
std::vector<std::pair<Cell, Cell>> PairsThatLink(const PairBoard& board, size_t most) {
  std::vector<std::pair<Cell, Cell>> pairs;
  const auto& tiles = board.tileCells();
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Cell a = board.CellAt(tiles[i]);
    if (board.IsBlank(a)) continue;
    for (size_t j = i + 1; j < tiles.size(); ++j) {
      const Cell b = board.CellAt(tiles[j]);
      if (board.Picture(b) == board.Picture(a) && FindPath(board, a, b)) {
        pairs.emplace_back(a, b);
        if (pairs.size() == most) return pairs;
      }
    }
  }
  return pairs;
}

}  // namespace

std::vector<std::pair<Cell, Cell>> LinkablePairs(const PairBoard& board) {
  return PairsThatLink(board, std::numeric_limits<size_t>::max());
}

bool AnyLink(const PairBoard& board) { return !PairsThatLink(board, 1).empty(); }

}  // namespace ZembrioGame
