#pragma once
// The dots' colours: each type's tint (it colours the chain's lines) and the sprite its dot shows.
// Plain C++, no engine.
#include <cstdint>
#include <optional>
#include <string_view>

namespace TwoDots {

enum class DotType : int32_t {
  Red = 0,
  Green = 1,
  Blue = 2,
  Yellow = 3,
  Gray = 4,
  Pink = 5,
  Orange = 6,
  PersianGreen = 7,
  DiscoBallBlue = 8,
  Chartreuse = 9,
  Indigo = 10,
  Raspberry = 11,
  PhthaloBlue = 12,
  CerisePink = 13,
  DarkMagenta = 14,
  Brown = 15,
  TyrianPurple = 16,
  OxfordBlue = 17,
  CherryBlossomPink = 18,
  Chocolate = 19,
  BabyBlueEyes = 20,
};

inline constexpr int kDotTypeCount = 21;

struct DotTint {
  float r = 1.0f, g = 1.0f, b = 1.0f;
};

inline bool IsKnownDotType(DotType type) {
  const auto value = static_cast<int32_t>(type);
  return value >= 0 && value < kDotTypeCount;
}

// The type's tint; white for a value outside the table.
DotTint DotTypeColor(DotType type);

// The sprite the type's dot shows, as the atlas names it (spaces and all); nothing outside the
// table, where the dot keeps its template's look.
std::optional<std::string_view> SpriteName(DotType type);

}  // namespace TwoDots
