/*
 * Holds the rules of drawing a figure in one stroke, without any engine code. A record's steps are
 * counted as paths between pairs of dots, and TryAdd marks a path as used until the number drawn
 * equals that count. While a stroke exists it holds one dot more than numLine_, which Undo relies
 * on.
 */
#include "MiniGame/OneLine/one_line_board.h"

#include <cstddef>
#include <utility>

namespace OneLine {

namespace {

size_t At(int index) { return static_cast<size_t>(index); }

}  // namespace

// An index outside the sides or the stored rows is simply not allowed, so callers need no bounds
// check.
bool LevelRecord::Allowed(int from, int to) const {
  if (from < 0 || to < 0 || from >= numRow || to >= numCol || At(from) >= board.size()) return false;
  const auto& row = board[At(from)];
  return At(to) < row.size() && row[At(to)];
}

// Each pair of dots gives at most one path, even when both directions are allowed. The third value
// is true for a one-way path, whose dots are stored in the direction it runs.
std::vector<Path> CountPaths(const LevelRecord& level) {
  std::vector<Path> paths;
  for (int i = 0; i < level.numRow; ++i)
    for (int j = i + 1; j < level.numCol; ++j) {
      const bool forward = level.Allowed(i, j);
      const bool backward = level.Allowed(j, i);
      if (!forward && !backward) continue;
      if (forward) paths.push_back({i, j, !backward});
      else paths.push_back({j, i, true});
    }
  return paths;
}

// Reads the digits after the first underscore and skips later underscores: "Dot_3" gives 3 and
// "Dot_1_2" gives 12. No underscore gives 0; no digits gives -1. Stopping past kMaxDots also
// prevents overflow.
int DotIndex(std::string_view dotName) {
  const size_t underscore = dotName.find('_');
  if (underscore == std::string_view::npos) return 0;
  int number = -1;
  for (char c : dotName.substr(underscore + 1)) {
    if (c == '_') continue;
    if (c < '0' || c > '9') return -1;
    number = (number < 0 ? 0 : number * 10) + (c - '0');
    if (number > kMaxDots) return -1;
  }
  return number;
}

int AssetNumber(int64_t storedLevel, int levelCount) {
  if (levelCount <= 0 || storedLevel < 0) return 1;
  // Stored levels wrap around: level 12 of 10 gives 12 % 10 + 1 = 3.
  return static_cast<int>(storedLevel % levelCount) + 1;
}

OneLineBoard::OneLineBoard(LevelRecord level) : level_(std::move(level)) {
  // A board of another shape than square, or past the bound, is no level at all.
  if (level_.numRow < 0 || level_.numRow > kMaxDots || level_.numCol != level_.numRow) level_ = LevelRecord{};
  numPath_ = static_cast<int>(CountPaths(level_).size());
  Restart();
}

AddResult OneLineBoard::TryAdd(int dot) {
  if (!ready() || cleared_ || dot < 0 || dot >= level_.numRow) return AddResult::Refused;
  if (!linePoints_.empty()) {
    const int i = linePoints_.back();
    if (i == dot || !level_.Allowed(i, dot) || checkBoard_[At(i)][At(dot)]) return AddResult::Refused;
    // Marked both ways, so a two-way path cannot be drawn again in reverse.
    checkBoard_[At(i)][At(dot)] = true;
    checkBoard_[At(dot)][At(i)] = true;
    ++numLine_;
  }
  // The clearing dot is not added. In a triangle, 0, 1, 2 and 0 again draw three of three paths
  // and clear it.
  if (numLine_ == numPath_) {
    Restart();
    cleared_ = true;
    return AddResult::Cleared;
  }
  linePoints_.push_back(dot);
  return AddResult::Added;
}

void OneLineBoard::Undo() {
  // No path drawn means at most a lone first dot, which goes as well. Past this point the stroke
  // has at least two dots.
  if (numLine_ == 0) {
    Restart();
    return;
  }
  const int removed = linePoints_.back();
  linePoints_.pop_back();
  const int last = linePoints_.back();
  checkBoard_[At(last)][At(removed)] = false;
  checkBoard_[At(removed)][At(last)] = false;
  --numLine_;
}

// Leaves cleared_ and numPath_ alone, so a cleared board stays cleared.
void OneLineBoard::Restart() {
  numLine_ = 0;
  linePoints_.clear();
  checkBoard_.assign(At(level_.numRow), std::vector<bool>(At(level_.numRow), false));
}

std::optional<int> OneLineBoard::endDot() const {
  if (linePoints_.empty()) return std::nullopt;
  return linePoints_.back();
}

bool OneLineBoard::Used(int i, int j) const {
  if (i < 0 || j < 0 || i >= level_.numRow || j >= level_.numRow) return false;
  return checkBoard_[At(i)][At(j)];
}

}  // namespace OneLine
