/*
 * Turns label markup into a flat list of styled spans in one pass from left to right.
 * ParseRichText looks for candidate tags and hands each to ParseTag; a recognised tag changes the
 * colour stack or the bold depth, or adds a sprite. The text before a tag goes to SpanBuilder
 * first, with the style that held up to that point. An unrecognised tag stays in the text because
 * the start of the pending run is not moved past it. StripRichText uses the same parser, so both
 * agree on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine::ui {

namespace {

// std::tolower needs a value in unsigned char range; a byte of a multi-byte UTF-8 character can be
// negative where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Removes one matching pair of quotes. The size check leaves a lone quote alone, which would
// otherwise count as both ends of the pair.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

struct NamedColor {
  const char* name;
  Color color;
};

constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", Color::FromBytes(0x00, 0xff, 0xff)},     {"black", Color::FromBytes(0x00, 0x00, 0x00)},
    {"blue", Color::FromBytes(0x00, 0x00, 0xff)},     {"brown", Color::FromBytes(0xa5, 0x2a, 0x2a)},
    {"cyan", Color::FromBytes(0x00, 0xff, 0xff)},     {"darkblue", Color::FromBytes(0x00, 0x00, 0xa0)},
    {"fuchsia", Color::FromBytes(0xff, 0x00, 0xff)},  {"green", Color::FromBytes(0x00, 0x80, 0x00)},
    {"grey", Color::FromBytes(0x80, 0x80, 0x80)},     {"lightblue", Color::FromBytes(0xad, 0xd8, 0xe6)},
    {"lime", Color::FromBytes(0x00, 0xff, 0x00)},     {"magenta", Color::FromBytes(0xff, 0x00, 0xff)},
    {"maroon", Color::FromBytes(0x80, 0x00, 0x00)},   {"navy", Color::FromBytes(0x00, 0x00, 0x80)},
    {"olive", Color::FromBytes(0x80, 0x80, 0x00)},    {"orange", Color::FromBytes(0xff, 0xa5, 0x00)},
    {"purple", Color::FromBytes(0x80, 0x00, 0x80)},   {"red", Color::FromBytes(0xff, 0x00, 0x00)},
    {"silver", Color::FromBytes(0xc0, 0xc0, 0xc0)},   {"teal", Color::FromBytes(0x00, 0x80, 0x80)},
    {"white", Color::FromBytes(0xff, 0xff, 0xff)},    {"yellow", Color::FromBytes(0xff, 0xff, 0x00)},
}};

enum class TagKind { ColorOpen, ColorClose, BoldOpen, BoldClose, Sprite };

struct Tag {
  TagKind kind;
  Color color;
  std::string sprite;
};

// `body` is what lies between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
  // Only the matching uses the lowered copy; values are cut from `body`, so a sprite name keeps
  // its case. Lowering works byte by byte, so offsets are the same in both.
  std::string lower = Lower(body);
  if (lower == "/color") return Tag{TagKind::ColorClose, {}, {}};
  if (lower == "b") return Tag{TagKind::BoldOpen, {}, {}};
  if (lower == "/b") return Tag{TagKind::BoldClose, {}, {}};
  if (lower.rfind("color=", 0) == 0) {
    // An unknown colour rejects the whole tag, which then shows as typed.
    if (auto c = ParseMarkupColor(body.substr(6))) return Tag{TagKind::ColorOpen, *c, {}};
    return std::nullopt;
  }
  if (lower.rfind("sprite ", 0) == 0) {
    std::string_view rest = Trim(body.substr(7));
    // The first substr may return fewer than five characters, which fails the comparison;
    // substr(5) below is therefore reached only when it is in range.
    if (Lower(rest.substr(0, 5)) != "name=") return std::nullopt;
    std::string_view name = Unquote(Trim(rest.substr(5)));
    // An empty sprite name is what marks a span as text, so it cannot be accepted here.
    if (name.empty()) return std::nullopt;
    return Tag{TagKind::Sprite, {}, std::string(name)};
  }
  return std::nullopt;
}

class SpanBuilder {
 public:
  void AddText(std::string_view text, const std::optional<Color>& color, bool bold) {
    if (text.empty()) return;
    // Text joins the previous span when the style is equal, so "a<b></b>c" gives one span "ac". A
    // sprite span is never extended.
    if (!spans_.empty() && !spans_.back().IsSprite() && spans_.back().color == color && spans_.back().bold == bold) {
      spans_.back().text += text;
      return;
    }
    spans_.push_back(RichSpan{std::string(text), {}, color, bold});
  }
  void AddSprite(std::string name, const std::optional<Color>& color, bool bold) {
    spans_.push_back(RichSpan{{}, std::move(name), color, bold});
  }
  std::vector<RichSpan> Take() { return std::move(spans_); }

 private:
  std::vector<RichSpan> spans_;
};

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
  value = Unquote(Trim(value));
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') {
    // The '#' plus six or eight digits.
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    return Color::FromHex(value);
  }
  std::string lower = Lower(value);
  for (const NamedColor& named : kNamedColors)
    if (lower == named.name) return named.color;
  return std::nullopt;
}

std::vector<RichSpan> ParseRichText(std::string_view markup) {
  SpanBuilder out;
  std::vector<Color> colors;
  int boldDepth = 0;
  // The innermost open colour, or nothing when none is open, which leaves the label's own colour
  // in use.
  auto current = [&]() -> std::optional<Color> {
    if (colors.empty()) return std::nullopt;
    return colors.back();
  };
  size_t textStart = 0;
  size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] != '<') {
      ++i;
      continue;
    }
    size_t close = markup.find('>', i + 1);
    size_t nextOpen = markup.find('<', i + 1);
    // Without a '>' ahead no further tag can follow; the rest is added after the loop.
    if (close == std::string_view::npos) break;
    // In "a < b <b>" the '<' at 2 is followed by another at 6 before the '>' at 8, so the scan
    // resumes at 6 and the first one stays text.
    if (nextOpen != std::string_view::npos && nextOpen < close) {  // "<" that opens no tag
      i = nextOpen;
      continue;
    }
    std::optional<Tag> tag = ParseTag(markup.substr(i + 1, close - i - 1));
    if (!tag) {
      i = close + 1;  // shown as typed
      continue;
    }
    // Must run before the switch, so that the text keeps the style from before the tag: "a<b>c"
    // gives a plain "a", then a bold "c".
    out.AddText(markup.substr(textStart, i - textStart), current(), boldDepth > 0);
    switch (tag->kind) {
      case TagKind::ColorOpen:
        colors.push_back(tag->color);
        break;
      case TagKind::ColorClose:
        // A closing tag with nothing open changes no style, but is still removed from the text.
        if (!colors.empty()) colors.pop_back();
        break;
      case TagKind::BoldOpen:
        ++boldDepth;
        break;
      case TagKind::BoldClose:
        // Without the check a stray closing tag would leave -1, and the next <b> would reach only
        // 0 and not be bold.
        if (boldDepth > 0) --boldDepth;
        break;
      case TagKind::Sprite:
        out.AddSprite(std::move(tag->sprite), current(), boldDepth > 0);
        break;
    }
    i = close + 1;
    textStart = i;
  }
  // The tail takes whatever style is still open. After a final tag it is empty, and AddText drops
  // it.
  out.AddText(markup.substr(textStart), current(), boldDepth > 0);
  return out.Take();
}

std::string StripRichText(std::string_view markup) {
  std::string plain;
  for (const RichSpan& span : ParseRichText(markup)) plain += span.text;
  return plain;
}

}  // namespace engine::ui
