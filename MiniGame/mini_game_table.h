#pragma once
// The nine mini-games, one row each, in MiniGameType order (the order of the launch buttons).
// Adding a game is its own folder plus its plug in its row here.
#include <span>

#include "MiniGame/host/mini_game_row.h"

namespace Communication {

std::span<const MiniGameRow> MiniGameTable();
// The row of a game; null for OTHER and values outside the enum.
const MiniGameRow* FindMiniGame(MiniGameType type);
// The index of a game's row (for per-game storage); -1 for a type without a row.
int MiniGameIndex(MiniGameType type);

}  // namespace Communication
