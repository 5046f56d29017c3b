#pragma once
// Whether a level can be drawn in one stroke: a depth-first search for an Euler path over the
// board's own rules (one-way paths only their way), from every dot in turn. A position already
// found to be a dead end (the end dot and the paths drawn) is not searched again, and the search
// gives up past a node budget, so a verdict can be "undecided".
#include <cstdint>
#include <vector>

#include "MiniGame/OneLine/one_line_board.h"

namespace OneLine {

enum class StrokeVerdict { Drawable, NotDrawable, Undecided };

struct StrokeSolution {
  StrokeVerdict verdict = StrokeVerdict::Undecided;
  std::vector<int> dots;  // the stroke's dots in order, when Drawable
  int64_t nodes = 0;      // dots tried
};

StrokeSolution SolveStroke(const LevelRecord& level, int64_t nodeBudget = 2'000'000);

}  // namespace OneLine
