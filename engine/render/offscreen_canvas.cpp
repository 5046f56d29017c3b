/*
 * Paints draw lists into a surface in memory and writes the result as a PNG. Create stacks a
 * surface, a software renderer over it and a backend on that renderer, each using the one before,
 * and the destructor takes them down in reverse. SaveFramePng runs the whole path for a single
 * frame.
 */
#include "engine/render/offscreen_canvas.h"

#include <SDL_image.h>

#include "engine/math/mathf.h"

namespace engine::render {
namespace {
constexpr int kMaxSide = 8192;
}

std::unique_ptr<OffscreenCanvas> OffscreenCanvas::Create(int width, int height, FontLibrary& fonts, std::string* error) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    if (error) *error = "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
    return nullptr;
  }
  // From here on an early return destroys the half-built canvas, which is why the destructor tests
  // each pointer.
  std::unique_ptr<OffscreenCanvas> canvas(new OffscreenCanvas);
  canvas->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!canvas->surface_) {
    if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
    return nullptr;
  }
  canvas->renderer_ = SDL_CreateSoftwareRenderer(canvas->surface_);
  if (!canvas->renderer_) {
    if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return nullptr;
  }
  canvas->backend_ = std::make_unique<SdlBackend>(canvas->renderer_, fonts);
  return canvas;
}

OffscreenCanvas::~OffscreenCanvas() {
  backend_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::SavePng(const std::string& path, std::string* error) const {
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    if (error) *error = "cannot write '" + path + "': " + IMG_GetError();
    return false;
  }
  return true;
}

bool SaveFramePng(const DrawList& list, Color clearColor, Vector2 size, FontLibrary& fonts, const std::string& path,
                  std::string* error) {
  // The size is rounded before Create checks its range, so a side of 0.4 becomes 0 and is refused
  // with an error.
  auto canvas = OffscreenCanvas::Create(mathf::RoundToInt(size.x), mathf::RoundToInt(size.y), fonts, error);
  if (!canvas) return false;
  canvas->Paint(list, clearColor);
  return canvas->SavePng(path, error);
}

}  // namespace engine::render
