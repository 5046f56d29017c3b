#pragma once
// Where the game's window goes and how its portrait canvas sits in it. Pure arithmetic, so that
// every screen shape can be checked without a display.
namespace engine {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

// Room kept above the window for the title bar that the desktop adds around it, until the window
// manager says how large its borders really are.
constexpr int kWindowDecorationMargin = 48;

// The frame a window manager draws around the window's client area, in pixels.
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The largest window of the canvas's shape that fits the display's usable area (the canvas's own
// size when it fits, never larger), placed in the middle of that area below the title bar's room.
PixelRect FitWindowToDisplay(const PixelRect& usable, int canvasWidth, int canvasHeight,
                             int decorationMargin = kWindowDecorationMargin);
// The same with the borders known: the client area and its borders together lie in the usable area.
PixelRect FitWindowToDisplay(const PixelRect& usable, int canvasWidth, int canvasHeight, const WindowBorders& borders);

// The part of a drawable of outputWidth x outputHeight pixels that shows the canvas: its shape
// kept, as large as it fits, centred, with bars on the two other sides.
PixelRect LetterboxCanvas(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight);

}  // namespace engine
