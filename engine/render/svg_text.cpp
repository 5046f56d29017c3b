#include "engine/render/svg_text.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace engine::render {
namespace {

// The reader's notion of white space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

struct SvgAttribute {
  std::string_view name, value;
};

// The attributes of one start tag, read as the reader reads them: a name up to white space or
// '=', then whatever comes up to a quote, the value up to the same quote; '/' ends the list.
std::vector<SvgAttribute> Attributes(std::string_view tag) {
  std::vector<SvgAttribute> attributes;
  size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] == '/') break;
    const size_t name = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
    const std::string_view attributeName = tag.substr(name, i - name);
    if (i < tag.size()) ++i;
    while (i < tag.size() && tag[i] != '"' && tag[i] != '\'') ++i;
    if (i >= tag.size()) break;
    const char quote = tag[i++];
    const size_t value = i;
    while (i < tag.size() && tag[i] != quote) ++i;
    attributes.push_back({attributeName, tag.substr(value, i - value)});
    if (i < tag.size()) ++i;
  }
  return attributes;
}

// A number as the reader takes one at the very start of `text` (sign, digits, fraction,
// exponent); none when there is none or it is not a sensible size. `rest` is what follows it.
std::optional<double> Number(std::string_view text, std::string_view* rest) {
  size_t i = 0;
  const auto digits = [&] {
    const size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool any = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    any = digits() || any;
  }
  if (!any) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t at = i + 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      i = at;
      digits();
    }
  }
  if (i > 30) return std::nullopt;  // the reader keeps 63 characters of a number; ours stay short
  const double value = std::strtod(std::string(text.substr(0, i)).c_str(), nullptr);
  // Sizes far below a pixel read as zero in the reader's single precision.
  if (!(value > -1e9 && value < 1e9) || (value != 0.0 && std::abs(value) < 1e-3)) return std::nullopt;
  *rest = text.substr(i);
  return value;
}

// A positive length: a number, then nothing or an absolute unit.
bool PositiveLength(std::string_view value) {
  std::string_view unit;
  const auto number = Number(value, &unit);
  if (!number || !(*number > 0.0)) return false;
  for (const char* known : {"", "px", "pt", "pc", "mm", "cm", "in"})
    if (unit == known) return true;
  return false;
}

// "min-x min-y width height", the numbers apart by white space, commas or '%', with a positive
// width and height.
bool PositiveViewBox(std::string_view value) {
  double numbers[4] = {};
  std::string_view rest = value;
  for (int n = 0; n < 4; ++n) {
    const auto number = Number(rest, &rest);
    if (!number) return false;
    numbers[n] = *number;
    while (!rest.empty() && (IsSpace(rest.front()) || rest.front() == '%' || rest.front() == ',')) rest.remove_prefix(1);
    if (n < 3 && rest.empty()) return false;
  }
  return numbers[2] > 0.0 && numbers[3] > 0.0;
}

}  // namespace

bool SvgTextHasSize(std::string_view text, std::string* why) {
  const auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // The reader takes the text as a C string, and its tags as it finds them: from a '<' in the
  // content to the next '>'.
  text = text.substr(0, text.find('\0'));
  bool seen = false;
  size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) break;  // a tag never closed is never read
    std::string_view tag = text.substr(at + 1, close - at - 1);
    at = close + 1;
    while (!tag.empty() && IsSpace(tag.front())) tag.remove_prefix(1);
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && !IsSpace(tag[nameEnd])) ++nameEnd;
    if (tag.substr(0, nameEnd) != "svg") continue;
    seen = true;
    const std::vector<SvgAttribute> attributes = Attributes(tag.substr(nameEnd));
    if (attributes.size() > 100) return refuse("an <svg> element has too many attributes");
    bool width = false, height = false, viewBox = false;
    for (const SvgAttribute& a : attributes) {
      if (a.name == "width") width = PositiveLength(a.value);
      if (a.name == "height") height = PositiveLength(a.value);
      if (a.name == "viewBox") viewBox = PositiveViewBox(a.value);
      if ((a.name == "width" && !width) || (a.name == "height" && !height))
        return refuse("an <svg> element has a width or height that is not a positive length");
      if (a.name == "viewBox" && !viewBox) return refuse("an <svg> element has a viewBox without a size");
    }
    if (!(width && height) && !viewBox)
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
