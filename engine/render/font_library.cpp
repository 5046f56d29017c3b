/*
 * Opens fonts on demand, one per whole pixel size and weight, and measures text with them. Measure
 * and LineHeight both go through Font, and fall back to fixed proportions when it returns null.
 * Once the regular face fails to open, the library stays unavailable for its whole life, so the
 * failure is logged once and the file isn't tried again.
 */
#include "engine/render/font_library.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/log/log.h"
#include "engine/math/mathf.h"

namespace engine::render {
namespace {

constexpr size_t kMaxMeasureCacheEntries = 8192;

// Rough DejaVu Sans proportions, for when the font is missing.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackLineHeight = 1.17f;

// Counts the bytes that start a character by skipping UTF-8 continuation bytes (10xxxxxx), so a
// two-byte letter counts once.
size_t CodepointCount(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

struct FontLibrary::Impl {
  // Index 0 is the regular face, 1 the bold one.
  std::string paths[2];
  bool ttfReady = false;
  bool available = true;
  bool reported = false;
  // Keyed by pixel size and bold. Only fonts that opened are stored, and they stay open until the
  // destructor.
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  struct MeasureKey {
    std::string text;
    int size;
    bool bold;
    bool operator==(const MeasureKey&) const = default;
  };
  struct MeasureHash {
    size_t operator()(const MeasureKey& k) const {
      return std::hash<std::string>()(k.text) ^ (static_cast<size_t>(k.size) * 2654435761u) ^ (k.bold ? 0x9e37 : 0);
    }
  };
  std::unordered_map<MeasureKey, Vector2, MeasureHash> measured;

  void Unavailable(const std::string& why) {
    available = false;
    if (!reported) {
      reported = true;
      LogError("Fonts: " + why + "; text is measured with an estimate and not drawn");
    }
  }
};

FontLibrary::FontLibrary(Engine& engine) : FontLibrary(engine, kDefaultFontPath, kDefaultBoldFontPath) {}

FontLibrary::FontLibrary(Engine&, std::string regularPath, std::string boldPath) : impl_(new Impl) {
  impl_->paths[0] = std::move(regularPath);
  impl_->paths[1] = std::move(boldPath);
  if (TTF_Init() != 0) {
    impl_->Unavailable(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    return;
  }
  impl_->ttfReady = true;
  // Open the regular face now, so that a missing file is reported at start and not mid-game.
  Font(16.0f, false);
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit, which is called only if TTF_Init succeeded.
  for (auto& [key, font] : impl_->fonts)
    if (font) TTF_CloseFont(font);
  if (impl_->ttfReady) TTF_Quit();  // SDL_ttf counts its users
  delete impl_;
}

bool FontLibrary::Available() const { return impl_->available; }

// Rounds before clamping, so 15.6 and 16.2 share the 16-pixel font; 0 becomes 1 and 1000 becomes
// 512.
int FontLibrary::PixelSize(float sizePx) { return mathf::Clamp(mathf::RoundToInt(sizePx), 1, 512); }

TTF_Font* FontLibrary::Font(float sizePx, bool bold) {
  if (!impl_->available) return nullptr;
  const int px = PixelSize(sizePx);
  auto key = std::make_pair(px, bold);
  if (auto it = impl_->fonts.find(key); it != impl_->fonts.end()) return it->second;
  const std::string& path = impl_->paths[bold ? 1 : 0];
  TTF_Font* font = TTF_OpenFont(path.c_str(), px);
  if (!font && bold) {
    // A missing bold face falls back to the regular one rather than losing all text.
    LogError("Fonts: cannot open '" + path + "': " + TTF_GetError() + "; using the regular face for bold");
    // Later bold sizes then open the regular file directly, without another error. `path` refers
    // to this same string, so the message has to be built before the assignment.
    impl_->paths[1] = impl_->paths[0];
    font = TTF_OpenFont(impl_->paths[0].c_str(), px);
  }
  if (!font) {
    impl_->Unavailable("cannot open '" + impl_->paths[0] + "': " + TTF_GetError());
    return nullptr;
  }
  impl_->fonts.emplace(key, font);
  return font;
}

Vector2 FontLibrary::Measure(std::string_view utf8, float sizePx, bool bold) {
  const int px = PixelSize(sizePx);
  // The key owns a copy of the text, which also gives SDL_ttf the terminating zero that a
  // string_view needn't have.
  Impl::MeasureKey key{std::string(utf8), px, bold};
  if (auto it = impl_->measured.find(key); it != impl_->measured.end()) return it->second;
  Vector2 size;
  TTF_Font* font = Font(sizePx, bold);
  int w = 0, h = 0;
  if (font && TTF_SizeUTF8(font, key.text.c_str(), &w, &h) == 0) {
    size = {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
  } else {
    // The estimate for "abc" at 16 pixels is 3 * 0.6 * 16 = 28.8 wide and 1.17 * 16 = 18.72 high.
    size = {static_cast<float>(CodepointCount(utf8)) * kFallbackAdvance * static_cast<float>(px),
            kFallbackLineHeight * static_cast<float>(px)};
  }
  // A full cache is emptied at once instead of tracking which entries are old. Sizes are returned
  // by value, so no caller is left with a dangling reference.
  if (impl_->measured.size() >= kMaxMeasureCacheEntries) impl_->measured.clear();
  impl_->measured.emplace(std::move(key), size);
  return size;
}

// Uses the regular face whatever the text's weight, so bold words don't change the line spacing.
float FontLibrary::LineHeight(float sizePx) {
  if (TTF_Font* font = Font(sizePx, false)) return static_cast<float>(TTF_FontLineSkip(font));
  return kFallbackLineHeight * static_cast<float>(PixelSize(sizePx));
}

}  // namespace engine::render
