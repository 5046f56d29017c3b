#pragma once
// An offscreen target a camera can draw into, shown on screen by a UI raw image. Each frame the
// renderer fills its draw list from the camera's view; the window backend paints that list into
// a texture of this size when an item shows it. Headless, it stays a blank texture of its size.
#include <cstdint>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"

namespace engine::render {

class RenderTexture {
 public:
  explicit RenderTexture(int width = 256, int height = 256);

  int width() const { return width_; }
  int height() const { return height_; }

  // What the camera drew this frame, in the texture's pixels, and its clear colour.
  const DrawList& list() const { return list_; }
  DrawList& mutableList() { return list_; }
  Color clearColor = Color::Clear();
  int64_t frameDrawn = -1;  // the frame whose view the list holds

 private:
  int width_;
  int height_;
  DrawList list_;
};

}  // namespace engine::render
