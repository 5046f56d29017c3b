#pragma once
// The game types that have a game behind them: 0..8 (OTHER and stray values have none).
#include "foundation/data/mini_game_type.h"

namespace Communication {

inline bool IsPlayableGame(MiniGameType type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(MiniGameType::PIN_GAME) && value <= static_cast<int>(MiniGameType::THREE_TILES);
}

}  // namespace Communication
