#pragma once
// Rendered text, kept as textures: one per (text, pixel size, bold, colour). A label that does
// not change is drawn from its texture and costs no glyph work. Entries unused for a while are
// dropped once the cache grows large.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite_geometry.h"

namespace engine::render {

class FontLibrary;

class GlyphCache {
 public:
  GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;  // null for empty text or when no font is available
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
  };
  // The texture of one run; rendered on the first request.
  const Entry& Get(std::string_view utf8, float sizePx, bool bold, ColorBytes color);

  // Advances the frame clock and drops entries unused for long when the cache is large.
  void EndFrame();
  void Clear();

  int64_t renders() const { return renders_; }  // texts rendered since creation (cache misses)
  size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::string text;
    int size;
    bool bold;
    uint32_t rgba;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  int64_t frame_ = 0;
  int64_t renders_ = 0;
};

}  // namespace engine::render
