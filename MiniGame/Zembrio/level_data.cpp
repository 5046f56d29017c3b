/*
 * Reads levels and picture sets from JSON, refusing bad data at the first fault with a text in
 * error, and maps stored level numbers to slots. ReadLevel moves from syntax to single fields to
 * the tile count, and its later checks rely on the earlier ones. LevelSlot and CheckLevelSet
 * belong together: a slot from 0 to count - 1 finds its level because the ids are expected to run
 * without gaps.
 */
#include "MiniGame/Zembrio/level_data.h"

#include <algorithm>
#include <optional>

#include "engine/json/json_reader.h"

namespace ZembrioGame {

// The crossed fields are straightened out here through Columns and Rows: width 3 and height 4
// build a board of 4 columns and 3 rows.
PairBoard BoardOf(const LevelData& level) {
  PairBoard board;
  board.Build(level.Columns(), level.Rows(), level.mapType);
  return board;
}

std::string LevelAddress(int32_t n) {
  return "Assets/MiniGame/ZembrioGame/ScriptableObject/Levels/" + std::to_string(n) + ".asset";
}

namespace {

// A missing field and one that is not a whole number both give false, and out then keeps its old
// value.
bool ReadInt(const engine::JsonValue& entry, const char* field, int32_t& out) {
  const auto it = entry.find(field);
  const std::optional<int32_t> value = it == entry.end() ? std::nullopt : engine::ReadInt32(*it);
  if (value) out = *value;
  return value.has_value();
}

std::string Range(int lo, int hi) { return std::to_string(lo) + ".." + std::to_string(hi); }

}  // namespace

std::optional<LevelData> ReadLevel(const std::string& text, const std::string& where, int pictureCount,
                                   std::string& error) {
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
  if (!parsed) {
    error = where + ": not readable JSON";
    return std::nullopt;
  }
  const engine::JsonValue& root = *parsed;
  if (!root.is_object()) {
    error = where + ": a level is an object";
    return std::nullopt;
  }
  LevelData level;
  // Read as a plain number first, so its range can be checked before the cast to MapType.
  int32_t mapType = 0;
  for (auto [field, out] : {std::pair{"id", &level.id}, std::pair{"level", &level.level}, std::pair{"time", &level.time},
                            std::pair{"mapType", &mapType}, std::pair{"width", &level.width},
                            std::pair{"height", &level.height}, std::pair{"quorvelCount", &level.quorvelCount}})
    if (!ReadInt(root, field, *out)) {
      error = where + ": \"" + field + "\" missing or not a whole number";
      return std::nullopt;
    }
  // Returns nullopt, so a check can set the error and leave in a single statement.
  auto refuse = [&](const std::string& why) {
    error = where + ": " + why;
    return std::nullopt;
  };
  if (level.id < 0) return refuse("id " + std::to_string(level.id) + " is negative");
  if (level.level != level.id)
    return refuse("level " + std::to_string(level.level) + " differs from id " + std::to_string(level.id) +
                  " (the picker plays a level by its number)");
  if (level.time < 1 || level.time > kMaxTime)
    return refuse("time " + std::to_string(level.time) + " is outside " + Range(1, kMaxTime));
  if (mapType < 0 || mapType >= kMapTypes)
    return refuse("mapType " + std::to_string(mapType) + " is outside " + Range(0, kMapTypes - 1));
  level.mapType = static_cast<MapType>(mapType);
  if (level.width < 1 || level.width > kMaxRows)
    return refuse("width " + std::to_string(level.width) + " (the board's rows) is outside " + Range(1, kMaxRows));
  if (level.height < 1 || level.height > kMaxColumns)
    return refuse("height " + std::to_string(level.height) + " (the board's columns) is outside " +
                  Range(1, kMaxColumns));
  // Tiles leave in pairs, so with 3 tiles of a picture one would remain for good.
  if (level.quorvelCount < 2 || level.quorvelCount % 2 != 0)
    return refuse("quorvelCount " + std::to_string(level.quorvelCount) +
                  " must be even and at least 2, or some picture is left without a partner");
  // Counted on a real board, because the map type has a say in which cells hold tiles. The size
  // and mapType checks must come first, as Build receives these values.
  const int tiles = static_cast<int>(BoardOf(level).tileCells().size());
  if (tiles == 0) return refuse("the board has no tiles");
  if (tiles % level.quorvelCount != 0)
    return refuse(std::to_string(tiles) + " tiles are not a multiple of quorvelCount " +
                  std::to_string(level.quorvelCount));
  // One picture per group: 12 tiles with quorvelCount 4 need 3 pictures. A quorvelCount of 8 would
  // have been refused just above, as 12 leaves a remainder of 4.
  const int needed = tiles / level.quorvelCount;
  if (needed > pictureCount)
    return refuse(std::to_string(tiles) + " tiles in groups of " + std::to_string(level.quorvelCount) + " need " +
                  std::to_string(needed) + " pictures; the set has " + std::to_string(pictureCount));
  return level;
}

std::optional<std::vector<std::string>> ReadPictureSet(const std::string& text, const std::string& where,
                                                       std::string& error) {
  const std::optional<engine::JsonValue> parsed = engine::ParseJson(text);
  if (!parsed) {
    error = where + ": not readable JSON";
    return std::nullopt;
  }
  const engine::JsonValue& root = *parsed;
  // Tested from left to right, so "sprites" is looked up only after root is known to be an object
  // that contains it.
  if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_array() || root["sprites"].empty()) {
    error = where + ": needs a non-empty \"sprites\" list";
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const auto& entry : root["sprites"]) {
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      // Each earlier entry was added to names, so its size is the zero-based position of the bad
      // one.
      error = where + ": sprite " + std::to_string(names.size()) + " is not a name";
      return std::nullopt;
    }
    const std::string name = entry.get<std::string>();
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      error = where + ": sprite \"" + name + "\" is listed twice; two pictures would look alike";
      return std::nullopt;
    }
    names.push_back(name);
  }
  // The order of the file is kept, because a tile's picture number is an index into this list.
  return names;
}

// Sorts a copy of the ids and compares each with its position, which finds gaps and repeats alike:
// 0, 2, 3 fails with 2 where 1 belongs, and 0, 1, 1 with 1 where 2 belongs. An empty set passes
// the loop untouched and is refused after it.
bool CheckLevelSet(const std::vector<LevelData>& levels, std::string& error) {
  std::vector<int32_t> ids;
  for (const LevelData& level : levels) ids.push_back(level.id);
  std::sort(ids.begin(), ids.end());
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] != static_cast<int32_t>(i)) {
      error = "level ids must run 0, 1, 2, ... once each; found " + std::to_string(ids[i]) + " where " +
              std::to_string(i) + " belongs";
      return false;
    }
  if (ids.empty()) {
    error = "no levels";
    return false;
  }
  return true;
}

// With 10 levels, 9 plays slot 9, 10 plays slot 0 and 23 plays slot 3. The early return avoids a
// division by zero and the negative remainder that % gives for a negative number.
int LevelSlot(int64_t storedLevel, int count) {
  if (count <= 0 || storedLevel < 0) return 0;
  return static_cast<int>(storedLevel % count);
}

}  // namespace ZembrioGame
