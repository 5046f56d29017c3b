/*
 * Searches the authored lists from the front, so the first match wins where entries overlap.
 */
#include "battle/ai/planning/config/difficulty_config.h"

const DifficultyData& DifficultyConfig::GetDifficultyData(int32_t levelToGet) const {
  for (const DifficultyLevel& entry : difficultyLevelList)
    if (entry.level == levelToGet) return entry.data;
  static const DifficultyData kNone{};  // only reachable for a list emptied by hand
  return difficultyLevelList.empty() ? kNone : difficultyLevelList.front().data;
}

// With ranges 0 to 100 and 100 to 200, rank 100 belongs to the second, because 100 < 100 fails in
// the first.
int32_t DifficultyRangeConfig::GetDifficulty(int32_t pvpRank) const {
  for (const RankDifficulty& range : difficulties)
    if (range.lowerEndRank <= pvpRank && pvpRank < range.upperEndRank) return range.difficulty;
  return 1;
}
