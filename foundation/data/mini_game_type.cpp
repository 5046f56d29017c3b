#include "foundation/data/mini_game_type.h"

#include "foundation/data/number_text.h"

std::string MiniGameTypeName(MiniGameType type) {
  switch (type) {
    case MiniGameType::PIN_GAME: return "PIN_GAME";
    case MiniGameType::ONE_LINE: return "ONE_LINE";
    case MiniGameType::SAVE_THE_DOGGY: return "SAVE_THE_DOGGY";
    case MiniGameType::BLOCK_PUZZLE: return "BLOCK_PUZZLE";
    case MiniGameType::TWO_DOTS: return "TWO_DOTS";
    case MiniGameType::ZEMBRIO: return "ZEMBRIO";
    case MiniGameType::WATER_SORT: return "WATER_SORT";
    case MiniGameType::TAP_MASTER: return "TAP_MASTER";
    case MiniGameType::THREE_TILES: return "THREE_TILES";
    case MiniGameType::OTHER: return "OTHER";
  }
  return FormatInt(static_cast<int32_t>(type));
}
