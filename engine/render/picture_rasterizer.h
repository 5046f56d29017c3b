#pragma once
// Turns a sprite's picture (a colour emoji glyph or an SVG file) into pixels at the size asked.
// The emoji font is a 10 MB file: it is opened on the first glyph a frame needs and closed at the
// end of the first frame that rasterised nothing, since every picture is kept as a texture by the
// backend and the font is needed again only for a new size. A picture that cannot be made (font
// or file missing, SVG unreadable) is reported once with the sprite's name; the caller then draws
// the sprite's shape.
#include <SDL.h>

#include <string>
#include <unordered_set>

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

struct Sprite;

inline constexpr const char* kDefaultEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

class PictureRasterizer {
 public:
  explicit PictureRasterizer(std::string emojiFontPath = kDefaultEmojiFontPath);
  ~PictureRasterizer();
  PictureRasterizer(const PictureRasterizer&) = delete;
  PictureRasterizer& operator=(const PictureRasterizer&) = delete;

  // A new ARGB8888 surface of `width` x `height` (owned by the caller) with the picture fitted in
  // the centre of its box, keeping its proportions; transparent elsewhere. Null when the sprite has
  // no picture or it cannot be made.
  SDL_Surface* Rasterize(const Sprite& sprite, int width, int height);

  // Closes the emoji font when this frame rasterised nothing.
  void EndFrame();

  bool emojiFontOpen() const { return emojiFont_ != nullptr; }
  int fontOpens() const { return fontOpens_; }

 private:
  SDL_Surface* EmojiGlyph(const Sprite& sprite);
  SDL_Surface* Svg(const Sprite& sprite, int width, int height);
  void Fail(const Sprite& sprite, const std::string& why);

  std::string emojiFontPath_;
  TTF_Font* emojiFont_ = nullptr;
  bool ttfStarted_ = false;
  bool fontMissing_ = false;
  bool usedThisFrame_ = false;
  int fontOpens_ = 0;
  std::unordered_set<std::string> failed_;  // sprite names already reported
};

// Scales `source` into a `width` x `height` box of `target` at (x, y) by averaging the source
// pixels each target pixel covers (ARGB8888 both; alpha premultiplied while averaging), which
// keeps a large glyph sharp and unbanded when it is drawn small.
void ScaleInto(const SDL_Surface& source, SDL_Surface& target, int x, int y, int width, int height);

}  // namespace engine::render
