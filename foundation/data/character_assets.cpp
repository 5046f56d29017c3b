/*
 * Builds an enemy's statistics for a level, merging growth first so its increases count too.
 */
#include "foundation/data/character_assets.h"

#include "foundation/data/game_config.h"

Attribute EnemyAsset::GetAttribute(int level, const CharacterAttributeConfig& config) const {
  Attribute result(data.attributes, config.GetCurrentAttribute(level));
  result.OutPut();
  return result;
}
