#pragma once
// Rendered text, kept as textures: one per (text, pixel size, bold, colour). A label that does
// not change is drawn from its texture and costs no glyph work. Entries unused for a while are
// dropped once the cache grows large.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite_geometry.h"

namespace engine::render {

class FontLibrary;
struct TextRun;
struct GlyphSlot;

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
  // The same for a laid-out run, remembered in its slot so that the next frame finds it at once.
  const Entry& Get(const TextRun& run, GlyphSlot& slot, ColorBytes color);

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
  };
  // The key of a lookup, which copies no text (a label's runs are looked up every frame).
  struct KeyView {
    std::string_view text;
    int size;
    bool bold;
    uint32_t rgba;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.size, k.bold, k.rgba}); }
    size_t operator()(const KeyView& k) const;
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.text, k.size, k.bold, k.rgba}; }
    static const KeyView& View(const KeyView& k) { return k; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const KeyView& x = View(a);
      const KeyView& y = View(b);
      return x.text == y.text && x.size == y.size && x.bold == y.bold && x.rgba == y.rgba;
    }
  };
  using Map = std::unordered_map<Key, Entry, KeyHash, KeyEqual>;
  Map::value_type& Lookup(std::string_view utf8, float sizePx, bool bold, ColorBytes color);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  Map entries_;
  int64_t frame_ = 0;
  int64_t renders_ = 0;
  // Replaced whenever an entry goes, which makes every run's remembered entry stale at once. A
  // run holds it weakly, so its control block, and with it its identity, outlives the cache.
  std::shared_ptr<const int> generation_ = std::make_shared<const int>(0);
};

}  // namespace engine::render
