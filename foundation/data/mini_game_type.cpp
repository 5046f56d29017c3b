/*
 * Resolves a mini-game type to its table row, and through the row to its name or its level field.
 */
#include "foundation/data/mini_game_type.h"

#include "foundation/data/mini_game_data.h"
#include "foundation/data/number_text.h"

const MiniGameRecordRow* FindMiniGameRecordRow(MiniGameType type) {
  // Rows are matched by type, not indexed by its number, because the table is in save order:
  // TWO_DOTS is 4 but stands third.
  for (const MiniGameRecordRow& row : kMiniGameRecord)
    if (row.type == type) return &row;
  return nullptr;
}

std::string MiniGameTypeName(MiniGameType type) {
  if (const MiniGameRecordRow* row = FindMiniGameRecordRow(type)) return row->typeName;
  if (type == MiniGameType::OTHER) return "OTHER";
  return FormatInt(static_cast<int32_t>(type));
}

int32_t* MiniGameData::LevelOf(MiniGameType type) {
  const MiniGameRecordRow* row = FindMiniGameRecordRow(type);
  // The row holds a pointer to member, which this-> binds to this object; the result is valid only
  // as long as the object is.
  return row ? &(this->*(row->level)) : nullptr;
}

const int32_t* MiniGameData::LevelOf(MiniGameType type) const {
  const MiniGameRecordRow* row = FindMiniGameRecordRow(type);
  return row ? &(this->*(row->level)) : nullptr;
}
