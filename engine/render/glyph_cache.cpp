#include "engine/render/glyph_cache.h"

#include <SDL_ttf.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/render/font_library.h"

namespace engine::render {
namespace {
constexpr size_t kTrimAbove = 4096;     // entries kept before unused ones are dropped
constexpr int64_t kUnusedFrames = 120;  // two seconds at 60 frames per second
}  // namespace

size_t GlyphCache::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>()(k.text);
  h ^= (static_cast<size_t>(k.size) << 1) ^ (static_cast<size_t>(k.bold) << 11) ^ (static_cast<size_t>(k.rgba) * 0x9E3779B97F4A7C15ull);
  return h;
}

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

GlyphCache::~GlyphCache() { Clear(); }

void GlyphCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

const GlyphCache::Entry& GlyphCache::Get(std::string_view utf8, float sizePx, bool bold, ColorBytes color) {
  const KeyView view{utf8, FontLibrary::PixelSize(sizePx), bold,
                     (uint32_t{color.r} << 24) | (uint32_t{color.g} << 16) | (uint32_t{color.b} << 8) | color.a};
  auto it = entries_.find(view);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Key key{std::string(utf8), view.size, bold, view.rgba};
  Entry e;
  e.lastUsed = frame_;
  TTF_Font* font = key.text.empty() ? nullptr : fonts_.Font(sizePx, bold);
  if (font) {
    ++renders_;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    if (surface) {
      e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      e.width = surface->w;
      e.height = surface->h;
      SDL_FreeSurface(surface);
      if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    if (!e.texture) LogError(std::string("Text: cannot render '") + key.text + "': " + SDL_GetError());
  }
  return entries_.emplace(std::move(key), e).first->second;
}

void GlyphCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kTrimAbove) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::render
