#pragma once
// Text measurement and glyph rendering through SDL_ttf with DejaVu Sans. Works without a window,
// so headless layout measures text exactly as the window does. When the font file cannot be
// opened, one error is logged and text is measured with a fixed per-character estimate, so the
// game keeps running (and draws no glyphs).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/math/vector2.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class FontLibrary : public EngineSystem {
 public:
  explicit FontLibrary(Engine& engine);
  FontLibrary(Engine& engine, std::string regularPath, std::string boldPath);
  ~FontLibrary() override;
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Width and height in pixels of one line of UTF-8 text at a pixel size.
  Vector2 Measure(std::string_view utf8, float sizePx, bool bold = false);
  float LineHeight(float sizePx);
  bool Available() const;  // false when the font file could not be opened (logged once)

  // The opened font at a whole pixel size (sizes are rounded and kept within 1..512), or null
  // when the font is not available. Owned by the library.
  TTF_Font* Font(float sizePx, bool bold);
  static int PixelSize(float sizePx);

  struct Impl;

 private:
  Impl* impl_;
};

}  // namespace engine::render
