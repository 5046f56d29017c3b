/*
 * Parses the level file into a sorted list that can be played and maps any level number onto one
 * of its entries. A bad entry is dropped with a reason, while an unusable file or a list with
 * nothing left fails as a whole. A list returned by ReadLevelList is therefore never empty, which
 * ForLevel depends on.
 */
#include "MiniGame/WaterSort/level_list.h"

#include <algorithm>
#include <optional>

#include "engine/json/json_reader.h"

#include "MiniGame/WaterSort/water_board.h"

namespace WaterSort {

const LevelData& LevelList::ForLevel(int32_t currentLevel) const {
  // With five entries, level 7 plays index 7 % 5 = 2; negative numbers play the first entry. An
  // empty list would divide by zero.
  const int32_t index = currentLevel < 0 ? 0 : currentLevel % static_cast<int32_t>(listLevels.size());
  return listLevels[static_cast<size_t>(index)];
}

namespace {

// Leaves out untouched when the field is absent or not a 32-bit integer.
bool ReadInt(const engine::JsonValue& entry, const char* field, int32_t& out) {
  const auto it = entry.find(field);
  const std::optional<int32_t> value = it == entry.end() ? std::nullopt : engine::ReadInt32(*it);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace

std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error,
                                       std::vector<std::string>* skipped) {
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
  if (!parsed) {
    error = where + ": not readable JSON";
    return std::nullopt;
  }
  const engine::JsonValue& root = *parsed;
  // The order matters: the type and the key are tested before the key is used.
  if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array() || root["levels"].empty()) {
    error = where + ": needs a non-empty \"levels\" list";
    return std::nullopt;
  }
  LevelList list;
  const auto& levels = root["levels"];
  auto skip = [&](const std::string& why) {
    if (skipped) skipped->push_back(why + "; the entry is skipped");
  };
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string at = where + ": level entry " + std::to_string(i);
    LevelData data;
    if (!levels[i].is_object()) {
      skip(at + " is not an object");
      continue;
    }
    // Stops at the first bad field, so an entry gives one reason at most.
    bool whole = true;
    for (auto [field, out] : {std::pair{"level", &data.level}, std::pair{"colorAmount", &data.colorAmount},
                              std::pair{"bottleAmount", &data.bottleAmount}})
      if (whole && !ReadInt(levels[i], field, *out)) {
        skip(at + ": \"" + field + "\" missing or not a whole number");
        whole = false;
      }
    if (!whole) continue;
    // The deal needs this many different colours, and only kDrawnColors exist to draw from.
    if (data.colorAmount < 1 || data.colorAmount > kDrawnColors) {
      skip(at + ": colorAmount " + std::to_string(data.colorAmount) + " is outside 1.." + std::to_string(kDrawnColors));
      continue;
    }
    // Each colour fills exactly one bottle, so one more bottle than colours guarantees an empty
    // one to pour into: three colours need at least four.
    if (data.bottleAmount <= data.colorAmount || data.bottleAmount > kMaxBottles) {
      skip(at + ": bottleAmount " + std::to_string(data.bottleAmount) + " must be more than colorAmount and at most " +
           std::to_string(kMaxBottles));
      continue;
    }
    list.listLevels.push_back(data);
  }
  if (list.listLevels.empty()) {
    error = where + ": no level entry can be played";
    return std::nullopt;
  }
  // Played by position: level number 0 is the entry with the smallest number; equal numbers keep
  // the file's order.
  std::stable_sort(list.listLevels.begin(), list.listLevels.end(),
                   [](const LevelData& a, const LevelData& b) { return a.level < b.level; });
  return list;
}

}  // namespace WaterSort
