/*
 * Keeps one texture per combination of text, pixel size, weight and colour, so unchanged text
 * isn't rendered again each frame. A GlyphSlot remembers the entry a run used last and skips the
 * hash lookup while the generation token is still the same. EndFrame advances the frame count that
 * ages entries, so it belongs once after each frame's drawing.
 */
#include "engine/render/glyph_cache.h"

#include <SDL_ttf.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/render/font_library.h"
#include "engine/render/text_layout.h"

namespace engine::render {
namespace {
constexpr size_t kTrimAbove = 4096;     // entries kept before unused ones are dropped
constexpr int64_t kUnusedFrames = 120;  // two seconds at 60 frames per second

// Packs red into the highest byte and alpha into the lowest: (1, 2, 3, 4) becomes 0x01020304.
uint32_t Rgba(ColorBytes c) { return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a; }
}  // namespace

size_t GlyphCache::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>()(k.text);
  h ^= (static_cast<size_t>(k.size) << 1) ^ (static_cast<size_t>(k.bold) << 11) ^ (static_cast<size_t>(k.rgba) * 0x9E3779B97F4A7C15ull);
  return h;
}

GlyphCache::GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

GlyphCache::~GlyphCache() { Clear(); }

// The textures belong to renderer_, so the cache must be cleared or destroyed before the renderer
// is.
void GlyphCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  // A new token makes every slot's stored pointer stale, since the entries are gone.
  generation_ = std::make_shared<const int>(0);
}

const GlyphCache::Entry& GlyphCache::Get(std::string_view utf8, float sizePx, bool bold, ColorBytes color) {
  return Lookup(utf8, sizePx, bold, color).second;
}

GlyphCache::Map::value_type& GlyphCache::Lookup(std::string_view utf8, float sizePx, bool bold, ColorBytes color) {
  const KeyView view{utf8, FontLibrary::PixelSize(sizePx), bold, Rgba(color)};
  auto it = entries_.find(view);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return *it;
  }
  // The view only borrows the caller's text; a stored entry needs its own copy.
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
    // The entry is stored even without a texture, so a failing text isn't rendered and logged
    // again each frame. Callers must expect a null texture, as they get for empty text too.
    if (!e.texture) LogError(std::string("Text: cannot render '") + key.text + "': " + SDL_GetError());
  }
  return *entries_.emplace(std::move(key), e).first;
}

const GlyphCache::Entry& GlyphCache::Get(const TextRun& run, GlyphSlot& slot, ColorBytes color) {
  // Compares which shared object the tokens belong to, not the value in it, which is 0 in each. A
  // slot never filled matches no live token.
  const bool sameGeneration = !slot.generation.owner_before(generation_) && !generation_.owner_before(slot.generation);
  if (sameGeneration && slot.entry) {
    Map::value_type& found = *static_cast<Map::value_type*>(slot.entry);
    const Key& k = found.first;
    // The run may have changed since the slot was filled, so the whole key is checked again.
    if (k.size == FontLibrary::PixelSize(run.fontSize) && k.rgba == Rgba(color) && k.bold == run.bold && k.text == run.text) {
      // Without this, text found through its slot would look unused and be trimmed.
      found.second.lastUsed = frame_;
      return found.second;
    }
  }
  Map::value_type& found = Lookup(run.text, run.fontSize, run.bold, color);
  slot.generation = generation_;
  slot.entry = &found;
  return found.second;
}

void GlyphCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kTrimAbove) return;
  const size_t before = entries_.size();
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 100 is kept while frame_ is 220 and dropped at 221.
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // Only a real removal invalidates the slots; otherwise their pointers remain good.
  if (entries_.size() != before) generation_ = std::make_shared<const int>(0);
}

}  // namespace engine::render
