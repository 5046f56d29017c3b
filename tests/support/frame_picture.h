#pragma once
// The frame a flow test reached, checked the way a player would see it: compared pixel for pixel
// with a reference picture kept in the tree (the software renderer paints the same pixels for the
// same seed), or read by region.
//
// References live beside their tests, under tests/**/golden/. After a change that is meant to
// alter a picture, regenerate its references on purpose and look at them before committing:
//   tools/update_golden [gtest filter]     (HT_UPDATE_GOLDEN=1 for the test binary)
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "tests/support/game_driver.h"

namespace test_support {

// Compares the driver's last drawn frame with the reference PNG at `reference` (a path under the
// source tree, e.g. "tests/MiniGame/TapMaster/golden/win.png"). A mismatch says how many pixels
// differ and where, and writes this run's picture beside the test binary as <name>_actual.png.
// With HT_UPDATE_GOLDEN=1 the reference is written instead.
::testing::AssertionResult FrameMatchesReference(GameDriver& driver, const std::string& reference);
// The same for an engine running a scene of its own.
::testing::AssertionResult FrameMatchesReference(engine::Engine& engine, const std::string& reference);

// The mean colour of the last drawn frame over a rectangle of screen pixels (y down), clipped to
// the screen. Opaque: the screen has no alpha.
engine::Color RegionColour(GameDriver& driver, engine::Rect screen);
// The same over the middle of a widget's screen rectangle (its central half each way), where its
// own fill shows rather than its edge.
engine::Color WidgetColour(GameDriver& driver, std::string_view path);
// Whether two colours are the same to within `tolerance` in each of red, green and blue.
bool NearColour(engine::Color a, engine::Color b, float tolerance = 0.02f);

// Writes the driver's last drawn frame as a PNG beside the test binary, for a person to look at.
// False (with the reason in `error`) when the picture could not be written.
bool SaveFramePicture(GameDriver& driver, const std::string& fileName, std::string* error);

}  // namespace test_support
