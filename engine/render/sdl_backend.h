#pragma once
// Paints a draw list with an SDL_Renderer: shapes and lines as flat triangles (SDL_RenderGeometry),
// text from the glyph cache, render textures from their own lists. Used by the window host and,
// on a software renderer over a surface, for screenshots.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/render/glyph_cache.h"
#include "engine/render/picture_rasterizer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_geometry.h"

namespace engine::render {

class FontLibrary;
class RenderTexture;

class SdlBackend : public Backend {
 public:
  SdlBackend(SDL_Renderer* renderer, FontLibrary& fonts);  // the renderer is not owned
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Paints, then shows the frame, unless it is the very picture shown last (then false: nothing is
  // painted and the screen keeps it).
  bool Present(const DrawList& list, Color clearColor) override;
  // The screen lost its picture or shows it elsewhere (exposed, resized): the next Present paints.
  void Invalidate() { shownValid_ = false; }
  int64_t presents() const { return presents_; }
  // The canvas area's size (the whole output unless an area is set).
  Vector2 DrawableSize() const override;
  // Where in the output the game is painted, in output pixels; the rest is painted as bars. Null:
  // the whole output.
  void SetCanvasArea(const SDL_Rect* area);
  const SDL_Rect* canvasArea() const { return hasArea_ ? &area_ : nullptr; }

  // Paints the list onto the current target without showing it (screenshots, benchmarks).
  void Paint(const DrawList& list, Color clearColor);

  SDL_Renderer* renderer() const { return renderer_; }
  // The cached picture an unturned sprite item is copied from (made now if need be), or null;
  // benchmarks copy it themselves to measure SDL's own floor.
  SDL_Texture* SpriteTexture(const DrawItem& item);
  size_t cachedSprites() const { return sprites_.size(); }
  GlyphCache& glyphs() { return glyphs_; }
  PictureRasterizer& pictures() { return pictures_; }

 private:
  void PaintFrame(const std::vector<const DrawItem*>& sorted, Color clearColor);
  void PaintItems(const std::vector<const DrawItem*>& sorted, int depth);
  void PaintText(const DrawItem& item);
  void PaintLabel(const DrawItem& item);
  void PaintTexture(const DrawItem& item, int depth);
  void SetClip(const DrawItem& item);
  void Flush();
  void Submit(Geometry& geometry);
  // Draws an unturned, unflipped, whole sprite from its cached picture; false when it cannot.
  bool PaintCachedSprite(const DrawItem& item);
  struct SpritePicture;
  // The cached picture of the item's sprite at this size and tint, made on first use; null when it
  // cannot be cached.
  SpritePicture* PictureFor(const DrawItem& item, int width, int height, ColorBytes tint);
  // Painting into a texture drops the clip; puts the item's back.
  void RestoreClip(const DrawItem& item);
  SDL_Texture* TextureFor(const std::shared_ptr<const RenderTexture>& rt, int depth);
  bool SameAsShown(const std::vector<const DrawItem*>& sorted, Color clearColor) const;
  void RememberShown(const std::vector<const DrawItem*>& sorted, Color clearColor);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  GlyphCache glyphs_;
  PictureRasterizer pictures_;
  Geometry batch_;
  std::vector<SDL_Vertex> vertices_;
  struct Target {
    std::weak_ptr<const RenderTexture> owner;
    SDL_Texture* texture = nullptr;
    int64_t paintedFrame = -2;
    int64_t lastUsed = 0;
  };
  std::unordered_map<const RenderTexture*, Target> targets_;
  // Sprite pictures by (sprite, pixel size, tint): painting shapes triangle by triangle is slow
  // in the software renderer, copying a finished picture is fast.
  struct SpriteKey {
    const Sprite* sprite;
    int width;
    int height;
    uint32_t rgb;
    bool operator==(const SpriteKey&) const = default;
  };
  struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const;
  };
  struct SpritePicture {
    SDL_Texture* texture = nullptr;
    int64_t lastUsed = 0;
    bool opaque = false;  // every pixel is solid: copied without blending
  };
  std::unordered_map<SpriteKey, SpritePicture, SpriteKeyHash> sprites_;
  int64_t spritePixels_ = 0;
  Geometry scratch_;
  int64_t frame_ = 0;
  bool clipOn_ = false;
  SDL_Rect clip_{};
  bool hasArea_ = false;
  SDL_Rect area_{};
  // What the screen shows: the last presented list in paint order, its clear colour, and the lists
  // of the render textures it showed, as they were.
  struct ShownTexture {
    std::weak_ptr<const RenderTexture> owner;
    std::vector<DrawItem> items;
    Color clearColor;
    int width = 0;
    int height = 0;
  };
  bool shownValid_ = false;
  std::vector<DrawItem> shown_;
  std::vector<ShownTexture> shownTextures_;
  Color shownClear_;
  int64_t presents_ = 0;
};

}  // namespace engine::render
