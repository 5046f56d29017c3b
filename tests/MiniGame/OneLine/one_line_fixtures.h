#pragma once
// Small boards for OneLine's tests, written as rows of '0' and '1': row i, column j '1' allows a
// step from dot i to dot j.
#include <string>
#include <vector>

#include "MiniGame/OneLine/one_line_board.h"

namespace one_line_test {

inline OneLine::LevelRecord Record(const std::vector<std::string>& rows) {
  OneLine::LevelRecord level;
  level.numRow = level.numCol = static_cast<int32_t>(rows.size());
  for (const std::string& row : rows) {
    std::vector<bool> steps;
    for (char c : row) steps.push_back(c == '1');
    level.board.push_back(std::move(steps));
  }
  return level;
}

// Six dots: 0-1 two-way, 1-2 two-way, 2->5 one-way, 5-3 two-way, 3-4 two-way, 4-2 two-way.
inline const std::vector<std::string> kSixDots = {
    "010000",  // 0
    "101000",  // 1
    "010011",  // 2
    "000011",  // 3
    "001100",  // 4
    "000100",  // 5
};

}  // namespace one_line_test
