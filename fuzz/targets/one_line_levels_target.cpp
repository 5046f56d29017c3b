// OneLine's level readers on any text: a bad file is refused with a runtime_error naming it; a
// layout that is accepted has its dots named in order, on the board and apart; a record that is
// accepted is a square, joined figure the stroke can be drawn over without leaving the board, and
// any stroke the search finds on it clears it.
#include <cmath>
#include <stdexcept>

#include "MiniGame/OneLine/level_data.h"
#include "MiniGame/OneLine/one_line_board.h"
#include "MiniGame/OneLine/one_line_solver.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

namespace {

void PlayOver(const OneLine::LevelRecord& level, const uint8_t* data, size_t size) {
  OneLine::OneLineBoard board(level);
  Check(board.ready(), "an accepted record has no path");
  for (size_t i = 0; i < size && i < 256; ++i) {
    const int move = data[i] % (level.numRow + 3);
    if (move == level.numRow + 2) board.Undo();
    else if (move == level.numRow + 1) board.Restart();
    else board.TryAdd(move - 1);  // -1 .. numRow - 1
    Check(board.numLine() <= board.numPath(), "more paths drawn than the level has");
    Check(board.stroke().empty() || static_cast<int>(board.stroke().size()) == board.numLine() + 1,
          "the stroke's dots and drawn paths disagree");
  }
  const OneLine::StrokeSolution solution = OneLine::SolveStroke(level, 20000);
  if (solution.verdict != OneLine::StrokeVerdict::Drawable) return;
  OneLine::OneLineBoard fresh(level);
  OneLine::AddResult last = OneLine::AddResult::Refused;
  for (int dot : solution.dots) last = fresh.TryAdd(dot);
  Check(last == OneLine::AddResult::Cleared, "a stroke the search found does not clear the level");
}

}  // namespace

int FuzzOneLineLevels(const uint8_t* data, size_t size) {
  const std::string text(Text(data, size));
  OneLine::DotLayout layout;
  try {
    layout = OneLine::ReadDotLayout(text, "fuzz.json");
    for (size_t i = 0; i < layout.dots.size(); ++i) {
      const OneLine::Dot& dot = layout.dots[i];
      Check(OneLine::DotIndex(dot.name) == static_cast<int>(i), "a dot named out of order was kept");
      Check(std::isfinite(dot.x) && std::isfinite(dot.y) && std::fabs(dot.x) <= OneLine::kBoardHalfWidth &&
                std::fabs(dot.y) <= OneLine::kBoardHalfHeight,
            "a dot off the board was kept");
    }
  } catch (const std::runtime_error&) {
    layout = OneLine::ReadDotLayout(R"({"dots": [{"name": "Dot_0", "x": 0, "y": 0}, {"name": "Dot_1", "x": 1, "y": 0}]})",
                                    "d.json");
  }
  try {
    const OneLine::LevelRecord level = OneLine::ReadLevelRecord(text, "fuzz.json");
    Check(level.numRow == level.numCol && level.numRow >= 2 && level.numRow <= OneLine::kMaxDots &&
              static_cast<int>(level.board.size()) == level.numRow,
          "a record of a bad shape was kept");
    const bool fits = !OneLine::CheckLevel(layout, level);
    Check(fits == (static_cast<int>(layout.dots.size()) == level.numRow), "the pair check disagrees with the sizes");
    PlayOver(level, data, size);
  } catch (const std::runtime_error&) {
  }
  return 0;
}

}  // namespace fuzz
