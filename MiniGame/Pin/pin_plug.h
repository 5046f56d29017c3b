#pragma once
// How the bridge plugs Pin in: its row in MiniGame/mini_game_table.cpp points here.
#include "MiniGame/host/mini_game_row.h"

namespace Pin {

extern const Communication::GamePlug kPinPlug;

// The level files' and the level list's builders for the asset loader ("PinLevel" entries).
void RegisterLevelReaders(engine::AssetLoader& loader);

}  // namespace Pin
