// The rules a configuration must keep for the screens that index and divide by its values.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/data/game_config_reader.h"
#include "foundation/data/gear.h"
#include "foundation/data/number_text.h"

namespace {

// Collects problems as "where: what" lines while the check functions below walk the configuration.
// Nothing stops at the first problem, so one pass can list them all; an empty list means that no
// rule was broken. The order of the lines is the order in which the checks run.
class Checker {
 public:
  std::vector<std::string> problems;

  void Fail(const std::string& where, const std::string& what) { problems.push_back(where + ": " + what); }

  static std::string At(const std::string& path, size_t i) { return path + "[" + FormatInt(static_cast<int64_t>(i)) + "]"; }

  void NotNegative(const std::string& where, const GameItem& item) {
    if (item.amount < 0) Fail(where, "negative amount " + FormatInt(item.amount) + " of " + ItemKeyName(item.key));
  }
  void NotNegative(const std::string& where, const std::vector<GameItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) NotNegative(At(where, i), items[i]);
  }
  // Takes 64 bits so that 32-bit fields and wider values share one overload. Zero passes; fields
  // that must be above zero are tested separately by their callers.
  void NotNegative(const std::string& where, int64_t value) {
    if (value < 0) Fail(where, "must not be negative, is " + FormatInt(value));
  }
  void Finite(const std::string& where, float value) {
    // NaN is the one value that does not equal itself, so the first test catches it. The bounds
    // lie a little below the largest float, about 3.4e38, so both infinities fail, and so do
    // finite values beyond 3.0e38.
    if (!(value == value) || value > 3.0e38f || value < -3.0e38f) Fail(where, "must be a finite number");
  }
  void FiniteSet(const std::string& where, const Attribute& set) {
    for (size_t i = 0; i < set.data.size(); ++i) Finite(At(where + ".data", i) + ".value", set.data[i].value);
  }
};

void CheckPowerWeights(Checker& c, const PowerConfig& power) {
  const std::string where = "powerConfig.attributeFactor";
  // Walks the attribute kinds and not the listed weights, because a kind that is absent from the
  // list could not be noticed otherwise. A new attribute kind therefore needs a weight in the
  // configuration.
  for (int k = 0; k < kAttributeKindCount; ++k) {
    const auto kind = static_cast<IAttribute>(k);
    const IAttributeItem* weight = power.attributeFactor.GetAttribute(kind);
    if (!weight)
      c.Fail(where, std::string("no weight for ") + AttributeName(kind));
    else if (!(weight->value > 0.0f))
      c.Fail(where, std::string("the weight of ") + AttributeName(kind) + " must be above 0 (opponents are scaled by it)");
  }
  // Still needed after the loop: infinity is above 0 and passes there, and this also covers each
  // item of the set, whichever one GetAttribute returned.
  c.FiniteSet(where, power.attributeFactor);
}

void CheckCharacter(Checker& c, const CharacterConfig& character) {
  c.FiniteSet("characterConfig.upgradeConfig.attribute", character.upgradeConfig.attribute);
  // Requirements never fall as the hero rises.
  c.NotNegative("characterConfig.requiredExp", character.requiredExp);
  // With base and factor both at least 0, CharacterConfig's formula cannot fall from level 2
  // upwards: base 5 and factor 2 require 5, 7, 9 at levels 2, 3, 4. A negative factor would lower
  // the requirement with each level.
  c.NotNegative("characterConfig.requiredDummyLevel", character.requiredDummyLevel);
  c.NotNegative("characterConfig.requiredCampaign", character.requiredCampaign);
  c.NotNegative("characterConfig.expFactor", character.expFactor);
  c.NotNegative("characterConfig.dummyFactor", character.dummyFactor);
  c.NotNegative("characterConfig.campaignFactor", character.campaignFactor);
}

void CheckGear(Checker& c, const RandomGearConfig& gear) {
  // Blank sets are rejected because a random pick needs at least one item to choose from. The
  // finite checks that follow simply find nothing to visit in a blank set.
  if (gear.baseAttribute.isBlank()) c.Fail("gearConfig.baseAttribute", "empty: gear would have no base attributes");
  if (gear.attackAttribute.isBlank()) c.Fail("gearConfig.attackAttribute", "empty: one item is picked from it per gear");
  if (gear.defenseAttribute.isBlank())
    c.Fail("gearConfig.defenseAttribute", "empty: one item is picked from it per gear");
  c.FiniteSet("gearConfig.baseAttribute", gear.baseAttribute);
  c.FiniteSet("gearConfig.attackAttribute", gear.attackAttribute);
  c.FiniteSet("gearConfig.defenseAttribute", gear.defenseAttribute);
  c.Finite("gearConfig.upgradeConfig.attributeIncrease", gear.upgradeConfig.attributeIncrease);
  c.Finite("gearConfig.tierConfig.attributeIncrease", gear.tierConfig.attributeIncrease);
}

void CheckDummy(Checker& c, const StaticEnemyConfig& dummy) {
  const std::string where = "dummyConfig.dummyConfig";
  // The upgrade window shows the next level's weights too.
  if (dummy.dummyConfig.size() < 2) c.Fail(where, "needs at least two dummy levels");
  // Rows are checked one by one, and each is also compared with the row after it; the index is the
  // dummy level.
  for (size_t i = 0; i < dummy.dummyConfig.size(); ++i) {
    const StaticEnemyData& row = dummy.dummyConfig[i];
    const std::string at = Checker::At(where, i);
    if (row.rate.empty()) c.Fail(at + ".rate", "no tier weights");
    // Entry t weighs tier t + 1, so a longer list would name tiers that do not exist. A shorter
    // list is allowed and covers just the lower tiers.
    if (row.rate.size() > static_cast<size_t>(kGearTierCount))
      c.Fail(at + ".rate", "more tiers than the " + FormatInt(kGearTierCount) + " gear tiers");
    float total = 0.0f;
    for (size_t t = 0; t < row.rate.size(); ++t) {
      c.Finite(Checker::At(at + ".rate", t), row.rate[t]);
      if (row.rate[t] < 0.0f) c.Fail(Checker::At(at + ".rate", t), "a tier weight must not be negative");
      total += row.rate[t];
    }
    // The weights need not add up to 1, only to something above 0. Written as a negated comparison
    // so that a NaN total fails too. An empty list is left out because it already has its own
    // error.
    if (!row.rate.empty() && !(total > 0.0f)) c.Fail(at + ".rate", "the tier weights add up to 0");
    // The upgrade window shows the next level's weight beside each of this level's.
    const auto& nextRate = i + 1 < dummy.dummyConfig.size() ? dummy.dummyConfig[i + 1].rate : row.rate;
    // The last row is compared with itself and so cannot fail here. With four weights at level 2
    // and three at level 3, the error is placed on level 3, the row that is too short. An empty
    // next list is skipped, as its own pass reports it.
    if (!nextRate.empty() && nextRate.size() < row.rate.size())
      c.Fail(Checker::At(where, i + 1) + ".rate", "has fewer tiers than the level before it");
    c.Finite(at + ".delayTime", row.delayTime);
    if (row.delayTime < 0.0f) c.Fail(at + ".delayTime", "must not be negative");
    c.NotNegative(at + ".price", row.price);
    c.NotNegative(at + ".speedUpPrice", row.speedUpPrice);
    c.NotNegative(at + ".speedUpTime", row.speedUpTime);
  }
  c.NotNegative("dummyConfig.consumeConfig.foodConsume", dummy.consumeConfig.foodConsume);
  c.NotNegative("dummyConfig.consumeConfig.expGain", dummy.consumeConfig.expGain);
}

void CheckCampaign(Checker& c, const CampaignConfig& campaign) {
  const std::string where = "campaignConfig.chapterConfigs";
  if (campaign.chapterConfigs.empty()) c.Fail(where, "no chapters");
  for (size_t i = 0; i < campaign.chapterConfigs.size(); ++i) {
    const ChapterConfig& chapter = campaign.chapterConfigs[i];
    const std::string at = Checker::At(where, i);
    // A stage's chapter is found by (stage - 1) / 10, so chapter i must hold exactly the ten
    // stages 10i + 1 to 10i + 10, and be numbered i + 1.
    const int first = static_cast<int>(i) * 10 + 1;
    // The number is checked against the position in the list, so swapping two chapters is reported
    // for both of them.
    if (chapter.chapterName != static_cast<int>(i) + 1)
      c.Fail(at + ".chapterName", "is " + FormatInt(chapter.chapterName) + ", expected " + FormatInt(i + 1));
    // For i = 2 the chapter must run from stage 21 to 30. CampaignConfig::ChapterIndex works from
    // the stage number alone and never reads startStage or endStage, so values that disagree with
    // the position would contradict the lookup.
    if (chapter.startStage != first || chapter.endStage != first + 9)
      c.Fail(at, "covers stages " + FormatInt(chapter.startStage) + " to " + FormatInt(chapter.endStage) +
                     ", expected " + FormatInt(first) + " to " + FormatInt(first + 9));
    if (chapter.rewards.empty()) c.Fail(at + ".rewards", "a won battle would pay nothing");
    c.NotNegative(at + ".rewards", chapter.rewards);
    c.NotNegative(at + ".standardRewards", chapter.standardRewards);
    c.NotNegative(at + ".permiumRewards", chapter.premiumRewards);
    // A finished chapter offers a claim for each list.
    if (chapter.standardRewards.empty()) c.Fail(at + ".standardRewards", "the chapter's claim would pay nothing");
    if (chapter.premiumRewards.empty()) c.Fail(at + ".permiumRewards", "the chapter's pass claim would pay nothing");
  }
}

void CheckArena(Checker& c, const PvPConfig& pvp) {
  c.NotNegative("pvpConfig.priceRefresh", pvp.priceRefresh);
  // Zero is refused here, while a refresh price of zero is allowed above.
  if (pvp.price.amount <= 0) c.Fail("pvpConfig.price", "a fight must cost at least one ticket");
  if (pvp.maxTicket <= 0) c.Fail("pvpConfig.maxTicket", "must be above 0");
  if (pvp.timeRegenTicket <= 0) c.Fail("pvpConfig.timeRegenTicket", "must be above 0 seconds");
  const std::string where = "pvpConfig.rankConfigs";
  if (pvp.rankConfigs.empty()) c.Fail(where, "no rank bands");
  // Bands hold the ranks strictly between max and min; together they must hold every rank from
  // 1 up to the last one without a gap.
  std::vector<std::pair<int64_t, int64_t>> spans;  // first and last rank held
  for (size_t i = 0; i < pvp.rankConfigs.size(); ++i) {
    const RankConfig& band = pvp.rankConfigs[i];
    const std::string at = Checker::At(where, i);
    // Both ends are exclusive, so max 0 and min 11 hold ranks 1 to 10, and max 3 with min 5 holds
    // just rank 4. Max 3 with min 4 holds nothing: 4 is greater than 3. The 64-bit casts keep the
    // + 1 and - 1 from overflowing at the 32-bit limits. Empty bands stay out of the spans, so
    // they cannot hide a gap.
    if (static_cast<int64_t>(band.max) + 1 > static_cast<int64_t>(band.min) - 1)
      c.Fail(at, "holds no rank (max " + FormatInt(band.max) + ", min " + FormatInt(band.min) + ")");
    else
      spans.emplace_back(static_cast<int64_t>(band.max) + 1, static_cast<int64_t>(band.min) - 1);
    // The arena shows item 0 as the food reward and item 1 as the gem reward.
    if (band.rewards.size() < 2) c.Fail(at + ".rewards", "needs two items (food, then gems)");
    c.NotNegative(at + ".rewards", band.rewards);
  }
  // Bands may be listed in any order; the gap search below works only on spans sorted by their
  // first rank.
  std::sort(spans.begin(), spans.end());
  // The lowest rank not yet covered. Starting at 1 means that a first band beginning at rank 3 is
  // reported as leaving out ranks 1 to 2.
  int64_t next = 1;
  for (const auto& [first, last] : spans) {
    if (first > next) {
      c.Fail(where, "ranks " + FormatInt(next) + " to " + FormatInt(first - 1) + " are in no band");
    }
    // Takes the maximum because a band may lie inside an earlier one. Spans 1-10, 5-8 and 12-20
    // move `next` to 11, leave it there, then report rank 11 as uncovered and move on to 21.
    // Overlaps are not reported.
    next = std::max(next, last + 1);
  }
}

void CheckRewards(Checker& c, const GameConfig& config) {
  c.NotNegative("bonusGiftConfig.numPerDay", config.bonusGiftConfig.numPerDay);
  c.NotNegative("bonusGiftConfig.price", config.bonusGiftConfig.price);
  c.NotNegative("bonusGiftConfig.rewards", config.bonusGiftConfig.rewards);
  if (config.bonusGiftConfig.rewards.empty()) c.Fail("bonusGiftConfig.rewards", "a gift would pay nothing");
  // Unlike the gift and mission rewards, this list may be empty.
  c.NotNegative("specialRewardConfig.specialRewards", config.specialRewardConfig.specialRewards);
  // The ascension window shows the first mission reward.
  if (config.missionRewardConfig.missionRewards.empty())
    c.Fail("missionRewardConfig.missionRewards", "needs at least one reward");
  c.NotNegative("missionRewardConfig.missionRewards", config.missionRewardConfig.missionRewards);
}

}  // namespace

// Runs every group of checks whatever the earlier ones found, and only reads the configuration.
// The groups are independent of each other, so their order affects nothing but the order of the
// messages.
std::vector<std::string> CheckGameConfig(const GameConfig& config) {
  Checker c;
  CheckPowerWeights(c, config.powerConfig);
  CheckCharacter(c, config.characterConfig);
  CheckGear(c, config.gearConfig);
  CheckDummy(c, config.dummyConfig);
  CheckCampaign(c, config.campaignConfig);
  CheckArena(c, config.pvpConfig);
  CheckRewards(c, config);
  // The explicit move is needed to avoid a copy, since a member of a local object is not moved
  // automatically on return.
  return std::move(c.problems);
}
