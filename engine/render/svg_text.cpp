#include "engine/render/svg_text.h"

#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine::render {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute `name` in the start tag `tag` (the text after "<svg" up to '>'), when
// given as name="..." or name='...'.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at > 0 && !IsSpace(tag[at - 1])) continue;
    size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::string_view();
    const char quote = tag[i];
    const size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return std::string_view();
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

// A positive length in an absolute unit; none otherwise.
std::optional<double> PositiveLength(std::string_view value) {
  std::string text(value);
  const char* start = text.c_str();
  while (IsSpace(*start)) ++start;
  char* end = nullptr;
  const double number = std::strtod(start, &end);
  if (end == start || !(number > 0.0) || number > 1e9) return std::nullopt;
  std::string unit(end);
  while (!unit.empty() && IsSpace(unit.back())) unit.pop_back();
  for (const char* known : {"", "px", "pt", "pc", "mm", "cm", "in"})
    if (unit == known) return number;
  return std::nullopt;
}

// A viewBox "min-x min-y width height" with a positive width and height.
bool PositiveViewBox(std::string_view value) {
  std::string text(value);
  double numbers[4] = {};
  const char* at = text.c_str();
  for (double& n : numbers) {
    while (IsSpace(*at) || *at == ',') ++at;
    char* end = nullptr;
    n = std::strtod(at, &end);
    if (end == at) return false;
    at = end;
  }
  return numbers[2] > 0.0 && numbers[3] > 0.0 && numbers[2] < 1e9 && numbers[3] < 1e9;
}

}  // namespace

bool SvgTextHasSize(std::string_view text, std::string* why) {
  const auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  bool seen = false;
  for (size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 4)) {
    const size_t after = at + 4;
    if (after < text.size() && !IsSpace(text[after]) && text[after] != '>' && text[after] != '/') continue;
    const size_t close = text.find('>', after);
    if (close == std::string_view::npos) return refuse("an <svg> element is not closed");
    const std::string_view tag = text.substr(after, close - after);
    seen = true;
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    const auto viewBox = Attribute(tag, "viewBox");
    if ((width && !PositiveLength(*width)) || (height && !PositiveLength(*height)))
      return refuse("an <svg> element has a width or height that is not a positive length");
    if (!(width && height) && !(viewBox && PositiveViewBox(*viewBox)))
      return refuse("an <svg> element has neither a width and height nor a viewBox with a size");
  }
  return seen || refuse("there is no <svg> element");
}

SDL_Surface* RasterizeSvgText(std::string_view text, int width, int height, std::string* error) {
  std::string why;
  if (!SvgTextHasSize(text, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!picture && error) *error = IMG_GetError();
  return picture;
}

}  // namespace engine::render
