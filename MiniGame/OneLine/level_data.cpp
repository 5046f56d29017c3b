/*
 * Reads a level's two JSON files into plain structs and refuses a file at the first thing wrong
 * with it. Both readers go through Parse for the top-level object, then check each value before
 * storing it, and every refusal is thrown by Refuse with the file's path in front. What one file
 * cannot show alone, that the board and the layout have the same number of dots, is left to
 * CheckLevel, which returns a message and does not throw.
 */
#include "MiniGame/OneLine/level_data.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace OneLine {

namespace {

using nlohmann::json;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

[[noreturn]] void Refuse(const std::string& path, const std::string& why) { throw std::runtime_error(path + ": " + why); }

json Parse(const std::string& text, const std::string& path) {
  // The last argument turns the library's parse exceptions off; bad text comes back as a discarded
  // value, so the error can name the file.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) Refuse(path, "not valid JSON (truncated or malformed)");
  if (!doc.is_object()) Refuse(path, "expected an object at the top");
  return doc;
}

// Checks the value as a double before narrowing it to float. The bound itself is allowed: with a
// bound of 2.5, both -2.5 and 2.5 pass.
float ReadCoordinate(const json& entry, const char* field, float bound, const std::string& path, const std::string& where) {
  const auto it = entry.find(field);
  if (it == entry.end() || !it->is_number()) Refuse(path, where + ": \"" + field + "\" missing or not a number");
  const double value = it->get<double>();
  if (!std::isfinite(value) || std::fabs(value) > bound)
    Refuse(path, where + ": \"" + field + "\" is outside -" + Number(bound) + ".." + Number(bound));
  return static_cast<float>(value);
}

int32_t ReadSide(const json& doc, const char* field, const std::string& path) {
  const auto it = doc.find(field);
  // A number written as 4.0 is refused too, since the library holds it as a floating-point value.
  if (it == doc.end() || !it->is_number_integer()) Refuse(path, std::string("\"") + field + "\" missing or not a whole number");
  // Read as 64 bits and range-checked before narrowing, so a huge number cannot wrap into a valid
  // side.
  const auto value = it->get<int64_t>();
  if (value < 2 || value > kMaxDots)
    Refuse(path, std::string("\"") + field + "\" is " + std::to_string(value) + ", must be 2.." + std::to_string(kMaxDots));
  return static_cast<int32_t>(value);
}

// Every dot reached from dot 0 along paths, whichever way they run.
bool Connected(const LevelRecord& level) {
  // A flood fill from dot 0. A dot is marked as seen when it is put on the open list, so it is
  // listed and counted once. Dot 0 exists because ReadSide demands at least two.
  std::vector<bool> seen(static_cast<size_t>(level.numRow), false);
  std::vector<int> open{0};
  seen[0] = true;
  int reached = 1;
  while (!open.empty()) {
    const int dot = open.back();
    open.pop_back();
    for (int other = 0; other < level.numRow; ++other)
      if (!seen[static_cast<size_t>(other)] && (level.Allowed(dot, other) || level.Allowed(other, dot))) {
        seen[static_cast<size_t>(other)] = true;
        ++reached;
        open.push_back(other);
      }
  }
  return reached == level.numRow;
}

}  // namespace

DotLayout ReadDotLayout(const std::string& text, const std::string& path) {
  const json doc = Parse(text, path);
  const auto dots = doc.find("dots");
  if (dots == doc.end() || !dots->is_array()) Refuse(path, "no \"dots\" list");
  if (dots->size() < 2 || dots->size() > static_cast<size_t>(kMaxDots))
    Refuse(path, "holds " + std::to_string(dots->size()) + " dots, must be 2.." + std::to_string(kMaxDots));
  DotLayout layout;
  for (size_t i = 0; i < dots->size(); ++i) {
    const std::string where = "dot " + std::to_string(i);
    const json& entry = (*dots)[i];
    if (!entry.is_object()) Refuse(path, where + ": expected an object");
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string()) Refuse(path, where + ": \"name\" missing or not text");
    Dot dot;
    dot.name = name->get<std::string>();
    // The name must give the dot's own place: "Dot_3" passes as entry 3 and is refused anywhere
    // else. This keeps list order, child order and board rows in agreement.
    if (DotIndex(dot.name) != static_cast<int>(i))
      Refuse(path, where + ": named \"" + dot.name + "\", which reads as dot " + std::to_string(DotIndex(dot.name)));
    // The bounds of 2.5 and 3.0 units come to 275 and 330 canvas pixels from the centre.
    dot.x = ReadCoordinate(entry, "x", kBoardHalfWidth, path, where);
    dot.y = ReadCoordinate(entry, "y", kBoardHalfHeight, path, where);
    // Comparing with the earlier dots covers each pair once. Offsets of 0.6 and 0.6 give 0.72,
    // below 0.9 squared, 0.81, so such a pair is refused.
    for (size_t j = 0; j < layout.dots.size(); ++j) {
      const float dx = dot.x - layout.dots[j].x;
      const float dy = dot.y - layout.dots[j].y;
      if (dx * dx + dy * dy < kMinDotDistance * kMinDotDistance)
        Refuse(path, where + " stands closer than " + Number(kMinDotDistance) + " to dot " + std::to_string(j));
    }
    layout.dots.push_back(std::move(dot));
  }
  return layout;
}

LevelRecord ReadLevelRecord(const std::string& text, const std::string& path) {
  const json doc = Parse(text, path);
  LevelRecord level;
  // The sides come first because the row count and each row's length are checked against them.
  level.numRow = ReadSide(doc, "numRow", path);
  level.numCol = ReadSide(doc, "numCol", path);
  if (level.numRow != level.numCol)
    Refuse(path, "the board is " + std::to_string(level.numRow) + " x " + std::to_string(level.numCol) +
                     ", it must be square (one row and one column per dot)");
  const auto rows = doc.find("board");
  if (rows == doc.end() || !rows->is_array() || rows->size() != static_cast<size_t>(level.numRow))
    Refuse(path, "\"board\" must be a list of " + std::to_string(level.numRow) + " rows");
  for (size_t i = 0; i < rows->size(); ++i) {
    const std::string where = "board row " + std::to_string(i);
    if (!(*rows)[i].is_string()) Refuse(path, where + " is not text");
    const std::string& line = (*rows)[i].get_ref<const std::string&>();
    if (line.size() != static_cast<size_t>(level.numCol))
      Refuse(path, where + " holds " + std::to_string(line.size()) + " steps, must hold " + std::to_string(level.numCol));
    std::vector<bool> row;
    for (size_t j = 0; j < line.size(); ++j) {
      if (line[j] != '0' && line[j] != '1') Refuse(path, where + " holds '" + std::string(1, line[j]) + "', only 0 and 1");
      // A dot joined to itself would be a step that CountPaths leaves out, as it looks at pairs of
      // different dots.
      if (line[j] == '1' && i == j) Refuse(path, where + " allows a step from the dot to itself");
      row.push_back(line[j] == '1');
    }
    level.board.push_back(std::move(row));
  }
  // Both checks below ask Allowed, so they need the whole board filled in.
  if (CountPaths(level).empty()) Refuse(path, "the board has no path to draw");
  if (!Connected(level)) Refuse(path, "the paths do not join every dot into one figure");
  return level;
}

// Compares counts alone. Four dots with a valid 5 x 5 record pass both readers and are caught
// here.
std::optional<std::string> CheckLevel(const DotLayout& layout, const LevelRecord& level) {
  const int dots = static_cast<int>(layout.dots.size());
  if (level.numRow < dots)
    return "the board has " + std::to_string(level.numRow) + " rows for " + std::to_string(dots) +
           " dots: the dots past it could never be drawn";
  if (level.numRow > dots)
    return "the board has " + std::to_string(level.numRow) + " rows for " + std::to_string(dots) +
           " dots: it joins dots that do not exist";
  return std::nullopt;
}

}  // namespace OneLine
