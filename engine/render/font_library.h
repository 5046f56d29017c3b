#pragma once
// Text measurement and glyph rendering through SDL_ttf with DejaVu Sans. Works without a window,
// so headless layout measures text exactly as the window does.
#include <string_view>

#include "engine/math/vector2.h"

namespace engine {
class Engine;
}

namespace engine::render {

class FontLibrary {
 public:
  explicit FontLibrary(Engine& engine);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Width and height in pixels of one line of UTF-8 text at a pixel size.
  Vector2 Measure(std::string_view utf8, float sizePx, bool bold = false);
  float LineHeight(float sizePx);
  bool Available() const;  // false when the font file could not be opened (logged once)

  struct Impl;

 private:
  Impl* impl_;
};

}  // namespace engine::render
