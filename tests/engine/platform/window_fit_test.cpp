// The window's size and place on a display, and the canvas's place in the window.
#include "engine/platform/window_fit.h"

#include <gtest/gtest.h>

namespace {

using engine::PixelRect;

TEST(WindowFit, TheCanvasSizeWhereItFitsElseTheLargestPortraitWindowThatDoes) {
  struct Case {
    PixelRect usable;
    PixelRect expected;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, {690, 48 + 36, 540, 960}},  // room to spare: the canvas's own size, centred
      {{0, 0, 1366, 768}, {480, 48, 405, 720}},        // a small laptop: as tall as the room below the title bar
      {{0, 27, 1366, 741}, {488, 27 + 48, 389, 693}},  // a panel on top: its space is not used
      {{100, 0, 300, 2000}, {100, 48 + 709, 300, 533}},  // a narrow display: the width decides
      {{0, 0, 540, 1008}, {0, 48, 540, 960}},          // exactly enough
  };
  for (const Case& c : cases) {
    const PixelRect got = engine::FitWindowToDisplay(c.usable, 540, 960);
    EXPECT_EQ(got, c.expected) << c.usable.w << "x" << c.usable.h << " gave " << got.x << "," << got.y << " "
                               << got.w << "x" << got.h;
    EXPECT_LE(got.y + got.h, c.usable.y + c.usable.h);
  }
}

TEST(WindowFit, KnownBordersAreTakenOffTheRoomSoTheFramedWindowLiesOnTheScreen) {
  struct Case {
    PixelRect usable;
    engine::WindowBorders borders;
    PixelRect expected;
  };
  const Case cases[] = {
      // A 1366 x 768 laptop with a panel of 28 and a title bar of 68: the guessed 48 was too little.
      {{0, 28, 1366, 740}, {68, 1, 1, 1}, {494, 28 + 68, 377, 671}},
      {{0, 0, 1920, 1080}, {30, 2, 2, 2}, {690, 30 + 44, 540, 960}},  // room to spare: the canvas's own size
  };
  for (const Case& c : cases) {
    const PixelRect got = engine::FitWindowToDisplay(c.usable, 540, 960, c.borders);
    EXPECT_EQ(got, c.expected) << got.x << "," << got.y << " " << got.w << "x" << got.h;
    EXPECT_GE(got.y - c.borders.top, c.usable.y) << "the title bar on the screen";
    EXPECT_LE(got.y + got.h + c.borders.bottom, c.usable.y + c.usable.h) << "the bottom edge on the screen";
    EXPECT_GE(got.x - c.borders.left, c.usable.x);
    EXPECT_LE(got.x + got.w + c.borders.right, c.usable.x + c.usable.w);
  }
}

TEST(WindowFit, TheCanvasKeepsItsShapeInAnyWindowWithBarsOnTheSpareSides) {
  struct Case {
    int w, h;
    PixelRect expected;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1280, 1000, {359, 0, 562, 1000}},  // widened: bars left and right
      {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
      {270, 480, {0, 0, 270, 480}},       // smaller: scaled down
      {0, 0, {0, 0, 0, 0}},               // minimised to nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::LetterboxCanvas(c.w, c.h, 540, 960), c.expected) << c.w << "x" << c.h;
}

}  // namespace
