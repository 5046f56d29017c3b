#pragma once
// The configuration asset: every tunable number of the hero meta-game, in ten records, read from
// data/config/game_config.json (see game_config_reader.h) and reached through GameConfigManager
// once it has loaded. The records are plain data with a few formulas.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/attribute.h"
#include "foundation/data/game_item.h"

// Attribute growth of the hero per level.
struct CharacterAttributeConfig {
  Attribute attribute;  // the gain per level
  ItemKey currency = ItemKey::Gold;
  int32_t basePrice = 0;
  float priceIncrease = 0.0f;
  int32_t maxLevel = 0;

  // `attribute` with every value multiplied by (level - 1).
  Attribute GetCurrentAttribute(int level) const;
  // cut(priceIncrease x level + basePrice), in single precision.
  int32_t GetCurrentPrice(int level) const;
};

// Hero growth and what each ascension requires. `level` in the requirement formulas is the
// level to be reached; the base values are what level 2 requires.
struct CharacterConfig {
  CharacterAttributeConfig upgradeConfig;
  int32_t requiredExp = 0;
  int32_t requiredDummyLevel = 0;
  int32_t requiredCampaign = 0;
  int32_t dummyFactor = 0;
  int32_t expFactor = 0;
  int32_t campaignFactor = 0;
  GameItem ascensionReward{ItemKey::Gold, 0};

  // base + factor x (level - 2), held at the 32-bit bounds.
  int32_t RequiredExp(int level) const;
  int32_t RequiredDummyLevel(int level) const;
  int32_t RequiredCampaign(int level) const;
};

// Per-level or per-tier growth of gear, and its (unused) price rule.
struct UpgradeConfig {
  float attributeIncrease = 0.0f;
  int32_t levelMax = 0;
  ItemKey currency = ItemKey::Gold;
  GameItem currencyEnhance{ItemKey::Gold, 0};
  int32_t basePrice = 0;
  float priceIncrease = 0.0f;

  // At levels ending in 9, the enhance item times (level / 10 + 1); otherwise `currency` at
  // cut(priceIncrease x level + basePrice).
  GameItem GetCurrentPrice(int level) const;
};

// Gear generation.
struct RandomGearConfig {
  Attribute baseAttribute;
  Attribute attackAttribute;   // one of these is added to every piece (also the auto filter's list)
  Attribute defenseAttribute;  // likewise
  int32_t limitAdvanced = 0;
  UpgradeConfig upgradeConfig;  // growth per gear level
  UpgradeConfig tierConfig;     // growth per tier

  // A random piece's attributes. Draws, in order: one factor per base item, then one attack
  // item, then one defence item.
  Attribute GetRandomBaseAttribute(int level, int tier) const;
};

// One training-dummy level.
struct StaticEnemyData {
  std::vector<float> rate;  // weights of the gear tiers; index 0 is tier 1
  float delayTime = 0.0f;   // days the upgrade to the next level takes
  GameItem price{ItemKey::Gold, 0};
  GameItem speedUpPrice{ItemKey::Stone, 0};
  int32_t speedUpTime = 0;  // seconds one speed-up removes
  GameItem baseReward{ItemKey::Gold, 0};

  // The upgrade time in seconds: cut(delayTime x 86400), in single precision.
  int64_t DelayTime() const;
};

// What one dummy attack costs and gives.
struct ConsumeConfig {
  GameItem foodConsume{ItemKey::Food, 0};
  int32_t expGain = 0;
};

struct StaticEnemyConfig {
  std::vector<StaticEnemyData> dummyConfig;  // index = dummy level
  ConsumeConfig consumeConfig;

  // The row of a dummy level; none past the table.
  const StaticEnemyData* Level(int dummyLevel) const;
};

struct ChapterConfig {
  int32_t chapterName = 0;  // the chapter number, from 1
  int32_t startStage = 0;
  int32_t endStage = 0;
  std::vector<GameItem> rewards;          // per won battle
  std::vector<GameItem> standardRewards;  // the free chapter reward
  std::vector<GameItem> premiumRewards;   // the battle-pass chapter reward
};

struct CampaignConfig {
  std::vector<ChapterConfig> chapterConfigs;

  // The chapter index of a stage: stages 1-10 are 0, 11-20 are 1, ...; -1 for stage 0.
  static int ChapterIndex(int stage);
  // The chapter holding a stage; none outside the table.
  const ChapterConfig* ChapterOfStage(int stage) const;
};

// An arena rank band: ranks strictly between max (the better end) and min.
struct RankConfig {
  int32_t min = 0;
  int32_t max = 0;
  std::vector<GameItem> rewards;  // item 0 is shown as the food reward, item 1 as the gem reward

  bool Holds(int rank) const { return max < rank && rank < min; }
};

struct PvPConfig {
  GameItem priceRefresh{ItemKey::Gem, 0};
  int32_t maxTicket = 0;
  int32_t timeRegenTicket = 0;  // seconds per regenerated ticket batch
  GameItem price{ItemKey::ArenaTicket, 0};
  std::vector<RankConfig> rankConfigs;

  // The last band holding the rank, as the arena picks it; none outside every band.
  const RankConfig* BandOfRank(int rank) const;
};

struct BonusGiftConfig {
  int32_t numPerDay = 0;
  GameItem price{ItemKey::Gem, 0};
  std::vector<GameItem> rewards;
};

struct SpecialRewardConfig {
  std::vector<GameItem> specialRewards;
};

struct MissionRewardConfig {
  std::vector<GameItem> missionRewards;
};

// Combat-power weight of each attribute kind; also the scale of generated opponents.
struct PowerConfig {
  Attribute attributeFactor;
};

struct AscensionMission {
  int32_t missionId = 0;
  int32_t level = 0;
  std::string missionDescription;
  int32_t missionTarget = 0;
  GameItem reward{ItemKey::Gold, 0};
};

struct AscensionMissionConfig {
  std::vector<AscensionMission> listMission;
};

class GameConfig {
 public:
  ::CharacterConfig characterConfig;
  ::RandomGearConfig gearConfig;
  ::StaticEnemyConfig dummyConfig;
  ::CampaignConfig campaignConfig;
  ::PvPConfig pvpConfig;
  ::BonusGiftConfig bonusGiftConfig;
  ::SpecialRewardConfig specialRewardConfig;
  ::MissionRewardConfig missionRewardConfig;
  ::PowerConfig powerConfig;
  ::AscensionMissionConfig ascensionMissionConfig;  // read by nothing

  const ::CharacterConfig& CharacterConfig() const { return characterConfig; }
  const ::RandomGearConfig& GearConfig() const { return gearConfig; }
  const ::RandomGearConfig& RandomGearConfig() const { return gearConfig; }
  const ::StaticEnemyConfig& DummyConfig() const { return dummyConfig; }
  const ::CampaignConfig& CampaignConfig() const { return campaignConfig; }
  const ::PvPConfig& PvPConfig() const { return pvpConfig; }
  const ::BonusGiftConfig& BonusGiftConfig() const { return bonusGiftConfig; }
  const ::SpecialRewardConfig& SpecialRewardConfig() const { return specialRewardConfig; }
  const ::MissionRewardConfig& MissionRewardConfig() const { return missionRewardConfig; }
  const ::PowerConfig& PowerConfig() const { return powerConfig; }
};
