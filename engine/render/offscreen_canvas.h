#pragma once
// A software-rendered picture in memory: SDL's software renderer over a surface. It needs no
// window or display, and paints the same pixels on every machine, so screenshots and the golden
// test use it.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/sdl_backend.h"

namespace engine::render {

class FontLibrary;

class OffscreenCanvas {
 public:
  // Null (with *error set) when SDL cannot make the surface or the renderer.
  static std::unique_ptr<OffscreenCanvas> Create(int width, int height, FontLibrary& fonts, std::string* error);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  SdlBackend& backend() { return *backend_; }
  void Paint(const DrawList& list, Color clearColor) { backend_->Paint(list, clearColor); }
  // RGB888 pixels (32 bits, no alpha: a screen is opaque, and SDL blends onto it fastest),
  // `pitch` bytes a row.
  const SDL_Surface& surface() const { return *surface_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  bool SavePng(const std::string& path, std::string* error) const;

 private:
  OffscreenCanvas() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlBackend> backend_;
};

// Paints a finished frame offscreen at `size` and writes it as PNG; false with *error on failure.
bool SaveFramePng(const DrawList& list, Color clearColor, Vector2 size, FontLibrary& fonts, const std::string& path,
                  std::string* error);

}  // namespace engine::render
