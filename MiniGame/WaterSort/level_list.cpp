#include "MiniGame/WaterSort/level_list.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "MiniGame/WaterSort/water_board.h"

namespace WaterSort {

const LevelData& LevelList::ForLevel(int32_t currentLevel) const {
  const int32_t index = currentLevel < 0 ? 0 : currentLevel % static_cast<int32_t>(listLevels.size());
  return listLevels[static_cast<size_t>(index)];
}

namespace {

bool ReadInt(const nlohmann::json& entry, const char* field, int32_t& out) {
  const auto it = entry.find(field);
  if (it == entry.end() || !it->is_number_integer()) return false;
  // An unsigned value past the signed range would read back negative.
  if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    return false;
  const auto value = it->get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

}  // namespace

std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error,
                                       std::vector<std::string>* skipped) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = where + ": not readable JSON";
    return std::nullopt;
  }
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
    bool whole = true;
    for (auto [field, out] : {std::pair{"level", &data.level}, std::pair{"colorAmount", &data.colorAmount},
                              std::pair{"bottleAmount", &data.bottleAmount}})
      if (whole && !ReadInt(levels[i], field, *out)) {
        skip(at + ": \"" + field + "\" missing or not a whole number");
        whole = false;
      }
    if (!whole) continue;
    if (data.colorAmount < 1 || data.colorAmount > kDrawnColors) {
      skip(at + ": colorAmount " + std::to_string(data.colorAmount) + " is outside 1.." + std::to_string(kDrawnColors));
      continue;
    }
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
