#pragma once
// Boots the real home scene in a test driver, on a fixed day, and waits until the player record
// has loaded: the common start of every test that plays the game as a player would.
#include "tests/support/game_driver.h"

namespace test_support {

inline constexpr int kBootFrameLimit = 120;

// False when the record did not load within kBootFrameLimit frames.
bool BootGame(GameDriver& driver);

}  // namespace test_support
