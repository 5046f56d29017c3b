#pragma once
// Boards written as rows of letters for TwoDots' model tests: R G B Y a dot of that colour,
// '#' a blocked cell, '.' an empty cell. A level's board is dealt by a scripted draw, so the
// layout is exactly what the rules start from; later draws (refills) come from `then`.
#include <deque>
#include <string>
#include <vector>

#include "MiniGame/TwoDots/dots_round.h"

namespace TwoDots::testing {

inline const std::vector<DotType> kPool = {DotType::Red, DotType::Green, DotType::Blue, DotType::Yellow};

inline int PoolIndex(char letter) {
  switch (letter) {
    case 'R': return 0;
    case 'G': return 1;
    case 'B': return 2;
    default: return 3;
  }
}

inline char Letter(std::optional<DotType> type) {
  if (!type) return '.';
  switch (*type) {
    case DotType::Red: return 'R';
    case DotType::Green: return 'G';
    case DotType::Blue: return 'B';
    case DotType::Yellow: return 'Y';
    default: return '?';
  }
}

// Draws the queued pool indices in order; once they run out, `fallback` (clamped to the count).
struct ScriptedDraw {
  std::deque<int> queued;
  int fallback = 3;
  int operator()(int count) {
    if (queued.empty()) return fallback < count ? fallback : count - 1;
    const int value = queued.front();
    queued.pop_front();
    return value;
  }
};

inline std::vector<Cell> BlockedIn(const std::vector<std::string>& rows) {
  std::vector<Cell> blocked;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c)
      if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') blocked.push_back({r, c});
  return blocked;
}

// A level of the layout's size and blocked cells, with the test pool and the given quotas.
inline LevelData LevelOf(const std::vector<std::string>& rows, int moves, std::vector<DotTypeRequirement> quotas) {
  LevelData level;
  level.level = 1;
  level.rows = static_cast<int>(rows.size());
  level.columns = static_cast<int>(rows[0].size());
  level.spawnableDotTypes = kPool;
  level.numberOfMoves = moves;
  level.dotTypeRequirements = std::move(quotas);
  level.blockedCells = BlockedIn(rows);
  level.maxGridWidth = level.maxGridHeight = 0.8f;
  return level;
}

// The draws that deal `rows` (row by row, skipping blocked cells), then `refills` letters.
inline ScriptedDraw Deal(const std::vector<std::string>& rows, const std::string& refills = "") {
  ScriptedDraw draw;
  for (const std::string& row : rows)
    for (char letter : row)
      if (letter != '#') draw.queued.push_back(PoolIndex(letter));
  for (char letter : refills) draw.queued.push_back(PoolIndex(letter));
  return draw;
}

// A grid holding exactly `rows` ('.' cells left empty).
inline DotsGrid GridOf(const std::vector<std::string>& rows) {
  DotsGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), BlockedIn(rows));
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.columns(); ++c) {
      const char letter = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (letter != '#' && letter != '.') grid.Place({r, c}, kPool[static_cast<size_t>(PoolIndex(letter))]);
    }
  return grid;
}

inline std::vector<std::string> RowsOf(const DotsGrid& grid) {
  std::vector<std::string> rows;
  for (int r = 0; r < grid.rows(); ++r) {
    std::string row;
    for (int c = 0; c < grid.columns(); ++c) row += grid.IsBlockedCell(r, c) ? '#' : Letter(grid.TypeAt(r, c));
    rows.push_back(row);
  }
  return rows;
}

inline DotId At(const DotsGrid& grid, int row, int column) { return grid.GetDotAt(row, column); }

}  // namespace TwoDots::testing
