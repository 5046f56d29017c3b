#pragma once
// How the bridge plugs OneLine in: its template, its level readers and the arrow, and the level
// hand-over. Its row in MiniGame/mini_game_table.cpp points at this.
#include "MiniGame/host/mini_game_row.h"

namespace OneLine {

extern const Communication::GamePlug kOneLinePlug;

}  // namespace OneLine
