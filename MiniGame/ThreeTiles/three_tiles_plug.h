#pragma once
// How the bridge plugs ThreeTiles in: its row in MiniGame/mini_game_table.cpp points at this.
#include "MiniGame/host/mini_game_row.h"

namespace ThreeTiles {

extern const Communication::GamePlug kThreeTilesPlug;

}  // namespace ThreeTiles
