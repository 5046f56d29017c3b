#pragma once
// How the bridge plugs TwoDots in: its row in MiniGame/mini_game_table.cpp points at this.
#include "MiniGame/host/mini_game_row.h"

namespace TwoDots {

extern const Communication::GamePlug kTwoDotsPlug;

}  // namespace TwoDots
