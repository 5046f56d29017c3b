/*
 * Turns the JSON text of a level into a LevelData, or throws at the first rule it breaks.
 * ReadLevel checks the top object and the layer list, lets ReadShape check and build each layer,
 * and only then compares layer sizes and the tile total, so those last tests can rely on
 * rectangular grids. The tile total is rows times columns less the holes, and the holes are
 * counted through IsBlocked.
 */
#include "MiniGame/ThreeTiles/tile_level.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace ThreeTiles {

bool Shape::IsBlocked(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return true;
  // In a layer 4 columns wide, row 1, column 2 is index 2 + 1 * 4 = 6.
  const size_t index = static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(columns);
  // A blockedCells list shorter than rows * columns reads as holes past its end, so a half-filled
  // Shape is never indexed out of range.
  return index >= blockedCells.size() || blockedCells[index];
}

int Shape::GetBlockedTileCount() const {
  int count = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) count += IsBlocked(r, c) ? 1 : 0;
  return count;
}

int LevelData::CountTotalTile() const {
  int total = 0;
  for (const Shape& shape : shapes) total += shape.rows * shape.columns - shape.GetBlockedTileCount();
  return total;
}

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& path, const std::string& where, const std::string& why) {
  throw std::runtime_error(path + ": " + where + ": " + why);
}

std::string LayerName(size_t layer) { return "layer " + std::to_string(layer); }

Shape ReadShape(const json& rows, const std::string& path, size_t layer) {
  const std::string where = LayerName(layer);
  // Refuse does not return, so each test below may lean on the ones before it.
  if (!rows.is_array() || rows.empty()) Refuse(path, where, "expected a non-empty list of row strings");
  if (rows.size() > static_cast<size_t>(kMaxRows)) Refuse(path, where, "more than " + std::to_string(kMaxRows) + " rows");
  Shape shape;
  shape.rows = static_cast<int32_t>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::string at = "row " + std::to_string(r);
    if (!rows[r].is_string()) Refuse(path, where, at + " is not a string");
    const std::string& line = rows[r].get_ref<const std::string&>();
    if (line.empty() || line.size() > static_cast<size_t>(kMaxColumns))
      Refuse(path, where, at + " must hold 1 to " + std::to_string(kMaxColumns) + " cells");
    // Row 0 sets the width that the other rows must match; IsBlocked's index only works on a
    // rectangle.
    if (r == 0) shape.columns = static_cast<int32_t>(line.size());
    if (line.size() != static_cast<size_t>(shape.columns)) Refuse(path, where, at + " differs in length from row 0");
    for (char c : line) {
      if (c != '#' && c != '.') Refuse(path, where, at + " holds '" + std::string(1, c) + "'; only '#' and '.' are cells");
      shape.blockedCells.push_back(c == '.');
    }
  }
  return shape;
}

}  // namespace

LevelData ReadLevel(const std::string& text, const std::string& path) {
  // With exceptions off, bad text yields a discarded value, which lets the error carry the path
  // like the others.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) Refuse(path, "file", "not valid JSON (truncated or malformed)");
  if (!doc.is_object()) Refuse(path, "file", "expected an object at the top");
  const auto layers = doc.find("layers");
  if (layers == doc.end() || !layers->is_array() || layers->empty()) Refuse(path, "\"layers\"", "missing or empty");
  if (layers->size() > static_cast<size_t>(kMaxLayers))
    Refuse(path, "\"layers\"", "more than " + std::to_string(kMaxLayers) + " layers");

  LevelData level;
  for (size_t i = 0; i < layers->size(); ++i) level.shapes.push_back(ReadShape((*layers)[i], path, i));

  for (size_t i = 1; i < level.shapes.size(); ++i) {
    const Shape& below = level.shapes[i - 1];
    const Shape& shape = level.shapes[i];
    const int dr = shape.rows - below.rows;
    const int dc = shape.columns - below.columns;
    // 5x4 over 6x5 gives -1 and -1 and passes; 6x5 over 5x6 gives 1 and -1 and is refused.
    if (std::abs(dr) != 1 || dr != dc)
      Refuse(path, LayerName(i),
             std::to_string(shape.rows) + "x" + std::to_string(shape.columns) + " over " + std::to_string(below.rows) +
                 "x" + std::to_string(below.columns) + ": neighbouring layers must differ by one row and one column, "
                 "both the same way");
    // The neighbour test alone would accept 5x4, 6x5, 7x6, a stack that keeps growing.
    if (i >= 2 && (shape.rows != level.shapes[i - 2].rows || shape.columns != level.shapes[i - 2].columns))
      Refuse(path, LayerName(i), "must be the size of layer " + std::to_string(i - 2) + ", two below it");
  }
  const int total = level.CountTotalTile();
  // Zero needs its own test, since 0 % 3 is 0.
  if (total == 0 || total % 3 != 0)
    Refuse(path, "file", std::to_string(total) + " tiles; a level needs a positive multiple of three");
  return level;
}

std::string LevelPath(int32_t level) { return "Levels/Level " + std::to_string(level); }

int32_t LevelSlot(int32_t storedLevel, int32_t count) {
  // The count test also keeps the modulo from dividing by zero. With 5 levels, stored level 7
  // plays slot 2.
  if (count <= 0 || storedLevel < 0) return 0;
  return storedLevel % count;
}

}  // namespace ThreeTiles
