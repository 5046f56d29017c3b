#pragma once
// The level list: one entry per level (its number, colours and bottles), read from one data file.
// The entries are ordered by number and played by position; an entry that cannot be played is
// skipped, saying which and why, and the rest play.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WaterSort {

struct LevelData {
  int32_t level = 0;         // the sort key and the number the picker shows on its button
  int32_t colorAmount = 0;   // 1..16
  int32_t bottleAmount = 0;  // more than colorAmount
};

// The screen holds three rows of seven bottles.
inline constexpr int kMaxBottles = 21;

struct LevelList {
  std::vector<LevelData> listLevels;  // ascending by level; equal levels in file order

  // The entry a stored or counted level number plays, by position: past the last, the list comes
  // round again.
  const LevelData& ForLevel(int32_t currentLevel) const;
  int Count() const { return static_cast<int>(listLevels.size()); }
};

// Reads {"levels": [{"level": 0, "colorAmount": 2, "bottleAmount": 4}, ...]}, sorted by level
// (ties keep file order). An entry with a missing or bad field goes into `skipped` (what and
// where) and is left out. Returns nothing, with what and where in `error`, when the file is not
// JSON, holds no list, or no entry can be played.
std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error,
                                       std::vector<std::string>* skipped = nullptr);

}  // namespace WaterSort
