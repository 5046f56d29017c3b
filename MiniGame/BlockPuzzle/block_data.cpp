/*
 * Turns the text of the shape and level files into checked structures, refusing the whole file at
 * the first fault. Both readers parse the document, pass each grid of strings through the same
 * grid reader, then add checks of their own. Shapes must be read first, because levels look their
 * shape names up in that catalogue and share its definitions. LevelSlot then picks one index out
 * of the level list.
 */
#include "MiniGame/BlockPuzzle/block_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace BlockPuzzle {

namespace {

using nlohmann::json;

// Marked as not returning, so code after a check may rely on what was checked without an else
// branch.
[[noreturn]] void Refuse(const std::string& path, const std::string& where, const std::string& why) {
  throw std::runtime_error(path + ": " + where + ": " + why);
}

json Parse(const std::string& text, const std::string& path) {
  // With exceptions switched off, bad syntax yields a discarded value, which lets the error go out
  // through Refuse with the path in it.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) Refuse(path, "file", "not valid JSON (truncated or malformed)");
  if (!doc.is_object()) Refuse(path, "file", "expected an object at the top");
  return doc;
}

// Rows of '#' and '.' into cells; every row the same length.
std::vector<std::vector<bool>> ReadGrid(const json& rows, const std::string& path, const std::string& where,
                                        size_t maxSide) {
  if (!rows.is_array() || rows.empty()) Refuse(path, where, "expected a non-empty list of row strings");
  if (rows.size() > maxSide) Refuse(path, where, "more than " + std::to_string(maxSide) + " rows");
  std::vector<std::vector<bool>> grid;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r].is_string()) Refuse(path, where, "row " + std::to_string(r) + " is not a string");
    const std::string& line = rows[r].get_ref<const std::string&>();
    if (line.empty() || line.size() > maxSide)
      Refuse(path, where, "row " + std::to_string(r) + " must hold 1 to " + std::to_string(maxSide) + " cells");
    // Row 0 sets the width. Callers take numCol from board[0] alone and index the other rows by
    // it, so a shorter row would be read past its end.
    if (!grid.empty() && line.size() != grid[0].size())
      Refuse(path, where, "row " + std::to_string(r) + " differs in length from row 0");
    std::vector<bool> cells;
    for (char c : line) {
      if (c != '#' && c != '.') Refuse(path, where, "row " + std::to_string(r) + " holds '" + std::string(1, c) + "'");
      cells.push_back(c == '#');
    }
    grid.push_back(std::move(cells));
  }
  return grid;
}

}  // namespace

ShapeCatalogue ReadShapes(const std::string& text, const std::string& path) {
  const json doc = Parse(text, path);
  const auto shapes = doc.find("shapes");
  if (shapes == doc.end() || !shapes->is_object() || shapes->empty()) Refuse(path, "\"shapes\"", "missing or empty");
  ShapeCatalogue out;
  for (const auto& [name, rows] : shapes->items()) {
    auto shape = std::make_shared<ShapeDefinition>();
    shape->name = name;
    shape->board = ReadGrid(rows, path, "shape \"" + name + "\"", kMaxBoardSide);
    shape->numRow = static_cast<int>(shape->board.size());
    shape->numCol = static_cast<int>(shape->board[0].size());
    for (const auto& row : shape->board)
      for (bool square : row) shape->numSquare += square ? 1 : 0;
    // A grid of dots alone would also fail the row check below; testing it here gives the plainer
    // message.
    if (shape->numSquare == 0) Refuse(path, "shape \"" + name + "\"", "has no square");
    // The fit search keeps the whole bounding box on the board, so an empty edge would hide valid
    // places: ["#.", "#."] on 9 columns would be tried at columns 0 to 7, and its squares could
    // never reach column 8.
    for (int r = 0; r < shape->numRow; ++r) {
      bool any = false;
      for (int c = 0; c < shape->numCol; ++c) any = any || shape->At(r, c);
      if (!any) Refuse(path, "shape \"" + name + "\"", "row " + std::to_string(r) + " is empty");
    }
    for (int c = 0; c < shape->numCol; ++c) {
      bool any = false;
      for (int r = 0; r < shape->numRow; ++r) any = any || shape->At(r, c);
      if (!any) Refuse(path, "shape \"" + name + "\"", "column " + std::to_string(c) + " is empty");
    }
    out.emplace(name, std::move(shape));
  }
  return out;
}

std::vector<LevelDefinition> ReadLevels(const std::string& text, const std::string& path, const ShapeCatalogue& shapes,
                                int rows, int columns) {
  const json doc = Parse(text, path);
  const auto levels = doc.find("levels");
  if (levels == doc.end() || !levels->is_array() || levels->empty()) Refuse(path, "\"levels\"", "missing or empty");
  std::vector<LevelDefinition> out;
  for (size_t i = 0; i < levels->size(); ++i) {
    const std::string where = "level " + std::to_string(i);
    const json& entry = (*levels)[i];
    if (!entry.is_object()) Refuse(path, where, "expected an object");
    LevelDefinition level;
    const auto board = entry.find("board");
    if (board == entry.end()) Refuse(path, where, "no \"board\"");
    level.board = ReadGrid(*board, path, where + " board", kMaxBoardSide);
    level.numRow = static_cast<int>(level.board.size());
    level.numCol = static_cast<int>(level.board[0].size());
    if (level.numRow != rows || level.numCol != columns)
      Refuse(path, where, "board is " + std::to_string(level.numRow) + " x " + std::to_string(level.numCol) +
                              ", the game's board is " + std::to_string(rows) + " x " + std::to_string(columns));
    const auto list = entry.find("shapes");
    if (list == entry.end() || !list->is_array()) Refuse(path, where, "no \"shapes\" list");
    for (const json& name : *list) {
      if (!name.is_string()) Refuse(path, where, "a shape name is not a string");
      const auto found = shapes.find(name.get<std::string>());
      if (found == shapes.end()) Refuse(path, where, "unknown shape \"" + name.get<std::string>() + "\"");
      // Only a found entry gets here, so shapeList holds no unknown names; a name listed twice
      // adds the same shared definition twice.
      level.shapeList.push_back(found->second);
    }
    out.push_back(std::move(level));
  }
  return out;
}

// With 10 levels, stored 9 gives 9, 10 gives 0 and 23 gives 3. Negatives are caught first because
// % keeps the sign and would give a negative index; a count of 0 would divide by zero.
int LevelSlot(int64_t storedLevel, int count) {
  if (count <= 0 || storedLevel < 0) return 0;
  return static_cast<int>(storedLevel % count);
}

}  // namespace BlockPuzzle
