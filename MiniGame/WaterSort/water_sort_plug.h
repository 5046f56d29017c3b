#pragma once
// How the bridge plugs WaterSort in: its template, its level list's reader, and its level
// hand-over. Its row in MiniGame/mini_game_table.cpp points here.
#include "MiniGame/host/mini_game_row.h"

namespace WaterSort {

extern const Communication::GamePlug kWaterSortPlug;

}  // namespace WaterSort
