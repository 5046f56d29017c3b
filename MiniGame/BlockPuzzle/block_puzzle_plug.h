#pragma once
// How the bridge plugs the block puzzle in: its template, its two data files and its level
// hand-over. The game's row in MiniGame/mini_game_table.cpp points at this.
#include "MiniGame/host/mini_game_row.h"

namespace BlockPuzzle {

extern const Communication::GamePlug kBlockPuzzlePlug;

}  // namespace BlockPuzzle
