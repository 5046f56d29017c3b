/*
 * Paints a finished draw list through an SDL renderer and skips a frame equal to the one on
 * screen. Present compares the sorted items with saved copies; if they differ, PaintFrame clears,
 * PaintItems walks the items in order, and cached textures long unused are dropped. Shapes gather
 * as triangles in one batch, while text, render textures and most upright sprites are copied from
 * cached textures. Code that draws directly, or that changes the clip or the render target, must
 * call Flush first, or the batched triangles would land in the wrong order or place.
 */
#include "engine/render/sdl_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/font_library.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"

namespace engine::render {
namespace {

constexpr int kMaxTextureDepth = 1;        // a render texture may not show another one
// Counted in painted frames, since frame_ advances in PaintFrame. Frames that Present skips do not
// age the caches.
constexpr int64_t kTargetUnusedFrames = 120;
// The budget counts pixels, so sixteen pictures of 1024 x 1024 use it up.
constexpr int64_t kSpritePixelBudget = 16 << 20;  // 64 MiB of cached sprite pictures
constexpr int kMaxCachedSide = 1024;

// Rounds outward so that a partly covered pixel stays inside the clip: x 10.3 with width 5.2 ends
// at 15.5 and gives pixels 10 to 16, a width of 6.
SDL_Rect ClipToPixels(const Rect& r) {
  const int x0 = mathf::FloorToInt(r.x), y0 = mathf::FloorToInt(r.y);
  const int x1 = mathf::CeilToInt(r.XMax()), y1 = mathf::CeilToInt(r.YMax());
  // A rect with an infinite or huge side must not overflow the width.
  return {x0, y0, mathf::ClampCast<int>(int64_t{x1} - x0), mathf::ClampCast<int>(int64_t{y1} - y0)};
}

void SetDrawColor(SDL_Renderer* r, Color c) {
  const ColorBytes b = ToBytes(c);
  SDL_SetRenderDrawColor(r, b.r, b.g, b.b, b.a);
}

// Copies a rasterised picture (freed here) over the whole target. Over a frame it blends; alone it
// is written as it is, so its soft edges keep their own alpha instead of darkening twice.
void CopyPicture(SDL_Renderer* renderer, SDL_Surface* picture, Color tint, bool blend) {
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, picture);
  // Freed before the texture is checked, so the failure path releases the surface too.
  SDL_FreeSurface(picture);
  if (!tex) {
    LogError(std::string("Sprites: cannot make a texture of a picture: ") + SDL_GetError());
    return;
  }
  const ColorBytes c = ToBytes(tint);
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, tex, nullptr, nullptr);
  SDL_DestroyTexture(tex);
}

}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), glyphs_(renderer, fonts) {}

// SDL destroys a renderer's textures together with the renderer, so this object has to go before
// the renderer does.
SdlBackend::~SdlBackend() {
  for (auto& [key, t] : targets_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [key, p] : sprites_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

size_t SdlBackend::SpriteKeyHash::operator()(const SpriteKey& k) const {
  return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.width) * 73856093u) ^
         (static_cast<size_t>(k.height) * 19349663u) ^ (static_cast<size_t>(k.rgb) * 83492791u);
}

Vector2 SdlBackend::DrawableSize() const {
  // With a canvas area set, drawing goes through a viewport of that size, so the area and not the
  // window is what layouts must fill.
  if (hasArea_) return {static_cast<float>(area_.w), static_cast<float>(area_.h)};
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {540.0f, 960.0f};
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlBackend::Present(const DrawList& list, Color clearColor) {
  // The sorted pointers refer to items inside the list, so the list must stay unchanged until
  // RememberShown has copied them.
  const std::vector<const DrawItem*> sorted = list.Sorted();
  if (shownValid_ && SameAsShown(sorted, clearColor)) return false;
  PaintFrame(sorted, clearColor);
  SDL_RenderPresent(renderer_);
  ++presents_;
  RememberShown(sorted, clearColor);
  return true;
}

namespace {

bool SameItems(const std::vector<const DrawItem*>& now, const std::vector<DrawItem>& shown) {
  if (now.size() != shown.size()) return false;
  for (size_t i = 0; i < now.size(); ++i)
    if (!SamePicture(*now[i], shown[i])) return false;
  return true;
}

}  // namespace

bool SdlBackend::SameAsShown(const std::vector<const DrawItem*>& sorted, Color clearColor) const {
  // The clear colour and the item count are compared before any item is, so most real changes of
  // scene are found cheaply.
  if (clearColor != shownClear_ || !SameItems(sorted, shown_)) return false;
  // A render texture shown again must hold what it held.
  for (const ShownTexture& t : shownTextures_) {
    const std::shared_ptr<const RenderTexture> rt = t.owner.lock();
    // An expired owner counts as a change and leads to a repaint.
    if (!rt || rt->clearColor != t.clearColor || rt->width() != t.width || rt->height() != t.height) return false;
    if (!SameItems(rt->list().Sorted(), t.items)) return false;
  }
  return true;
}

void SdlBackend::RememberShown(const std::vector<const DrawItem*>& sorted, Color clearColor) {
  shown_.clear();
  shownTextures_.clear();
  for (const DrawItem* item : sorted) {
    // Items are copied because the renderer clears and refills its list before the next Present,
    // which would leave pointers dangling.
    shown_.push_back(*item);
    if (!item->texture) continue;
    const RenderTexture& rt = *item->texture;
    // A texture shown by several items is recorded once, so its contents are copied and later
    // compared a single time.
    const bool known = std::any_of(shownTextures_.begin(), shownTextures_.end(),
                                   [&](const ShownTexture& t) { return t.owner.lock() == item->texture; });
    if (known) continue;
    ShownTexture t{item->texture, {}, rt.clearColor, rt.width(), rt.height()};
    for (const DrawItem* inner : rt.list().Sorted()) t.items.push_back(*inner);
    shownTextures_.push_back(std::move(t));
  }
  shownClear_ = clearColor;
  shownValid_ = true;
}

void SdlBackend::SetCanvasArea(const SDL_Rect* area) {
  const bool had = hasArea_;
  const SDL_Rect old = area_;
  hasArea_ = area != nullptr;
  area_ = area ? *area : SDL_Rect{};
  // Passing the same area again, or null twice, does not call Invalidate, so the area can be set
  // repeatedly without forcing repaints.
  if (had != hasArea_ || old.x != area_.x || old.y != area_.y || old.w != area_.w || old.h != area_.h) Invalidate();
}

void SdlBackend::Paint(const DrawList& list, Color clearColor) { PaintFrame(list.Sorted(), clearColor); }

void SdlBackend::PaintFrame(const std::vector<const DrawItem*>& sorted, Color clearColor) {
  // The viewport set for a canvas area stays in force after the frame, so it is reset here;
  // without this, a frame with no area would still be confined to the old one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (hasArea_) {
    // Clearing ignores the viewport: the bars first, then the canvas's own background.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &area_);
    SetDrawColor(renderer_, clearColor);
    const SDL_Rect whole{0, 0, area_.w, area_.h};
    // Unblended, so a translucent clear colour replaces the black under it instead of mixing with
    // it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &whole);
  } else {
    SetDrawColor(renderer_, clearColor);
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  PaintItems(sorted, 0);
  glyphs_.EndFrame();
  pictures_.EndFrame();
  ++frame_;
  // Up to half the budget, unused pictures are kept however old they are. Above it, those not
  // drawn for more than 120 painted frames are dropped, which makes room before PictureFor has to
  // refuse new ones.
  if (spritePixels_ > kSpritePixelBudget / 2) {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
      if (frame_ - it->second.lastUsed > kTargetUnusedFrames) {
        // Gives back the same width times height that PictureFor added, so the running total
        // matches the cache.
        spritePixels_ -= static_cast<int64_t>(it->first.width) * it->first.height;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = sprites_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto it = targets_.begin(); it != targets_.end();) {
    // An expired owner drops the target at once, whatever its age, since nothing can show that
    // render texture again.
    if (frame_ - it->second.lastUsed > kTargetUnusedFrames || it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlBackend::SetClip(const DrawItem& item) {
  const bool on = item.clipped;
  const SDL_Rect r = on ? ClipToPixels(item.clip) : SDL_Rect{};
  // An unchanged clip returns before the Flush, which lets neighbouring items under the same clip
  // share one batch.
  if (on == clipOn_ && (!on || (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h))) return;
  // The batched triangles belong to the old clip and must be drawn before it is replaced.
  Flush();
  clipOn_ = on;
  clip_ = r;
  SDL_RenderSetClipRect(renderer_, on ? &clip_ : nullptr);
}

void SdlBackend::Flush() {
  if (batch_.Empty()) return;
  Submit(batch_);
  batch_.Clear();
}

void SdlBackend::Submit(Geometry& geometry) {
  // SDL's software renderer takes two consecutive triangles that share two indices for a
  // rectangle when their corners line up on one axis, and fills the wrong area (a diamond's fan
  // loses a quarter). Giving the second of such a pair its own copy of a vertex keeps every
  // triangle a triangle.
  std::vector<int>& idx = geometry.indices;
  // Compares each triangle with the one before it, as already rewritten. In the fan (0,1,2),
  // (0,2,3) the pair shares 0 and 2, so with four vertices the second triangle becomes (4,2,3),
  // where vertex 4 is a copy of 0, and only index 2 is still shared.
  for (size_t t = 3; t + 2 < idx.size(); t += 3) {
    int shared = 0;
    for (size_t j = 0; j < 3; ++j)
      for (size_t k = 0; k < 3; ++k) shared += idx[t + j] == idx[t - 3 + k];
    if (shared < 2) continue;
    for (size_t j = 0; j < 3; ++j) {
      const int v = idx[t + j];
      if (v == idx[t - 3] || v == idx[t - 2] || v == idx[t - 1]) {
        idx[t + j] = geometry.AddVertex(geometry.positions[static_cast<size_t>(v)], geometry.colors[static_cast<size_t>(v)]);
        break;
      }
    }
  }
  // Sized after the loop above, because that loop may have appended vertices.
  vertices_.resize(geometry.positions.size());
  for (size_t i = 0; i < vertices_.size(); ++i) {
    const ColorBytes& c = geometry.colors[i];
    vertices_[i] = SDL_Vertex{{geometry.positions[i].x, geometry.positions[i].y}, {c.r, c.g, c.b, c.a}, {0.0f, 0.0f}};
  }
  // Solid triangles look the same blended or not; unblended, SDL's software renderer fills them in
  // place instead of through a temporary surface made for every triangle.
  const bool solid = std::all_of(geometry.colors.begin(), geometry.colors.end(), [](const ColorBytes& c) { return c.a == 255; });
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  // The mode is read and put back because callers differ: a frame's batch is submitted with
  // blending on, a cached sprite's shape with it off.
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  if (solid) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), geometry.indices.data(),
                     static_cast<int>(geometry.indices.size()));
  if (solid) SDL_SetRenderDrawBlendMode(renderer_, mode);
}

// True means the caller has nothing left to draw, which includes a fully transparent item. False
// sends the caller to the triangle path: for a partly filled sprite, a turned shape, a size
// outside 1 to 1024 pixels, or a picture the cache could not supply.
bool SdlBackend::PaintCachedSprite(const DrawItem& item) {
  const bool whole = item.fill == FillMethod::None || item.fillAmount >= 1.0f;
  // Shapes turn and mirror exactly as triangles; a picture has no triangles, so its cached copy turns.
  const bool turned = item.rotationDeg != 0.0f || item.flipX || item.flipY;
  const bool isPicture = item.sprite && item.sprite->picture != PictureKind::None;
  if (!whole || (turned && !isPicture)) return false;
  const int w = mathf::RoundToInt(item.rect.width), h = mathf::RoundToInt(item.rect.height);
  if (w < 1 || h < 1 || w > kMaxCachedSide || h > kMaxCachedSide) return false;
  const ColorBytes tint = ToBytes(item.color);
  if (tint.a == 0) return true;
  const SDL_FRect dst{static_cast<float>(mathf::RoundToInt(item.rect.x)), static_cast<float>(mathf::RoundToInt(item.rect.y)),
                      static_cast<float>(w), static_cast<float>(h)};
  if (!item.sprite) {  // a plain rectangle fills directly
    Flush();
    SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
    SDL_RenderFillRectF(renderer_, &dst);
    return true;
  }
  SpritePicture* picture = PictureFor(item, w, h, tint);
  if (!picture) return false;
  Flush();
  // A solid picture at full alpha can overwrite what lies under it. At alpha 128 the same picture
  // must blend.
  SDL_SetTextureBlendMode(picture->texture, picture->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // The fade is applied during the copy and is not part of the cache key, so a sprite fading out
  // reuses one picture instead of caching one per alpha step.
  SDL_SetTextureAlphaMod(picture->texture, tint.a);
  if (turned) {
    // SDL wants the rotation centre relative to the destination's corner: a pivot at x 150 with
    // the destination at x 100 gives 50.
    const SDL_FPoint centre{item.pivot.x - dst.x, item.pivot.y - dst.y};
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, picture->texture, nullptr, &dst, item.rotationDeg, &centre, static_cast<SDL_RendererFlip>(flip));
  } else {
    SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
  }
  return true;
}

// The cache keeps ownership of the texture, and a later PaintFrame may destroy it, so callers
// should fetch it again rather than store it. The item's alpha is not in the pixels; the caller
// has to apply it.
SDL_Texture* SdlBackend::SpriteTexture(const DrawItem& item) {
  const int w = mathf::RoundToInt(item.rect.width), h = mathf::RoundToInt(item.rect.height);
  if (!item.sprite || w < 1 || h < 1 || w > kMaxCachedSide || h > kMaxCachedSide) return nullptr;
  SpritePicture* picture = PictureFor(item, w, h, ToBytes(item.color));
  return picture ? picture->texture : nullptr;
}

SdlBackend::SpritePicture* SdlBackend::PictureFor(const DrawItem& item, int w, int h, ColorBytes tint) {
  // Red 255, green 128, blue 0 packs to 0xFF8000. Each tint gets its own picture because the
  // colour is drawn into the pixels.
  const uint32_t rgb = (uint32_t{tint.r} << 16) | (uint32_t{tint.g} << 8) | tint.b;
  auto it = sprites_.find(SpriteKey{item.sprite, w, h, rgb});
  if (it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  // A full budget refuses the new picture rather than evicting one, since eviction happens at the
  // end of PaintFrame. The item is then drawn without the cache.
  if (spritePixels_ + int64_t{w} * h > kSpritePixelBudget) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!tex) return nullptr;
  // Triangles waiting in the batch belong to the current target and would otherwise be drawn into
  // the new picture.
  Flush();
  // The current target may be a render texture being painted rather than the window, so it is
  // saved instead of assumed.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, tex);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Fill and outline do not overlap, so writing them unblended keeps their own alpha exactly.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  DrawItem local;
  local.sprite = item.sprite;
  local.rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  // Full alpha here, because the item's own alpha is applied when the picture is copied and would
  // otherwise count twice.
  local.color = Color(item.color.r, item.color.g, item.color.b, 1.0f);
  const Sprite& sp = *item.sprite;
  SDL_Surface* picture = pictures_.Rasterize(sp, w, h);
  // The shape stands in for a picture that could not be made, or lies behind one that has a frame.
  if (!picture || sp.pictureFrame) {
    scratch_.Clear();
    AppendSpriteShape(local, scratch_);
    if (!scratch_.Empty()) Submit(scratch_);
  }
  // Besides serving the picture or label drawn next, this puts back the blending that the rest of
  // the frame relies on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (picture) {
    CopyPicture(renderer_, picture, local.color, sp.pictureFrame);
  } else if (!sp.label.empty()) {
    PaintLabel(local);
  }
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  it = sprites_.emplace(SpriteKey{item.sprite, w, h, rgb}, SpritePicture{tex, frame_, sp.IsSolidRect()}).first;
  spritePixels_ += int64_t{w} * h;
  RestoreClip(item);
  return &it->second;
}

// SetClip skips a clip it believes is already set, so the flag is cleared first to make it issue
// the SDL call again.
void SdlBackend::RestoreClip(const DrawItem& item) {
  if (!clipOn_) return;
  clipOn_ = false;  // changing the target dropped the clip
  SetClip(item);
}

void SdlBackend::PaintItems(const std::vector<const DrawItem*>& sorted, int depth) {
  // The clip is reset on entry and again on exit, because this also runs nested for a render
  // texture. A caller in the middle of its own list has to restore its clip afterwards, as
  // PaintTexture does.
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  for (const DrawItem* item : sorted) {
    // An empty clip would switch SDL's clipping off: such an item shows nothing at all.
    if (item->clipped && !(item->clip.width >= 0.5f && item->clip.height >= 0.5f)) continue;
    SetClip(*item);
    switch (item->kind) {
      case DrawKind::Sprite:
        if (item->texture) {
          PaintTexture(*item, depth);
        } else if (!PaintCachedSprite(*item)) {
          AppendSpriteShape(*item, batch_);
          // PaintLabel flushes the batch before it copies its text, so the shape just appended
          // ends up under the label.
          if (item->sprite && !item->sprite->label.empty()) PaintLabel(*item);
        }
        break;
      case DrawKind::Text: PaintText(*item); break;
      case DrawKind::Polyline: AppendPolyline(*item, batch_); break;
      case DrawKind::Triangles: AppendTriangles(*item, batch_); break;
    }
  }
  // The remaining triangles must go out while this list's clip and target are still set.
  Flush();
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::PaintLabel(const DrawItem& item) {
  const Sprite& s = *item.sprite;
  const Rect r = item.rect;
  float size = s.labelScale * r.height;
  if (size < 1.0f) return;
  const Vector2 measured = fonts_.Measure(s.label, size, s.labelBold);
  // Shrinks a label to 90% of the box width: in a 100 x 100 box with labelScale 0.5 the size
  // starts at 50, and a measured width of 120 brings it to 50 * 90 / 120 = 37.5.
  if (measured.x > r.width * 0.9f && measured.x > 0.0f) size *= r.width * 0.9f / measured.x;
  if (size < 1.0f) return;
  // The item's tint colours the glyphs, but its alpha is held back for the alpha mod below, so one
  // cached label serves a whole fade.
  const GlyphCache::Entry& e = glyphs_.Get(s.label, size, s.labelBold, ToBytes(Multiply(s.labelColor, item.color).WithAlpha(s.labelColor.a)));
  if (!e.texture) return;
  Flush();
  SDL_SetTextureAlphaMod(e.texture, ToBytes(item.color).a);
  const SDL_FRect dst{r.x + (r.width - static_cast<float>(e.width)) * 0.5f, r.y + (r.height - static_cast<float>(e.height)) * 0.5f,
                      static_cast<float>(e.width), static_cast<float>(e.height)};
  if (item.rotationDeg != 0.0f) {
    // The label turns with its sprite but ignores the item's flips, so its text is not mirrored.
    const SDL_FPoint centre{item.pivot.x - dst.x, item.pivot.y - dst.y};
    SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, item.rotationDeg, &centre, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
  }
}

void SdlBackend::PaintText(const DrawItem& item) {
  if (!item.text) return;
  const uint8_t alpha = ToBytes(item.color).a;
  if (alpha == 0) return;
  const TextLayout& layout = *item.text;
  // Each run has its own glyph slot in the layout, which is passed to the glyph cache below. The
  // sizes must match before the loop indexes both.
  if (layout.glyphs.size() != layout.runs.size()) layout.glyphs.resize(layout.runs.size());
  for (size_t i = 0; i < layout.runs.size(); ++i) {
    const TextRun& run = layout.runs[i];
    const float x = item.rect.x + run.offset.x;
    const float y = item.rect.y + run.offset.y;
    if (run.sprite) {
      // Inline sprites keep their own colours; only the label's tint and fade apply.
      DrawItem icon;
      icon.sprite = run.sprite;
      icon.rect = Rect(x, y, run.fontSize, run.fontSize);
      icon.color = item.color;
      // The icon takes the label's pivot rather than its own centre, so it turns together with the
      // text around it.
      icon.rotationDeg = item.rotationDeg;
      icon.pivot = item.pivot;
      if (run.sprite->picture != PictureKind::None && PaintCachedSprite(icon)) continue;
      AppendSpriteShape(icon, batch_);
      if (!run.sprite->label.empty()) PaintLabel(icon);
      continue;
    }
    if (run.text.empty()) continue;
    const Color c = Multiply(run.color, item.color).WithAlpha(run.color.a);
    const GlyphCache::Entry& e = glyphs_.Get(run, layout.glyphs[i], ToBytes(c));
    if (!e.texture) continue;
    // Icons from earlier runs may still be in the batch and have to be drawn before this text.
    Flush();
    SDL_SetTextureAlphaMod(e.texture, alpha);
    const SDL_FRect dst{x, y, static_cast<float>(e.width), static_cast<float>(e.height)};
    if (item.rotationDeg != 0.0f) {
      // The one pivot is re-expressed for each run, which makes the line turn as a whole: with the
      // pivot at x 100, a run at x 130 gets a centre of -30.
      const SDL_FPoint centre{item.pivot.x - dst.x, item.pivot.y - dst.y};
      SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, item.rotationDeg, &centre, SDL_FLIP_NONE);
    } else {
      SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
    }
  }
  Flush();
}

SDL_Texture* SdlBackend::TextureFor(const std::shared_ptr<const RenderTexture>& rt, int depth) {
  Target& t = targets_[rt.get()];
  if (t.owner.lock() != rt) {  // new, or an old texture's address reused
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = Target{};
    t.owner = rt;
    t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rt->width(), rt->height());
    if (!t.texture) {
      LogError(std::string("Render texture: cannot create a ") + std::to_string(rt->width()) + "x" +
               std::to_string(rt->height()) + " target: " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  }
  t.lastUsed = frame_;
  // Several items showing the same texture paint it once a frame. At depth 1 the texture is
  // returned without being painted, which ends the recursion when render textures show each other.
  if (t.paintedFrame != frame_ && depth < kMaxTextureDepth && t.texture) {
    t.paintedFrame = frame_;
    Flush();
    // Saved and put back below, so the item showing this texture is drawn to the target it was
    // meant for.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t.texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColor(renderer_, rt->clearColor);
    SDL_RenderClear(renderer_);
    PaintItems(rt->list().Sorted(), depth + 1);
    SDL_SetRenderTarget(renderer_, previous);
  }
  return t.texture;
}

void SdlBackend::PaintTexture(const DrawItem& item, int depth) {
  Flush();
  // Read before TextureFor, because the nested PaintItems leaves clipOn_ false and the need to
  // restore the clip would be lost.
  const bool wasClipped = clipOn_;
  SDL_Texture* tex = TextureFor(item.texture, depth);
  if (wasClipped) {
    // Painting the texture reset the clip; put this item's back.
    clipOn_ = false;
    SetClip(item);
  }
  if (!tex) return;
  const ColorBytes c = ToBytes(item.color);
  // Colour and alpha mods stay on the texture, and items with different tints may share it, so
  // both are set for each draw.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  const SDL_FRect dst{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  const SDL_FPoint centre{item.pivot.x - dst.x, item.pivot.y - dst.y};
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, item.rotationDeg, &centre, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine::render
