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
  const auto value = it->get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

}  // namespace

std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error) {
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
  for (size_t i = 0; i < levels.size(); ++i) {
    const std::string at = where + ": level entry " + std::to_string(i);
    LevelData data;
    if (!levels[i].is_object()) {
      error = at + " is not an object";
      return std::nullopt;
    }
    for (auto [field, out] : {std::pair{"level", &data.level}, std::pair{"colorAmount", &data.colorAmount},
                              std::pair{"bottleAmount", &data.bottleAmount}})
      if (!ReadInt(levels[i], field, *out)) {
        error = at + ": \"" + field + "\" missing or not a whole number";
        return std::nullopt;
      }
    if (data.colorAmount < 1 || data.colorAmount > kDrawnColors) {
      error = at + ": colorAmount " + std::to_string(data.colorAmount) + " is outside 1.." + std::to_string(kDrawnColors);
      return std::nullopt;
    }
    if (data.bottleAmount <= data.colorAmount || data.bottleAmount > kMaxBottles) {
      error = at + ": bottleAmount " + std::to_string(data.bottleAmount) + " must be more than colorAmount and at most " +
              std::to_string(kMaxBottles);
      return std::nullopt;
    }
    list.listLevels.push_back(data);
  }
  std::stable_sort(list.listLevels.begin(), list.listLevels.end(),
                   [](const LevelData& a, const LevelData& b) { return a.level < b.level; });
  for (size_t i = 0; i < list.listLevels.size(); ++i)
    if (list.listLevels[i].level != static_cast<int32_t>(i)) {
      error = where + ": level numbers must run 0, 1, 2, ... without a gap or a repeat; found " +
              std::to_string(list.listLevels[i].level) + " where " + std::to_string(i) + " belongs";
      return std::nullopt;
    }
  return list;
}

}  // namespace WaterSort
