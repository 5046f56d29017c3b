#pragma once
// The rules of OneLine with no engine in sight: which steps between dots a level allows, its
// paths (a pair joined either way is one path), and the stroke drawn over them: a dot added,
// refused or clearing the level, undo and restart. The components only show this and pick dots.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace OneLine {

// A level file can ask for no more dots than this, so that a bad file cannot ask for a huge board.
inline constexpr int kMaxDots = 30;

// Which steps between dots are allowed: `board[i][j]` true means a step from dot i to dot j.
struct LevelRecord {
  int32_t numRow = 0;  // both equal the number of dots
  int32_t numCol = 0;
  std::vector<std::vector<bool>> board;

  // False for a dot outside the board.
  bool Allowed(int from, int to) const;
};

// One path as it is drawn on the board: the pair of dots, and whether it may be walked only from
// `from` to `to` (it then shows an arrow that way).
struct Path {
  int from = 0;
  int to = 0;
  bool oneWay = false;
};

// The level's paths in drawing order: pairs i < j row by row, each pair joined either way once.
std::vector<Path> CountPaths(const LevelRecord& level);

// A dot's number from its object name: the decimal digits after the first underscore, further
// underscores skipped ("Dot_12" and "Dot_1_2" read 12). A name without an underscore reads 0;
// anything else after the underscore, or a number past kMaxDots, reads -1.
int DotIndex(std::string_view dotName);

// The level a stored level number plays, as the number its two assets carry: stored level n of
// `levelCount` levels plays the (n mod count)-th, whose assets end in that index + 1. A negative
// stored level plays the first.
int AssetNumber(int64_t storedLevel, int levelCount);

enum class AddResult { Refused, Added, Cleared };

// The stroke over one level.
class OneLineBoard {
 public:
  // No level yet: every dot is refused (a press before the paths are counted does nothing).
  OneLineBoard() = default;
  // A level with no path can never be cleared by a stroke; it is refused here too.
  explicit OneLineBoard(LevelRecord level);

  bool ready() const { return numPath_ > 0; }

  // The first dot starts the stroke without a check; every later one must be reached by an
  // allowed step along a path not yet drawn. Drawing the last path clears the level: the stroke
  // is emptied and every later dot refused.
  AddResult TryAdd(int dot);
  // Takes the last path back, so the stroke ends one dot earlier; with no path drawn, restarts.
  void Undo();
  // Every path free again, no stroke.
  void Restart();

  const std::vector<int>& stroke() const { return linePoints_; }  // the stroke's dots in order
  std::optional<int> endDot() const;
  int numLine() const { return numLine_; }  // paths drawn so far
  int numPath() const { return numPath_; }
  bool cleared() const { return cleared_; }
  // Whether the path between the two dots is drawn (either direction).
  bool Used(int i, int j) const;
  const LevelRecord& level() const { return level_; }

 private:
  LevelRecord level_;
  std::vector<std::vector<bool>> checkBoard_;  // the paths already drawn, both directions
  std::vector<int> linePoints_;
  int numLine_ = 0;
  int numPath_ = 0;
  bool cleared_ = false;
};

}  // namespace OneLine
