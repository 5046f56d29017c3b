/*
 * Evaluates the configuration's growth and price formulas and looks up table rows. Results depend
 * only on the record and the argument, and the pointers returned lead into the record's own
 * vectors, so they last only as long as those stay unchanged.
 */
#include "foundation/data/game_config.h"

#include "engine/math/mathf.h"

namespace {

int32_t Requirement(int32_t base, int32_t factor, int level) {
  // Computed in 64 bits so that it cannot overflow before clamping. Base 100 and factor 50 at
  // level 5 give 100 + 50 x 3 = 250.
  const int64_t value = static_cast<int64_t>(base) + static_cast<int64_t>(factor) * (static_cast<int64_t>(level) - 2);
  return engine::mathf::ClampCast<int32_t>(value);
}

}  // namespace

Attribute CharacterAttributeConfig::GetCurrentAttribute(int level) const {
  return Attribute(attribute, static_cast<float>(static_cast<int64_t>(level) - 1));
}

int32_t CharacterAttributeConfig::GetCurrentPrice(int level) const {
  const float price = priceIncrease * static_cast<float>(level) + static_cast<float>(basePrice);
  return engine::mathf::TruncToInt(price);
}

int32_t CharacterConfig::RequiredExp(int level) const { return Requirement(requiredExp, expFactor, level); }
int32_t CharacterConfig::RequiredDummyLevel(int level) const {
  return Requirement(requiredDummyLevel, dummyFactor, level);
}
int32_t CharacterConfig::RequiredCampaign(int level) const { return Requirement(requiredCampaign, campaignFactor, level); }

GameItem UpgradeConfig::GetCurrentPrice(int level) const {
  // Level 9 passes 1 to AddValue, level 19 passes 2.
  if (level % 10 == 9) return currencyEnhance.AddValue(level / 10 + 1);
  const float price = priceIncrease * static_cast<float>(level) + static_cast<float>(basePrice);
  return GameItem(currency, engine::mathf::TruncToInt(price));
}

int64_t StaticEnemyData::DelayTime() const {
  // Half a day, 0.5, becomes 43200 seconds.
  const float seconds = delayTime * 86400.0f;
  return engine::mathf::TruncToInt<int64_t>(seconds);
}

const StaticEnemyData* StaticEnemyConfig::Level(int dummyLevel) const {
  if (dummyLevel < 0 || static_cast<size_t>(dummyLevel) >= dummyConfig.size()) return nullptr;
  return &dummyConfig[static_cast<size_t>(dummyLevel)];
}

// A multiple of 10 closes its chapter: stage 10 gives 0, stage 11 gives 1.
int CampaignConfig::ChapterIndex(int stage) { return stage % 10 == 0 ? stage / 10 - 1 : stage / 10; }

const ChapterConfig* CampaignConfig::ChapterOfStage(int stage) const {
  const int index = ChapterIndex(stage);
  if (index < 0 || static_cast<size_t>(index) >= chapterConfigs.size()) return nullptr;
  return &chapterConfigs[static_cast<size_t>(index)];
}

const RankConfig* PvPConfig::BandOfRank(int rank) const {
  const RankConfig* found = nullptr;
  // Has no early exit, so a later band overrides an earlier one that also holds the rank.
  for (const auto& band : rankConfigs)
    if (band.Holds(rank)) found = &band;
  return found;
}
