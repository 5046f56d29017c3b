// The shipped editor data holds what its consumers index and divide by.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "foundation/data/foundation_assets.h"
#include "foundation/data/game_config_reader.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

// The configuration is read once for the whole suite and shared through static members, so tests
// may only read it. Each test asserts that it is not null first, so that a failed read gives a
// failure and not a crash.
class FoundationShippedData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    errors = problems.errors;
    warnings = problems.warnings;
  }
  static inline std::shared_ptr<GameConfig> config;
  static inline std::vector<std::string> errors, warnings;
};

TEST_F(FoundationShippedData, TheConfigurationReadsCleanly) {
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
  EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
  ASSERT_NE(config, nullptr);
}

TEST_F(FoundationShippedData, EveryKindHasAPowerWeight) {
  ASSERT_NE(config, nullptr);
  // Running to the kind count means that a kind added without a weight fails here.
  for (int k = 0; k < kAttributeKindCount; ++k) {
    const IAttributeItem* weight = config->PowerConfig().attributeFactor.GetAttribute(static_cast<IAttribute>(k));
    ASSERT_NE(weight, nullptr) << AttributeName(static_cast<IAttribute>(k));
    EXPECT_GT(weight->value, 0.0f) << AttributeName(static_cast<IAttribute>(k));
  }
}

TEST_F(FoundationShippedData, HeroRequirementsStayInsideTheDummyTableAndTheCampaignForAHundredLevels) {
  ASSERT_NE(config, nullptr);
  const CharacterConfig& hero = config->CharacterConfig();
  const auto& dummy = config->DummyConfig().dummyConfig;
  const auto& chapters = config->CampaignConfig().chapterConfigs;
  ASSERT_GE(dummy.size(), 20u);
  ASSERT_GE(chapters.size(), 10u);
  // Taking the last chapter's end as the highest stage relies on the chapters being in ascending
  // order, which the chapter test below checks.
  const int lastStage = chapters.back().endStage;
  // Starts at 2 because each level is compared with the one before it; 2 to 101 makes a hundred
  // levels.
  for (int level = 2; level <= 101; ++level) {
    EXPECT_GT(hero.RequiredExp(level), 0) << level;
    EXPECT_GE(hero.RequiredExp(level), hero.RequiredExp(level - 1)) << level;
    // The dummy shown as level d is row d - 1, and its upgrade window reads row d as well.
    EXPECT_GE(hero.RequiredDummyLevel(level), 1) << level;
    // Strictly less, because two rows are read: with 20 rows the highest level allowed is 19,
    // which reads row 18 and, for the upgrade window, row 19.
    EXPECT_LT(hero.RequiredDummyLevel(level), static_cast<int>(dummy.size())) << level;
    // Standing at stage s needs s to be in a chapter.
    EXPECT_GE(hero.RequiredCampaign(level), 1) << level;
    EXPECT_LE(hero.RequiredCampaign(level), lastStage) << level;
  }
  EXPECT_FALSE(hero.upgradeConfig.attribute.isBlank());
}

TEST_F(FoundationShippedData, EveryDummyLevelHasSixTierWeightsAddingUpToOne) {
  ASSERT_NE(config, nullptr);
  const auto& rows = config->DummyConfig().dummyConfig;
  for (size_t i = 0; i < rows.size(); ++i) {
    const StaticEnemyData& row = rows[i];
    ASSERT_EQ(row.rate.size(), 6u) << i;
    float total = 0.0f;
    for (float weight : row.rate) {
      EXPECT_GE(weight, 0.0f) << i;
      total += weight;
    }
    // Decimal weights such as 0.1 are not exact in a float, so their sum is compared with a
    // tolerance.
    EXPECT_NEAR(total, 1.0f, 1e-4f) << i;
    EXPECT_GT(row.DelayTime(), 0) << i;
    EXPECT_GE(row.price.amount, 0) << i;
    EXPECT_GT(row.speedUpPrice.amount, 0) << i;
    EXPECT_GT(row.speedUpTime, 0) << i;
    // The first row has no predecessor. Later prices may repeat but must not fall.
    if (i > 0) {
      EXPECT_GE(row.price.amount, rows[i - 1].price.amount) << i;
    }
  }
  // The tiers get better as the dummy rises.
  auto meanTier = [](const StaticEnemyData& row) {
    // Averages the tier number by its weight, counting tiers from 1: weights of 0.5, 0.5 and four
    // zeros give 0.5 * 1 + 0.5 * 2 = 1.5. With weights that add up to one the result lies between
    // 1 and 6, so the limits below ask for nearly all first tier at the start and nearly all sixth
    // tier at the end.
    float m = 0.0f;
    for (size_t t = 0; t < row.rate.size(); ++t) m += row.rate[t] * static_cast<float>(t + 1);
    return m;
  };
  EXPECT_LT(meanTier(rows.front()), 1.5f);
  EXPECT_GT(meanTier(rows.back()), 5.5f);
  EXPECT_GT(config->DummyConfig().consumeConfig.foodConsume.amount, 0);
  EXPECT_GT(config->DummyConfig().consumeConfig.expGain, 0);
}

TEST_F(FoundationShippedData, ChaptersOfTenStagesFollowEachOtherFromStageOne) {
  ASSERT_NE(config, nullptr);
  int next = 1;
  for (const auto& chapter : config->CampaignConfig().chapterConfigs) {
    EXPECT_EQ(chapter.startStage, next);
    // The first chapter must run from 1 to 10, which makes the next start 11 and its end 20.
    EXPECT_EQ(chapter.endStage, next + 9);
    // The addresses are compared, so the lookup has to return this very element of the list; a
    // copy or an overlapping chapter would fail. Both ends of the range count as inside.
    for (int stage = chapter.startStage; stage <= chapter.endStage; ++stage)
      EXPECT_EQ(config->CampaignConfig().ChapterOfStage(stage), &chapter) << stage;
    next = chapter.endStage + 1;
    for (const auto* list : {&chapter.rewards, &chapter.standardRewards, &chapter.premiumRewards}) {
      EXPECT_FALSE(list->empty()) << chapter.chapterName;
      for (const auto& item : *list) EXPECT_GT(item.amount, 0) << chapter.chapterName;
    }
  }
}

TEST_F(FoundationShippedData, RankBandsHoldEveryRankTheArenaCanHold) {
  ASSERT_NE(config, nullptr);
  const PvPConfig& pvp = config->PvPConfig();
  std::vector<std::pair<int64_t, int64_t>> spans;
  for (const auto& band : pvp.rankConfigs) {
    // Both bounds of a band are exclusive, and max is the smaller number: a band with max 10 and
    // min 101 holds ranks 11 to 100. The bounds are widened to 64 bits before the arithmetic, so a
    // bound at the edge of the int range cannot overflow.
    spans.emplace_back(int64_t{band.max} + 1, int64_t{band.min} - 1);
    // Fatal, since the two lines below index the first two rewards.
    ASSERT_GE(band.rewards.size(), 2u);
    EXPECT_EQ(band.rewards[0].key, ItemKey::Food);
    EXPECT_EQ(band.rewards[1].key, ItemKey::Gem);
  }
  std::sort(spans.begin(), spans.end());
  // Sweeps the sorted spans, with next as the lowest rank not covered so far. Spans 1 to 1, 2 to 2
  // and 3 to 10 move it from 1 to 2, 3 and 11; a following span that starts at 12 is then reported
  // as a gap.
  int64_t next = 1;
  for (const auto& [first, last] : spans) {
    EXPECT_LE(first, next) << "gap before rank " << first;
    // The maximum keeps next from moving back when a span lies inside one already passed.
    next = std::max(next, last + 1);
  }
  // Every positive 32-bit rank but the very last, which no strict band can hold.
  EXPECT_EQ(next, int64_t{INT_MAX});
  // Asks the lookup itself, which the sweep above does not touch, with small ranks, large ones and
  // neighbours on both sides of round numbers.
  for (int rank : {1, 2, 3, 10, 11, 100, 101, 99999, 100000, 100001, 5000000})
    EXPECT_NE(pvp.BandOfRank(rank), nullptr) << rank;
  EXPECT_GT(pvp.maxTicket, 0);
  EXPECT_GT(pvp.timeRegenTicket, 0);
  EXPECT_EQ(pvp.price.key, ItemKey::ArenaTicket);
  EXPECT_EQ(pvp.priceRefresh.key, ItemKey::Gem);
}

TEST_F(FoundationShippedData, GiftsPassAndMissionsPayAndCostNothingNegative) {
  ASSERT_NE(config, nullptr);
  EXPECT_GT(config->BonusGiftConfig().numPerDay, 0);
  EXPECT_EQ(config->BonusGiftConfig().price.key, ItemKey::Gem);
  EXPECT_GT(config->BonusGiftConfig().price.amount, 0);
  for (const auto* list : {&config->BonusGiftConfig().rewards, &config->SpecialRewardConfig().specialRewards,
                           &config->MissionRewardConfig().missionRewards}) {
    EXPECT_FALSE(list->empty());
    for (const auto& item : *list) EXPECT_GT(item.amount, 0);
  }
}

TEST_F(FoundationShippedData, CataloguesCoverEveryKindSlotAndOpponentId) {
  auto items = DecodeInventory(ShippedFile("items/items.json"), "items/items.json");
  // The number is cast straight to a key, so the keys have to run from zero without holes.
  for (int k = 0; k < kItemKeyCount; ++k) {
    const InventoryItem* entry = items->GetInventoryItem(static_cast<ItemKey>(k));
    ASSERT_NE(entry, nullptr) << k;
    EXPECT_FALSE(entry->icon.empty());
  }
  auto gear = DecodeGearCatalogue(ShippedFile("gear/gear.json"), "gear/gear.json");
  ASSERT_EQ(gear->entries.size(), 9u);
  for (int slot = 0; slot < 9; ++slot) {
    // A slot's number is also its position in the list, so the order of the entries in the data
    // matters.
    EXPECT_EQ(gear->entries[slot].ID(), slot);
    EXPECT_EQ(gear->entries[slot].icons().size(), 7u);  // the empty slot and six tiers
  }
  for (const char* file : {"characters/arena_opponents.json", "characters/campaign_opponents.json"}) {
    auto builds = DecodePvpBuildList(ShippedFile(file), file);
    // Collected in a set, so the ten ids may come in any order.
    std::set<int> ids;
    for (const auto& b : builds->entries) {
      ids.insert(b.id);
      for (const auto& item : b.attributePercentageBuild.data) EXPECT_GE(item.value, 0.0f) << file;
      ASSERT_NE(config, nullptr);
      for (const auto& item : b.attributePercentageBuild.data)
        EXPECT_NE(config->PowerConfig().attributeFactor.GetAttribute(item.attributeID), nullptr) << file;
    }
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << file;
  }
  auto hero = DecodeCharacterAsset(ShippedFile("characters/hero.json"), "characters/hero.json");
  auto sources = DecodeGameDataManagerSources(ShippedFile("config/game_data_manager.json"), "game_data_manager.json");
  ASSERT_EQ(sources->characterAssetRef.size(), 1u);
  // The manager's sources refer to the hero by id, so the two documents must agree on it.
  EXPECT_EQ(sources->characterAssetRef[0].id, hero->id);
  // Fatal, because the loop below reads element 0.
  ASSERT_EQ(hero->Data().size(), 1u);
  // What the battle reads of every fighter.
  for (IAttribute kind : {IAttribute::ATK, IAttribute::DEF, IAttribute::HP, IAttribute::ASPEED, IAttribute::MSPEED})
    EXPECT_NE(hero->Data()[0].GetAttribute(kind), nullptr) << AttributeName(kind);
}

}  // namespace
