#pragma once
// How the bridge plugs TapMaster in: its template and its level hand-over.
#include "MiniGame/host/mini_game_row.h"

namespace TapMaster {

extern const Communication::GamePlug kTapMasterPlug;

}  // namespace TapMaster
