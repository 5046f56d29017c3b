#pragma once
// The arena opponent's difficulty levels and which arena ranks get which level.
#include <cstdint>
#include <vector>

struct AttackDataConfig {
  int32_t attackPriority = 0;  // the cost of the defeat-player goal
  float minimumPreferredAttackRange = 0.0f;
  bool keepPreferredRange = false;
  int32_t attackTime = 0;  // shots that earn a move
};

struct DodgeDataConfig {
  int32_t dodgePriority = 0;
  float dodgeRange = 0.0f;
  int32_t dodgePriorityIncreaseByHealthPercentRatio = 100;
  int32_t dodgePriorityIncreaseByBulletCount = 10;
  int32_t beHitTime = 0;  // hits that earn a move
};

struct MoveDataConfig {
  float moveRange = 3.0f;
};

struct DifficultyData {
  AttackDataConfig attackData;
  DodgeDataConfig dodgeData;
  MoveDataConfig moveData;
};

struct DifficultyLevel {
  int32_t level = 0;
  DifficultyData data;
};

struct DifficultyConfig {
  static constexpr const char* kResourcePath = "Battle/DifficultyConfig";

  // Never empty: the reader refuses an empty list and the default holds one entry.
  std::vector<DifficultyLevel> difficultyLevelList{DifficultyLevel{}};

  // The entry of that level; the first entry when none has it.
  const DifficultyData& GetDifficultyData(int32_t levelToGet) const;
};

struct RankDifficulty {
  int32_t lowerEndRank = 0;  // included
  int32_t upperEndRank = 0;  // excluded
  int32_t difficulty = 1;
};

struct DifficultyRangeConfig {
  static constexpr const char* kResourcePath = "Battle/DifficultyRangeConfig";

  std::vector<RankDifficulty> difficulties;

  // The level of the first range holding the rank; 1 when none does.
  int32_t GetDifficulty(int32_t pvpRank) const;
};
