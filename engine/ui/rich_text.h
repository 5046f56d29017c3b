#pragma once
// The label markup: <color=red>, <color=#RRGGBB>, <color=#RRGGBBAA> (closed with </color> or left
// open to the end), <b>...</b>, and inline <sprite name="..."> pictures. Tags nest; a closing tag
// ends the innermost open one of its kind. Anything else that looks like a tag is shown as typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

struct RichSpan {
  std::string text;          // UTF-8; empty for an inline sprite
  std::string spriteName;    // set for an inline sprite
  std::optional<Color> color;  // empty: the label's own colour
  bool bold = false;

  bool IsSprite() const { return !spriteName.empty(); }
  bool operator==(const RichSpan&) const = default;
};

// Adjacent text of the same style comes as one span.
std::vector<RichSpan> ParseRichText(std::string_view markup);

// The text a reader sees: tags removed, inline sprites left out.
std::string StripRichText(std::string_view markup);

// "red", "yellow", ... or "#RRGGBB" / "#RRGGBBAA"; quotes around the value are allowed.
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace engine::ui
