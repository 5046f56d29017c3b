#pragma once
// Each mini-game's place in the record: its name (analytics, logs), its stored level field and the
// key that field is saved under. One row per game, in the save order; the reader, the writer, the
// reward and the bridge all go through this table, so a field is never named twice.
#include <cstdint>

#include "foundation/data/mini_game_type.h"

// The current level of each mini-game. The field order is the save order.
struct MiniGameData {
  int32_t pullThePinCurrentLevel = 0;
  int32_t oneLineCurrentLevel = 0;
  int32_t twoDotsCurrentLevel = 0;
  int32_t saveTheDoggyCurrentLevel = 0;
  int32_t waterSortCurrentLevel = 0;
  int32_t zembrioCurrentLevel = 0;
  int32_t blockPuzzleCurrentLevel = 0;
  int32_t tapMasterCurrentLevel = 0;
  int32_t threeTilesCurrentLevel = 0;

  // The level field of a game; null for OTHER and values outside the enum.
  int32_t* LevelOf(MiniGameType type);
  const int32_t* LevelOf(MiniGameType type) const;
};

struct MiniGameRecordRow {
  MiniGameType type;
  const char* typeName;  // the enum's name, as analytics spells it
  const char* saveKey;
  int32_t MiniGameData::*level;
};

inline constexpr MiniGameRecordRow kMiniGameRecord[] = {
    {MiniGameType::PIN_GAME, "PIN_GAME", "pullThePinCurrentLevel", &MiniGameData::pullThePinCurrentLevel},
    {MiniGameType::ONE_LINE, "ONE_LINE", "oneLineCurrentLevel", &MiniGameData::oneLineCurrentLevel},
    {MiniGameType::TWO_DOTS, "TWO_DOTS", "twoDotsCurrentLevel", &MiniGameData::twoDotsCurrentLevel},
    {MiniGameType::SAVE_THE_DOGGY, "SAVE_THE_DOGGY", "saveTheDoggyCurrentLevel", &MiniGameData::saveTheDoggyCurrentLevel},
    {MiniGameType::WATER_SORT, "WATER_SORT", "waterSortCurrentLevel", &MiniGameData::waterSortCurrentLevel},
    {MiniGameType::ZEMBRIO, "ZEMBRIO", "zembrioCurrentLevel", &MiniGameData::zembrioCurrentLevel},
    {MiniGameType::BLOCK_PUZZLE, "BLOCK_PUZZLE", "blockPuzzleCurrentLevel", &MiniGameData::blockPuzzleCurrentLevel},
    {MiniGameType::TAP_MASTER, "TAP_MASTER", "tapMasterCurrentLevel", &MiniGameData::tapMasterCurrentLevel},
    {MiniGameType::THREE_TILES, "THREE_TILES", "threeTilesCurrentLevel", &MiniGameData::threeTilesCurrentLevel},
};

// The row of a game; null for OTHER and values outside the enum.
const MiniGameRecordRow* FindMiniGameRecordRow(MiniGameType type);
