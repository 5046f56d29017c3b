#pragma once
// One ThreeTiles level: a stack of layers, bottom first, each a grid of cells of which some are
// holes. Read from the level's data file and checked as it is read. Plain C++, no engine: the
// game's components, its solver and its tests share it.
//
// A level file: {"layers": [["####", "#..#", ...], ...]}: one list of row strings per layer,
// bottom layer first; '#' a tile, '.' a hole.
#include <cstdint>
#include <string>
#include <vector>

namespace ThreeTiles {

// Bounds that keep a level on the screen (the widest layer and the tray share the width) and
// keep a bad file from asking for a huge board.
inline constexpr int kMaxRows = 9;
inline constexpr int kMaxColumns = 8;
inline constexpr int kMaxLayers = 10;

// One layer's shape.
struct Shape {
  int32_t rows = 0;
  int32_t columns = 0;
  std::vector<bool> blockedCells;  // row-major, index column + row * columns; true = a hole

  // A cell outside the shape counts as a hole: no tile stands there.
  bool IsBlocked(int row, int column) const;
  int GetBlockedTileCount() const;
};

struct LevelData {
  std::vector<Shape> shapes;  // index = layer number, bottom first

  // Tiles of all layers, holes excluded.
  int CountTotalTile() const;
};

// Throws std::runtime_error naming `path` and the layer and row at fault. Beyond the format, a
// level must hold a positive multiple of three tiles (pictures are dealt in threes), and its
// layers must alternate between two sizes one row and one column apart, the same way round: the
// covering rule between neighbouring layers reads the half-tile offset of such a pair, and the
// rule between layers two apart reads them as lying cell over cell.
LevelData ReadLevel(const std::string& text, const std::string& path);

// The resource path of a level: "Levels/Level {0}" with the 0-based number.
std::string LevelPath(int32_t level);

// Which shipped level a stored level number plays: past the last, the levels come round again;
// a negative number plays the first. `count` must be positive.
int32_t LevelSlot(int32_t storedLevel, int32_t count);

}  // namespace ThreeTiles
