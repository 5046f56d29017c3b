#pragma once
// How the bridge plugs the example game in: its template and its level hand-over. A game's row in
// MiniGame/mini_game_table.cpp points at this; the example game has no row of its own (it is not
// in the Games window), its tests give it one.
#include "MiniGame/host/mini_game_row.h"

namespace Example {

extern const Communication::GamePlug kExamplePlug;

}  // namespace Example
