#pragma once
// Writes the driver's last drawn frame as a PNG beside the test binary, for a person to look at.
#include <string>

#include "tests/support/game_driver.h"

namespace test_support {

// False (with the reason in `error`) when the picture could not be written.
bool SaveFramePicture(GameDriver& driver, const std::string& fileName, std::string* error);

}  // namespace test_support
