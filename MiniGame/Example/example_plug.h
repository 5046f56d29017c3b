#pragma once
// How the bridge plugs the example game in. A game's row in MiniGame/mini_game_table.cpp points
// at this; the example game has no row of its own (it is not in the Games window), its tests
// give it one.
#include "MiniGame/host/mini_game_row.h"

namespace Example {  // FIXME: your game's namespace

extern const Communication::GamePlug kExamplePlug;  // FIXME: your game's plug

}  // namespace Example  // FIXME
