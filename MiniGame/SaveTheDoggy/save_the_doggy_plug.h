#pragma once
// How the bridge plugs SaveTheDoggy in: its row in MiniGame/mini_game_table.cpp points here.
#include "MiniGame/host/mini_game_row.h"

namespace SaveTheDoggy {

extern const Communication::GamePlug kSaveTheDoggyPlug;

// The level files' builder for the asset loader ("DoggyLevel" entries of the catalogue).
void RegisterLevelReader(engine::AssetLoader& loader);

}  // namespace SaveTheDoggy
