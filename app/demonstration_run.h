#pragma once
#include "app/options.h"

namespace app {

// Runs the demonstration scene that `options.scene` names, in a window or headless, and returns
// the exit status: 2 with the list of scenes for an unknown name. Nothing is read from or written
// to the data folder, and it is not locked: the player's record is not the scene's business.
int RunDemonstration(const Options& options);

}  // namespace app
