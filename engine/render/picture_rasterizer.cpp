/*
 * Produces the pixels of a sprite's picture, from an emoji font or an SVG file, as an ARGB surface
 * of the requested size. Rasterize gets the source from EmojiGlyph or Svg, fits it into the
 * sprite, tints it and hands the surface to the caller, who must free it. A picture that cannot be
 * made goes through Fail, which remembers the sprite's name so that later requests return null at
 * once. The font is opened on demand and closed by EndFrame after a frame without use, so EndFrame
 * belongs once at the end of each frame.
 */
#include "engine/render/picture_rasterizer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/data_files.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/sprite_library.h"
#include "engine/render/svg_text.h"

namespace engine::render {
namespace {

constexpr uintmax_t kMaxSvgBytes = 1u << 20;
constexpr int kEmojiOpenSize = 109;  // the colour font's one bitmap strike; every size scales from it

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of `s` in every case: it is either returned as it is or freed after conversion.
// The result is null for null input or a failed conversion.
SurfacePtr AsArgb(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return SurfacePtr(s);
  SurfacePtr converted(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
  SDL_FreeSurface(s);
  return converted;
}

SurfacePtr Blank(int width, int height) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

// The pitch counts bytes and can exceed four times the width, so the step is taken on a byte
// pointer before the cast.
uint32_t* Row(const SDL_Surface& s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
}

void Tint(SDL_Surface& s, Color tint) {
  const ColorBytes t = ToBytes(tint);
  if (t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255) return;
  for (int y = 0; y < s.h; ++y) {
    uint32_t* row = Row(s, y);
    for (int x = 0; x < s.w; ++x) {
      const uint32_t p = row[x];
      // Alpha is multiplied like the colours and the division rounds down: 200 tinted by 128 gives
      // 100. A factor of 255 leaves a channel exactly as it was.
      const uint32_t a = ((p >> 24) & 0xFF) * t.a / 255, r = ((p >> 16) & 0xFF) * t.r / 255;
      const uint32_t g = ((p >> 8) & 0xFF) * t.g / 255, b = (p & 0xFF) * t.b / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

}  // namespace

// Each target pixel becomes the average of the source rectangle it covers, which works for
// shrinking and enlarging alike. Both surfaces must be ARGB8888, because pixels are read and
// written as whole 32-bit values. Target pixels are overwritten, not blended, and whatever falls
// outside the target is skipped.
void ScaleInto(const SDL_Surface& source, SDL_Surface& target, int x, int y, int width, int height) {
  if (width < 1 || height < 1 || source.w < 1 || source.h < 1) return;
  const double sx = static_cast<double>(source.w) / width, sy = static_cast<double>(source.h) / height;
  for (int ty = 0; ty < height; ++ty) {
    const int oy = y + ty;
    if (oy < 0 || oy >= target.h) continue;
    const double y0 = ty * sy, y1 = (ty + 1) * sy;
    uint32_t* out = Row(target, oy);
    for (int tx = 0; tx < width; ++tx) {
      const int ox = x + tx;
      if (ox < 0 || ox >= target.w) continue;
      // Going from 3 pixels to 2 makes the step 1.5: the first target pixel covers 0 to 1.5 and
      // takes source pixel 0 with weight 1 and pixel 1 with weight 0.5.
      const double x0 = tx * sx, x1 = (tx + 1) * sx;
      double a = 0, r = 0, g = 0, b = 0, area = 0;
      for (int v = static_cast<int>(y0); v < source.h && v < y1; ++v) {
        const double wy = std::min<double>(v + 1, y1) - std::max<double>(v, y0);
        const uint32_t* in = Row(source, v);
        for (int u = static_cast<int>(x0); u < source.w && u < x1; ++u) {
          const double w = wy * (std::min<double>(u + 1, x1) - std::max<double>(u, x0));
          const uint32_t p = in[u];
          // Colours are weighted by alpha so that the hidden colour of transparent pixels does not
          // darken edges. Opaque red averaged evenly with transparent black gives alpha 128 and
          // red 255, not red 128.
          const double pa = ((p >> 24) & 0xFF) * w;
          a += pa;
          r += ((p >> 16) & 0xFF) * pa;
          g += ((p >> 8) & 0xFF) * pa;
          b += (p & 0xFF) * pa;
          area += w;
        }
      }
      // With no alpha gathered there is no colour to recover, and dividing by `a` below would be a
      // division by zero.
      if (area <= 0 || a <= 0) {
        out[ox] = 0;
        continue;
      }
      auto byte = [](double value) { return static_cast<uint32_t>(std::clamp(std::lround(value), 0l, 255l)); };
      out[ox] = (byte(a / area) << 24) | (byte(r / a) << 16) | (byte(g / a) << 8) | byte(b / a);
    }
  }
}

PictureRasterizer::PictureRasterizer(std::string emojiFontPath) : emojiFontPath_(std::move(emojiFontPath)) {}

PictureRasterizer::~PictureRasterizer() {
  // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  if (emojiFont_) TTF_CloseFont(emojiFont_);
  if (ttfStarted_) TTF_Quit();  // SDL_ttf counts its users
}

void PictureRasterizer::EndFrame() {
  // Pictures made in successive frames share one open font; the first frame without an emoji
  // request lets it go.
  if (!usedThisFrame_ && emojiFont_) {
    TTF_CloseFont(emojiFont_);
    emojiFont_ = nullptr;
  }
  usedThisFrame_ = false;
}

void PictureRasterizer::Fail(const Sprite& sprite, const std::string& why) {
  // `second` is true only for a name not yet in the set, so each name is warned about once.
  // Sprites with the same name share the failure.
  if (failed_.insert(sprite.name).second)
    LogWarning("Sprites: picture of '" + sprite.name + "' cannot be drawn: " + why + "; drawing its shape");
}

SDL_Surface* PictureRasterizer::Rasterize(const Sprite& sprite, int width, int height) {
  if (sprite.picture == PictureKind::None || width < 1 || height < 1 || failed_.count(sprite.name)) return nullptr;
  // The scale sizes the box the picture is fitted to, not the surface: a width of 100 at scale 0.8
  // gives a box 80 wide. Above 1 the picture can outgrow the surface and its edges are cut off.
  const int boxW = std::max(1, mathf::RoundToInt(static_cast<float>(width) * sprite.pictureScale));
  const int boxH = std::max(1, mathf::RoundToInt(static_cast<float>(height) * sprite.pictureScale));
  SurfacePtr picture;
  if (sprite.picture == PictureKind::Emoji) {
    picture = SurfacePtr(EmojiGlyph(sprite));
  } else {
    picture = SurfacePtr(Svg(sprite, boxW, boxH));
  }
  if (!picture) return nullptr;
  SurfacePtr out = Blank(width, height);
  if (!out) {
    Fail(sprite, std::string("no surface: ") + SDL_GetError());
    return nullptr;
  }
  // Fit, keeping proportions, centred in the sprite.
  const double fit = std::min(static_cast<double>(boxW) / picture->w, static_cast<double>(boxH) / picture->h);
  const int w = std::max(1, static_cast<int>(std::lround(picture->w * fit)));
  const int h = std::max(1, static_cast<int>(std::lround(picture->h * fit)));
  if (w == picture->w && h == picture->h) {
    SDL_Rect dst{(width - w) / 2, (height - h) / 2, w, h};
    // Without blending the blit copies alpha and colour unchanged, instead of mixing them with the
    // empty surface beneath.
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture.get(), nullptr, out.get(), &dst);
  } else {
    ScaleInto(*picture, *out, (width - w) / 2, (height - h) / 2, w, h);
  }
  Tint(*out, sprite.pictureTint);
  return out.release();
}

SDL_Surface* PictureRasterizer::EmojiGlyph(const Sprite& sprite) {
  // Once SDL_ttf or the font has failed it is not tried again, but each further sprite still gets
  // recorded under its own name.
  if (fontMissing_) {
    Fail(sprite, "the emoji font '" + emojiFontPath_ + "' is not available");
    return nullptr;
  }
  if (!emojiFont_) {
    // SDL_ttf stays started when EndFrame closes the font, so reopening skips this step and
    // TTF_Quit runs once, in the destructor.
    if (!ttfStarted_) {
      if (TTF_Init() != 0) {
        fontMissing_ = true;
        Fail(sprite, std::string("cannot start SDL_ttf: ") + TTF_GetError());
        return nullptr;
      }
      ttfStarted_ = true;
    }
    emojiFont_ = TTF_OpenFont(emojiFontPath_.c_str(), kEmojiOpenSize);
    if (!emojiFont_) {
      fontMissing_ = true;
      LogWarning("Sprites: cannot open the emoji font '" + emojiFontPath_ + "': " + TTF_GetError() +
                 " (Debian package fonts-noto-color-emoji)");
      Fail(sprite, "the emoji font is not available");
      return nullptr;
    }
    ++fontOpens_;
  }
  // Set before the glyph is looked up, so a request for a missing glyph also keeps the font open
  // through this frame.
  usedThisFrame_ = true;
  if (!TTF_GlyphIsProvided32(emojiFont_, static_cast<Uint32>(sprite.emoji))) {
    Fail(sprite, "the emoji font has no glyph for its code point");
    return nullptr;
  }
  // Comes back at the font's fixed opening size, whatever the sprite's size; Rasterize does the
  // scaling.
  SurfacePtr glyph = AsArgb(TTF_RenderGlyph32_Blended(emojiFont_, static_cast<Uint32>(sprite.emoji), SDL_Color{255, 255, 255, 255}));
  if (!glyph) Fail(sprite, std::string("the glyph cannot be rendered: ") + TTF_GetError());
  return glyph.release();
}

SDL_Surface* PictureRasterizer::Svg(const Sprite& sprite, int width, int height) {
  DataFileText file = ReadDataFile(sprite.svgPath, kMaxSvgBytes);
  if (!file.error.empty()) {
    Fail(sprite, "'" + sprite.svgPath + "' " + file.error);
    return nullptr;
  }
  std::string error;
  SurfacePtr svg = AsArgb(RasterizeSvgText(file.text, width, height, &error));
  // An empty surface counts as a failure here because Rasterize divides by the picture's width and
  // height.
  if (!svg || svg->w < 1 || svg->h < 1) {
    Fail(sprite, "'" + sprite.svgPath + "' is not a readable SVG: " + (svg ? std::string("it has no size") : error));
    return nullptr;
  }
  return svg.release();
}

}  // namespace engine::render
