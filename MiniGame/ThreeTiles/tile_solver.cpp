#include "MiniGame/ThreeTiles/tile_solver.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace ThreeTiles {

namespace {

class Search {
 public:
  explicit Search(const TileBoard& board) : capacity_(board.capacity()) {
    const int n = board.TileCount();
    covers_.resize(static_cast<size_t>(n));
    coverCount_.assign(static_cast<size_t>(n), 0);
    onBoard_.assign(static_cast<size_t>(n), false);
    key_.assign(static_cast<size_t>((n + 7) / 8), '\0');
    std::unordered_map<int32_t, int> dense;
    for (int t = 0; t < n; ++t) {
      const auto [it, added] = dense.emplace(board.tile(t).id, static_cast<int>(dense.size()));
      picture_.push_back(it->second);
    }
    trayCount_.assign(dense.size(), 0);
    for (int t = 0; t < n; ++t) {
      const TileState state = board.tile(t).state;
      if (state == TileState::Board) {
        onBoard_[static_cast<size_t>(t)] = true;
        key_[static_cast<size_t>(t / 8)] = static_cast<char>(key_[static_cast<size_t>(t / 8)] | (1 << (t % 8)));
        ++left_;
      }
    }
    for (int t : board.tray()) ++trayCount_[static_cast<size_t>(picture_[static_cast<size_t>(t)])];
    traySize_ = static_cast<int>(board.tray().size());
    for (int t = 0; t < n; ++t)
      for (int upper : board.CoveredBy(t)) {
        covers_[static_cast<size_t>(upper)].push_back(t);
        if (onBoard_[static_cast<size_t>(upper)]) ++coverCount_[static_cast<size_t>(t)];
      }
  }

  bool Run() {
    if (left_ == 0) return true;
    if (++nodes_ > budget_) {
      outOfBudget_ = true;
      return false;
    }
    if (failed_.count(key_)) return false;

    // Free tiles per picture, and whether each free tile still lies over a board tile.
    std::vector<int>& freeCount = freeScratch_;
    freeCount.assign(trayCount_.size(), 0);
    free_.clear();
    for (size_t t = 0; t < onBoard_.size(); ++t)
      if (onBoard_[t] && coverCount_[t] == 0) {
        free_.push_back(static_cast<int>(t));
        ++freeCount[static_cast<size_t>(picture_[t])];
      }

    // Completing a triple first, then a picture whose three are in reach, then pairing, then
    // the tile that frees the most. Free tiles of one picture over nothing are interchangeable:
    // one of them is tried.
    struct Move {
      int tile;
      int score;
    };
    std::vector<Move> moves;
    seenLeaf_.assign(trayCount_.size(), false);
    for (int t : free_) {
      const size_t i = static_cast<size_t>(t);
      const size_t picture = static_cast<size_t>(picture_[i]);
      const int inTray = trayCount_[picture];
      const bool completes = inTray == 2;
      if (!completes && traySize_ + 1 >= capacity_ && left_ > 1) continue;  // the tray would fill
      int frees = 0;
      bool overBoard = false;
      for (int below : covers_[i]) {
        if (!onBoard_[static_cast<size_t>(below)]) continue;
        overBoard = true;
        frees += coverCount_[static_cast<size_t>(below)] == 1 ? 1 : 0;
      }
      if (!overBoard) {
        if (seenLeaf_[picture]) continue;
        seenLeaf_[picture] = true;
      }
      const int reach = inTray + freeCount[picture];
      const int rank = completes ? 4 : reach >= 3 ? 3 : inTray == 1 ? 2 : reach >= 2 ? 1 : 0;
      moves.push_back({t, rank * 1000 + frees * 10 + (noise_ ? static_cast<int>(Noise() % 40) : 0)});
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.score > b.score; });

    for (const Move& move : moves) {
      const int before = Take(move.tile);
      line_.push_back(move.tile);
      if (Run()) return true;
      line_.pop_back();
      Put(move.tile, before);
      if (outOfBudget_) return false;
    }
    failed_.insert(key_);
    return false;
  }

  // The next run searches `slice` more nodes, with ties in the move order broken by `seed` (0:
  // the plain order). Positions proved failed stay known.
  void Restart(int64_t slice, uint64_t seed) {
    budget_ = nodes_ + slice;
    outOfBudget_ = false;
    noise_ = seed;
  }

  int64_t nodes() const { return nodes_; }
  bool outOfBudget() const { return outOfBudget_; }
  std::vector<int>& line() { return line_; }

 private:
  // Returns the picture's tray count before the take, for Put.
  int Take(int t) {
    const size_t i = static_cast<size_t>(t);
    onBoard_[i] = false;
    key_[i / 8] = static_cast<char>(key_[i / 8] & ~(1 << (i % 8)));
    --left_;
    for (int below : covers_[i]) --coverCount_[static_cast<size_t>(below)];
    int& count = trayCount_[static_cast<size_t>(picture_[i])];
    const int before = count;
    if (count == 2) {
      count = 0;
      traySize_ -= 2;
    } else {
      ++count;
      ++traySize_;
    }
    return before;
  }

  void Put(int t, int before) {
    const size_t i = static_cast<size_t>(t);
    onBoard_[i] = true;
    key_[i / 8] = static_cast<char>(key_[i / 8] | (1 << (i % 8)));
    ++left_;
    for (int below : covers_[i]) ++coverCount_[static_cast<size_t>(below)];
    trayCount_[static_cast<size_t>(picture_[i])] = before;
    traySize_ += before == 2 ? 2 : -1;
  }

  uint64_t Noise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 7;
    noise_ ^= noise_ << 17;
    return noise_;
  }

  int64_t budget_ = 0;
  uint64_t noise_ = 0;
  int capacity_;
  int64_t nodes_ = 0;
  bool outOfBudget_ = false;
  std::vector<std::vector<int>> covers_;
  std::vector<int> coverCount_;  // board tiles above that cover it
  std::vector<bool> onBoard_;
  std::vector<int> picture_;     // dense picture number per tile
  std::vector<int> trayCount_;   // per picture
  int traySize_ = 0;
  int left_ = 0;
  std::string key_;              // the board as a bit set
  std::vector<int> free_;        // scratch of one node, used before recursing
  std::vector<int> freeScratch_;
  std::vector<bool> seenLeaf_;
  std::unordered_set<std::string> failed_;
  std::vector<int> line_;
};

}  // namespace

Solution Solve(const TileBoard& board, int64_t nodeBudget) {
  Solution solution;
  if (board.outcome() != Outcome::Playing) {
    solution.result = board.outcome() == Outcome::Won ? SolveResult::Clearable : SolveResult::NotClearable;
    return solution;
  }
  // Restarts with growing slices and shuffled ties: a search that went wrong early gives up
  // soon and tries another order. Only the last slice may end the search undecided.
  Search search(board);
  bool cleared = false;
  int64_t slice = 1000;
  for (uint64_t run = 0; search.nodes() < nodeBudget; ++run, slice *= 2) {
    search.Restart(std::min(slice, nodeBudget - search.nodes()), run == 0 ? 0 : 0x9E3779B97F4A7C15ull * run);
    cleared = search.Run();
    if (cleared || !search.outOfBudget()) break;
  }
  solution.nodes = search.nodes();
  if (cleared) {
    solution.result = SolveResult::Clearable;
    solution.moves = std::move(search.line());
  } else {
    solution.result = search.outOfBudget() ? SolveResult::Undecided : SolveResult::NotClearable;
  }
  return solution;
}

Deal DealClearable(const LevelData& level, const DrawInclusive& draw, int maxDeals, int64_t nodeBudget) {
  Deal deal;
  while (deal.deals < std::max(1, maxDeals)) {
    auto ids = GetTilesIds(level, draw);
    if (!ids) return Deal{};
    ++deal.deals;
    deal.solution = Solve(TileBoard(level, *ids), nodeBudget);
    deal.ids = std::move(*ids);
    if (deal.solution.result == SolveResult::Clearable) break;
  }
  return deal;
}

}  // namespace ThreeTiles
