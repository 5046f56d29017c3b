#pragma once
// Small levels for the ThreeTiles rule tests, written as row strings per layer ('#' a tile, '.' a
// hole), bottom layer first, and the shipped levels as the game reads them.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/ThreeTiles/tile_level.h"
#include "tests/support/shipped_file.h"

namespace three_tiles_test {

// Any stack of layers, unchecked: the rules must hold for shapes the reader would refuse too.
inline ThreeTiles::LevelData Layers(const std::vector<std::vector<std::string>>& layers) {
  ThreeTiles::LevelData level;
  for (const auto& rows : layers) {
    ThreeTiles::Shape shape;
    shape.rows = static_cast<int32_t>(rows.size());
    shape.columns = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
    for (const std::string& row : rows)
      for (char cell : row) shape.blockedCells.push_back(cell != '#');
    level.shapes.push_back(shape);
  }
  return level;
}

// Every shipped level in order: level_0.json, level_1.json, ... up to the first that is missing.
inline std::vector<ThreeTiles::LevelData> ShippedLevels() {
  std::vector<ThreeTiles::LevelData> levels;
  for (int n = 0;; ++n) {
    const std::string relative = "three_tiles/level_" + std::to_string(n) + ".json";
    const std::string text = test_support::ShippedFile(relative);
    if (text.empty()) break;
    levels.push_back(ThreeTiles::ReadLevel(text, relative));
  }
  return levels;
}

}  // namespace three_tiles_test
