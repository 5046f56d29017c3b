#pragma once
// The level list: one entry per level (its number, colours and bottles), read from one data file
// and checked as a whole, so a bad file is refused with the entry and the field that are wrong.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WaterSort {

struct LevelData {
  int32_t level = 0;         // the sort key and the number the picker shows
  int32_t colorAmount = 0;   // 1..16
  int32_t bottleAmount = 0;  // more than colorAmount
};

// The screen holds three rows of seven bottles.
inline constexpr int kMaxBottles = 21;

struct LevelList {
  std::vector<LevelData> listLevels;  // ascending by level

  // The level a stored or counted level number plays: past the last, the list comes round again.
  const LevelData& ForLevel(int32_t currentLevel) const;
  int Count() const { return static_cast<int>(listLevels.size()); }
};

// Reads {"levels": [{"level": 0, "colorAmount": 2, "bottleAmount": 4}, ...]}. On a fault returns
// nothing and says what and where in `error`. Levels are sorted by number (ties keep file order)
// and must then run 0, 1, 2, ... without a gap, because the picker plays a level by its number.
std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error);

}  // namespace WaterSort
