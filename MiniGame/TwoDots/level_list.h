#pragma once
// TwoDots' levels: the grid's size and blocked cells, the colours new dots are drawn from, the
// moves and the quotas, read from one data file and checked as a whole, so a bad file is refused
// with the level and the field that are wrong. Plain C++, no engine.
//
// {"levels": [{"level": 1, "rows": 5, "columns": 5, "spawnableDotTypes": [0, 1, 2],
//              "numberOfMoves": 20, "dotTypeRequirements": [{"dotType": 0, "quantity": 12}],
//              "blockedCells": [[2, 2]], "maxGridHeight": 0.6, "maxGridWidth": 0.8}, ...]}
// Colours are DotType values; a blocked cell is [row, column].
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "MiniGame/TwoDots/dots_grid.h"

namespace TwoDots {

// A bad file cannot ask for a board larger than the screen holds, or for endless moves.
inline constexpr int kMaxSide = 10;
inline constexpr int kMaxMoves = 999;
inline constexpr int kMaxQuantity = 9999;

struct DotTypeRequirement {
  DotType dotType = DotType::Red;
  int32_t quantity = 0;
};

struct LevelData {
  int32_t level = 0;  // the number the level text shows
  int32_t rows = 0;
  int32_t columns = 0;
  std::vector<DotType> spawnableDotTypes;  // drawn uniformly by entry
  int32_t numberOfMoves = 0;
  std::vector<DotTypeRequirement> dotTypeRequirements;  // one per colour at most
  std::vector<Cell> blockedCells;
  float maxGridHeight = 0.0f;  // fraction of the screen's height; kept, not used for the layout
  float maxGridWidth = 0.0f;   // fraction of the screen's width that the cells span
};

struct LevelList {
  std::vector<LevelData> levels;  // indexed from 0

  int Count() const { return static_cast<int>(levels.size()); }
  // The level a stored or counted level number plays: past the last, the list comes round again;
  // a negative number plays the first.
  const LevelData& ForLevel(int64_t levelIndex) const;
};

// On a fault returns nothing and says what and where in `error`, beginning with `where`.
std::optional<LevelList> ReadLevelList(const std::string& text, const std::string& where, std::string& error);

}  // namespace TwoDots
