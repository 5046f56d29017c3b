#include "engine/platform/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
// a * b / c without overflow, rounded down; c > 0.
int Scale(int a, int b, int c) { return static_cast<int>(static_cast<int64_t>(a) * b / c); }
}  // namespace

PixelRect FitWindowToDisplay(const PixelRect& usable, int canvasWidth, int canvasHeight, int decorationMargin) {
  if (canvasWidth <= 0 || canvasHeight <= 0) return {usable.x, usable.y, 0, 0};
  const int roomW = std::max(1, usable.w);
  const int roomH = std::max(1, usable.h - std::max(0, decorationMargin));
  int w = canvasWidth;
  int h = canvasHeight;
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
  const int margin = std::max(0, decorationMargin);
  const int x = usable.x + std::max(0, (usable.w - w) / 2);
  const int y = usable.y + margin + std::max(0, (usable.h - margin - h) / 2);
  return {x, y, w, h};
}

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
