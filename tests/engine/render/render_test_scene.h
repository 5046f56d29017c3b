#pragma once
// Shared by the screenshot test: SDL environment for offscreen software drawing, and pixel reads.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace render_test {

// The software renderer and the offscreen driver give the same pixels on every machine.
inline void UseOffscreenSoftwareDrawing() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
}

// Pixel at (x, y) as ARGB, of a 32-bit ARGB8888 or RGB888 surface (the screen has no alpha: it
// reads as opaque).
inline uint32_t PixelAt(const SDL_Surface& s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch;
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return s.format->Amask == 0 ? (p | 0xFF000000u) : p;
}

inline uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

}  // namespace render_test
