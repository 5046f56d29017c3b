/*
 * Looks up a dot type's tint and sprite in one fixed table. The enum's value is the row index, so
 * both lookups check the range first and the table's order must follow the enum.
 */
#include "MiniGame/TwoDots/dot_type.h"

#include <array>

namespace TwoDots {

namespace {

// The table's size is fixed at kDotTypeCount: an extra row does not compile, but a forgotten one
// leaves a white tint and an empty sprite name at the end.
struct TypeRow {
  DotTint tint;
  std::string_view sprite;
};

// In the order of the enum's values.
constexpr std::array<TypeRow, kDotTypeCount> kTypes = {{
    {{1.0f, 0.0f, 0.0f}, "egg_1"},
    {{0.0f, 1.0f, 0.0f}, "green"},
    {{0.0f, 0.0f, 1.0f}, "egg_2"},
    {{1.0f, 0.92156863f, 0.015686275f}, "egg_3"},
    {{0.5f, 0.5f, 0.5f}, "gray"},
    {{1.0f, 0.1f, 1.0f}, "egg_4"},
    {{1.0f, 0.5f, 0.0f}, "orange"},
    {{0.0f, 0.6f, 0.6f}, "perrasin"},
    {{0.1f, 0.85f, 1.0f}, "disco"},
    {{0.5f, 1.0f, 0.0f}, "chartreuse"},
    {{0.0f, 0.27f, 0.4f}, "idingo"},
    {{0.9f, 0.0f, 0.45f}, "raspberry"},
    {{0.0f, 0.08f, 0.5f}, "phtalo blue"},
    {{1.0f, 0.2f, 0.47f}, "cersize pink"},
    {{0.5f, 0.0f, 0.6f}, "dark magneta"},
    {{0.6f, 0.2f, 0.0f}, "brown"},
    {{0.5f, 0.0f, 0.25f}, "tyrian purple"},
    {{0.0f, 0.1f, 0.2f}, "oxford blue"},
    {{1.0f, 0.7f, 0.8f}, "cherry blossom pink"},
    {{0.5f, 0.33f, 0.0f}, "chocolate"},
    {{0.6f, 0.67f, 1.0f}, "baby blue eyes"},
}};

}  // namespace

DotTint DotTypeColor(DotType type) {
  if (!IsKnownDotType(type)) return DotTint{};
  return kTypes[static_cast<size_t>(type)].tint;
}

std::optional<std::string_view> SpriteName(DotType type) {
  if (!IsKnownDotType(type)) return std::nullopt;
  // Yellow is 3, so it reads the fourth row, "egg_3".
  return kTypes[static_cast<size_t>(type)].sprite;
}

}  // namespace TwoDots
