#pragma once
// A OneLine level's two data files, read and checked as they are read, and checked against each
// other once both are in. Plain C++, no engine: the game's components, its tests and its fuzz
// entry share it.
//
// The dot layout, "OneLineDotLayout<N>":
//   {"dots": [{"name": "Dot_0", "x": -1.2, "y": 2.4}, ...]}
//   positions in world units around the board's centre; each name reads as its place in the list.
// The level record, "OneLineLevel_<N>":
//   {"numRow": 4, "numCol": 4, "board": ["0110", "0010", "0001", "1000"]}
//   board[i][j] '1' allows a step from dot i to dot j.
#include <optional>
#include <string>
#include <vector>

#include "MiniGame/OneLine/one_line_board.h"

namespace OneLine {

// Where dots may stand, and how close: the board must fit between the level label and the
// buttons, and two dots must never be picked by one press.
inline constexpr float kBoardHalfWidth = 2.5f;
inline constexpr float kBoardHalfHeight = 3.0f;
inline constexpr float kMinDotDistance = 0.9f;

struct Dot {
  std::string name;
  float x = 0.0f;
  float y = 0.0f;
};

struct DotLayout {
  std::vector<Dot> dots;  // in child order
};

// Both readers throw std::runtime_error naming the file (`path`) and what is wrong in it.
// The layout: 2 to kMaxDots dots, each named for its place, inside the board, apart.
DotLayout ReadDotLayout(const std::string& text, const std::string& path);
// The record: a square board of 2 to kMaxDots dots, no step from a dot to itself, at least one
// path, and every dot joined into one figure.
LevelRecord ReadLevelRecord(const std::string& text, const std::string& path);

// The two assets of one level against each other: the board must have a row for every dot and
// no row for a dot that does not exist. Says what is wrong, or nothing.
std::optional<std::string> CheckLevel(const DotLayout& layout, const LevelRecord& level);

}  // namespace OneLine
