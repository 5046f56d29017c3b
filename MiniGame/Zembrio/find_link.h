#pragma once
// The path rule: two tiles link when a path through blank cells (the ring included) joins them
// with at most two turns. The shapes are tried in the game's order, straight, L, U, then Z both
// ways round, and the first that works gives the line that is drawn.
#include <optional>
#include <utility>
#include <vector>

#include "MiniGame/Zembrio/pair_board.h"

namespace ZembrioGame {

// The line from one end to the other through its turning cells (two to four cells; a straight
// line is its two ends). Consecutive repeats and cells in the middle of a straight run are left
// out, so every entry after the first turns the line or ends it.
using LinkPath = std::vector<Cell>;

// The path rule alone, whatever the two cells hold.
std::optional<LinkPath> FindPath(const PairBoard& board, Cell first, Cell second);

// Two distinct tiles with the same picture that the path rule joins. Blank cells never link:
// two of them would otherwise "match" on their empty picture.
std::optional<LinkPath> FindLink(const PairBoard& board, Cell first, Cell second);

// The pairs of tiles that link on the board, each once.
std::vector<std::pair<Cell, Cell>> LinkablePairs(const PairBoard& board);

// Some pair of tiles on the board links.
bool AnyLink(const PairBoard& board);

}  // namespace ZembrioGame
