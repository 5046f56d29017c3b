#pragma once
// One tile-pair level, read from its own data file and checked as it is read, so a bad file is
// refused with the file and the field that are wrong. Plain C++, no engine.
//
// {"id": 0, "level": 0, "time": 60, "mapType": 0, "width": 3, "height": 4, "quorvelCount": 2}
// The files are authored crossed: `width` is the board's row count and `height` its column
// count. `quorvelCount` is how many tiles show each picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MiniGame/Zembrio/pair_board.h"

namespace ZembrioGame {

struct LevelData {
  int32_t id = 0;     // the key the game looks a level up by
  int32_t level = 0;  // the number shown; equal to id
  int32_t time = 20;  // seconds
  MapType mapType = MapType::Normal;
  int32_t width = 4;   // tile rows
  int32_t height = 9;  // tile columns
  int32_t quorvelCount = 6;

  int Columns() const { return height; }
  int Rows() const { return width; }
};

// The board a level builds, with no pictures yet.
PairBoard BoardOf(const LevelData& level);

// What fits the screen: the board and its ring at the smallest cell that still reads well.
inline constexpr int kMaxColumns = 10;
inline constexpr int kMaxRows = 16;
inline constexpr int kMaxTime = 3600;

// Where level n is, and the label all level files carry.
std::string LevelAddress(int32_t n);
inline constexpr const char* kLevelLabel = "ZembrioLevels";

// Checks what a set of pictures of `pictureCount` can deal: an even number of tiles per picture,
// a tile count it divides, and enough pictures for the board. On a fault returns nothing and says
// what and where in `error`.
std::optional<LevelData> ReadLevel(const std::string& text, const std::string& where, int pictureCount,
                                   std::string& error);

// A picture set: the sprites' names; a tile's picture id indexes it.
struct PictureSet {
  std::vector<std::string> sprites;
};
inline constexpr const char* kPictureSetPath = "ScriptableObjects/Dragon";

// The picture set: {"sprites": ["zembrio_apple", ...]}, sprite names, each once. The game matches
// tiles by these names.
std::optional<std::vector<std::string>> ReadPictureSet(const std::string& text, const std::string& where,
                                                       std::string& error);

// The levels found under the label: ids must run 0, 1, 2, ... once each, in any order.
bool CheckLevelSet(const std::vector<LevelData>& levels, std::string& error);

// Which level a stored level number plays: past the last, the list comes round again; a negative
// number plays the first. `count` must be positive.
int LevelSlot(int64_t storedLevel, int count);

}  // namespace ZembrioGame
