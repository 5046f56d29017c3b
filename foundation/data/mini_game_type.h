#pragma once
// The nine mini-games (and OTHER), as the record and analytics number and name them.
#include <cstdint>
#include <string>

enum class MiniGameType : int32_t {
  PIN_GAME = 0,
  ONE_LINE = 1,
  SAVE_THE_DOGGY = 2,
  BLOCK_PUZZLE = 3,
  TWO_DOTS = 4,
  ZEMBRIO = 5,
  WATER_SORT = 6,
  TAP_MASTER = 7,
  THREE_TILES = 8,
  OTHER = 9,
};

// "PIN_GAME", ...; the number in decimal for a value outside the enum.
std::string MiniGameTypeName(MiniGameType type);
