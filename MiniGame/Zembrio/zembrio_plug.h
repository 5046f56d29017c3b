#pragma once
// How the bridge plugs the tile-pair game in: its row in MiniGame/mini_game_table.cpp points here.
#include "MiniGame/host/mini_game_row.h"

namespace ZembrioGame {

extern const Communication::GamePlug kZembrioPlug;

}  // namespace ZembrioGame
