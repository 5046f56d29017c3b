/*
 * Integer arithmetic that fits the canvas's shape into a display or a drawing output, keeping its
 * proportions and centring it. Sizes are rounded down, but never below 1 for a valid canvas.
 */
#include "engine/platform/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
// a * b / c without overflow, rounded down; c > 0.
int Scale(int a, int b, int c) { return static_cast<int>(static_cast<int64_t>(a) * b / c); }
}  // namespace

PixelRect FitWindowToDisplay(const PixelRect& usable, int canvasWidth, int canvasHeight, int decorationMargin) {
  return FitWindowToDisplay(usable, canvasWidth, canvasHeight, WindowBorders{std::max(0, decorationMargin), 0, 0, 0});
}

PixelRect FitWindowToDisplay(const PixelRect& usable, int canvasWidth, int canvasHeight, const WindowBorders& borders) {
  if (canvasWidth <= 0 || canvasHeight <= 0) return {usable.x, usable.y, 0, 0};
  const int top = std::max(0, borders.top), left = std::max(0, borders.left);
  const int frameW = left + std::max(0, borders.right), frameH = top + std::max(0, borders.bottom);
  const int roomW = std::max(1, usable.w - frameW);
  const int roomH = std::max(1, usable.h - frameH);
  int w = canvasWidth;
  int h = canvasHeight;
  // Shrinks, never enlarges. Room of 1366 x 768 for a 540 x 960 canvas gives h = 768 and w = 432.
  // The width check that follows can only lower h further, so the height still fits.
  if (h > roomH) {
    h = roomH;
    w = Scale(h, canvasWidth, canvasHeight);
  }
  if (w > roomW) {
    w = roomW;
    h = Scale(w, canvasHeight, canvasWidth);
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  const int x = usable.x + left + std::max(0, (roomW - w) / 2);
  const int y = usable.y + top + std::max(0, (roomH - h) / 2);
  return {x, y, w, h};
}

// Unlike the window fit, this also scales up. An output of 1920 x 1080 first gives h = 3413, too
// tall, so h = 1080, w = 607 and x = 656.
PixelRect LetterboxCanvas(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight) {
  if (outputWidth <= 0 || outputHeight <= 0 || canvasWidth <= 0 || canvasHeight <= 0) return {0, 0, 0, 0};
  int w = outputWidth;
  int h = Scale(w, canvasHeight, canvasWidth);
  if (h > outputHeight) {
    h = outputHeight;
    w = Scale(h, canvasWidth, canvasHeight);
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace engine
