/*
 * Searches for a stroke by playing it on a real OneLineBoard, so the solver and the game cannot
 * disagree about a step. Run tries each start dot on a new board and Extend goes deeper one dot at
 * a time, taking back what fails. The node count and the dead ends are shared by all starts.
 */
#include "MiniGame/OneLine/one_line_solver.h"

#include <string>
#include <unordered_set>

namespace OneLine {

namespace {

class Search {
 public:
  Search(const LevelRecord& level, int64_t budget) : level_(level), paths_(CountPaths(level)), budget_(budget) {}

  StrokeSolution Run() {
    StrokeSolution out;
    for (int start = 0; start < level_.numRow && out.verdict == StrokeVerdict::Undecided; ++start) {
      OneLineBoard board(level_);
      // A level without a path is settled here, before a node is counted.
      if (!board.ready()) {
        out.verdict = StrokeVerdict::NotDrawable;
        break;
      }
      ++nodes_;
      board.TryAdd(start);
      // stack_ repeats the board's stroke because the board empties its own at the clear, just
      // when the answer is needed.
      stack_.assign(1, start);
      if (Extend(board)) {
        out.verdict = StrokeVerdict::Drawable;
        out.dots = found_;
      }
      if (nodes_ > budget_) break;
    }
    // Still undecided within the budget means every start was searched to the end, which proves
    // that no stroke exists.
    if (out.verdict == StrokeVerdict::Undecided && nodes_ <= budget_) out.verdict = StrokeVerdict::NotDrawable;
    out.nodes = nodes_;
    return out;
  }

 private:
  // The end dot and which paths are drawn: all that decides what can follow.
  std::string Key(const OneLineBoard& board) const {
    // The end dot, then the paths drawn eight to a byte.
    std::string key(1 + (paths_.size() + 7) / 8, '\0');
    key[0] = static_cast<char>(*board.endDot());
    // With 10 paths the key has 1 + 17 / 8 = 3 bytes, and path 9 is bit 1 of key[2].
    for (size_t i = 0; i < paths_.size(); ++i)
      if (board.Used(paths_[i].from, paths_[i].to)) key[1 + i / 8] = static_cast<char>(key[1 + i / 8] | (1 << (i % 8)));
    return key;
  }

  // Needs a board with a stroke on it, since the end dot is read unchecked. On false the board and
  // stack_ are back as they were.
  bool Extend(OneLineBoard& board) {
    if (nodes_ > budget_) return false;
    const std::string key = Key(board);
    if (deadEnds_.count(key)) return false;
    const int end = *board.endDot();
    for (int next = 0; next < level_.numRow; ++next) {
      if (!level_.Allowed(end, next) || board.Used(end, next)) continue;
      ++nodes_;
      stack_.push_back(next);
      const AddResult result = board.TryAdd(next);
      if (result == AddResult::Cleared) {
        found_ = stack_;
        return true;
      }
      if (result == AddResult::Added) {
        if (Extend(board)) return true;
        board.Undo();
      }
      stack_.pop_back();
      // Leaves before the insert below: a position cut short by the budget is not a proven dead
      // end.
      if (nodes_ > budget_) return false;
    }
    deadEnds_.insert(key);
    return false;
  }

  const LevelRecord& level_;
  std::vector<Path> paths_;
  int64_t budget_;
  int64_t nodes_ = 0;
  std::unordered_set<std::string> deadEnds_;
  std::vector<int> stack_;  // the stroke being tried
  std::vector<int> found_;
};

}  // namespace

StrokeSolution SolveStroke(const LevelRecord& level, int64_t nodeBudget) { return Search(level, nodeBudget).Run(); }

}  // namespace OneLine
