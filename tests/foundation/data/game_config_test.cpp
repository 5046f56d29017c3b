/*
 * Covers the configuration's formulas and lookups, and what the reader says about a faulty file.
 * The first tests fill small structs by hand and check prices, requirements and range lookups. The
 * reading tests start from the shipped file instead: ReadEdited parses it, applies one edit,
 * writes it back to text and hands that to ReadGameConfig. Errors mean no configuration, while
 * warnings let it load. DecodeGameConfig turns the same errors into log lines and an exception.
 */
#include "foundation/data/game_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/json/json_reader.h"
#include "foundation/data/game_config_reader.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using K = IAttribute;

TEST(FoundationConfig, RequirementFormulas) {
  // Each requirement is base + (level - 2) x factor.
  CharacterConfig c;
  c.requiredExp = 100;
  c.expFactor = 50;
  c.requiredDummyLevel = 2;
  c.dummyFactor = 1;
  c.requiredCampaign = 3;
  c.campaignFactor = 3;
  struct Case {
    int level;
    int exp, dummy, campaign;
  };
  // Level 101 needs 100 + 99 x 50 = 5050 experience; level 1 needs one factor less than the base,
  // 100 - 50 = 50.
  const Case cases[] = {
      {2, 100, 2, 3},      // the base values are what level 2 needs
      {3, 150, 3, 6},      // one factor more per level
      {1, 50, 1, 0},       // below 2 the formula runs backwards
      {101, 5050, 101, 300},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c.RequiredExp(k.level), k.exp) << k.level;
    EXPECT_EQ(c.RequiredDummyLevel(k.level), k.dummy) << k.level;
    EXPECT_EQ(c.RequiredCampaign(k.level), k.campaign) << k.level;
  }
  // Held at the 32-bit bounds instead of wrapping.
  c.expFactor = 2'000'000'000;
  // 100 + 8 x 2,000,000,000 is about 1.6e10, well past 32 bits.
  EXPECT_EQ(c.RequiredExp(10), INT32_MAX);
}

TEST(FoundationConfig, GrowthPricesAndTimes) {
  CharacterAttributeConfig growth;
  growth.attribute = Set({{K::ATK, 10}, {K::HP, 100}});
  // Growth counts the levels above the first, so level 1 gives zeros. The items stay in the set
  // with value 0 and are not dropped.
  EXPECT_EQ(growth.GetCurrentAttribute(1), Set({{K::ATK, 0}, {K::HP, 0}}));
  EXPECT_EQ(growth.GetCurrentAttribute(3), Set({{K::ATK, 20}, {K::HP, 200}}));
  growth.basePrice = 100;
  growth.priceIncrease = 2.5f;
  // Unlike the growth, the price multiplies the level itself: 100 + 3 x 2.5 = 107.5.
  EXPECT_EQ(growth.GetCurrentPrice(3), 107);  // 7.5 + 100, cut

  UpgradeConfig upgrade;
  upgrade.currency = ItemKey::Gold;
  upgrade.currencyEnhance = GameItem(ItemKey::Stone, 5);
  upgrade.basePrice = 100;
  upgrade.priceIncrease = 10.5f;
  // Levels 9 and 19, the last before a round ten, are paid in the enhance currency, and the amount
  // grows by one base amount per ten: 5 x 1, then 5 x 2. The other levels checked here cost Gold
  // by the linear formula, 100 + 20 x 10.5 = 310.
  EXPECT_EQ(upgrade.GetCurrentPrice(9), GameItem(ItemKey::Stone, 5));
  EXPECT_EQ(upgrade.GetCurrentPrice(19), GameItem(ItemKey::Stone, 10));
  EXPECT_EQ(upgrade.GetCurrentPrice(20), GameItem(ItemKey::Gold, 310));
  EXPECT_EQ(upgrade.GetCurrentPrice(21), GameItem(ItemKey::Gold, 320));  // 320.5 cut

  StaticEnemyData row;
  row.delayTime = 0.5f;
  // The delay is a number of days and the result is in seconds: 0.5 x 86400 = 43200.
  EXPECT_EQ(row.DelayTime(), 43200);
  row.delayTime = 0.1f;  // 8640.0001 in single precision
  EXPECT_EQ(row.DelayTime(), 8640);
  row.delayTime = 2.0f;
  EXPECT_EQ(row.DelayTime(), 172800);
}

TEST(FoundationConfig, ChapterAndBandLookups) {
  CampaignConfig campaign;
  campaign.chapterConfigs.resize(2);
  struct Case {
    int stage;
    int index;
  };
  // Ten stages per chapter, counted from stage 1. Stage 0 has to give -1; a bare (0 - 1) / 10
  // would be cut to 0 and land in the first chapter. Stage 21 gives index 2 although two chapters
  // exist, because the static method knows nothing of their number.
  for (const Case& c : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{21, 2}, Case{0, -1}})
    EXPECT_EQ(CampaignConfig::ChapterIndex(c.stage), c.index) << c.stage;
  EXPECT_EQ(campaign.ChapterOfStage(15), &campaign.chapterConfigs[1]);
  // The lookup adds the bounds check that ChapterIndex lacks, so stages before the first chapter
  // or after the last give null.
  EXPECT_EQ(campaign.ChapterOfStage(21), nullptr);
  EXPECT_EQ(campaign.ChapterOfStage(0), nullptr);

  PvPConfig pvp;
  // Both bounds are exclusive, so neighbouring bands overlap by one number: the first holds ranks
  // 51 to 99, the second 1 to 50.
  pvp.rankConfigs = {{100, 50, {}}, {51, 0, {}}};
  EXPECT_EQ(pvp.BandOfRank(50), &pvp.rankConfigs[1]);  // strictly inside: 50 is only in the second
  EXPECT_EQ(pvp.BandOfRank(99), &pvp.rankConfigs[0]);
  EXPECT_EQ(pvp.BandOfRank(100), nullptr);
  // Growing the vector may move the bands, so pointers from earlier lookups no longer hold; the
  // next line looks the band up afresh.
  pvp.rankConfigs.push_back({100, 10, {}});
  EXPECT_EQ(pvp.BandOfRank(20), &pvp.rankConfigs[2]);  // the last band holding the rank wins

  StaticEnemyConfig dummy;
  dummy.dummyConfig.resize(3);
  // The level is used directly as the index, counted from 0, so three rows cover levels 0 to 2.
  EXPECT_EQ(dummy.Level(2), &dummy.dummyConfig[2]);
  EXPECT_EQ(dummy.Level(3), nullptr);
  EXPECT_EQ(dummy.Level(-1), nullptr);
}

// The shipped file, changed by `edit`, and what reading it reports.
GameConfigProblems ReadEdited(const std::function<void(engine::JsonValue&)>& edit) {
  auto document = engine::ParseJson(ShippedFile("config/game_config.json"));
  EXPECT_TRUE(document.has_value());
  edit(*document);
  GameConfigProblems problems;
  // Goes back through text so that the edited document takes the same route as a file.
  auto config = ReadGameConfig(document->dump(), problems);
  // Ties both outcomes together: the result is null exactly when at least one error was reported.
  EXPECT_EQ(config == nullptr, !problems.errors.empty());
  return problems;
}

// Looks for the text anywhere within a line, so the expected strings can leave out the end of a
// message.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(FoundationConfig, ReadingReportsWhatIsWrongAndWhere) {
  struct Case {
    const char* name;
    // Receives the whole parsed document and spoils one place in it.
    std::function<void(engine::JsonValue&)> edit;
    const char* expected;  // part of the one error
  };
  // Some cases break a single value, others a rule between records. The chapter at index 2 has to
  // cover stages 2 x 10 + 1 to 3 x 10. Rank bounds are exclusive, so a min of 90 leaves rank 90
  // itself uncovered as well. 4294967296 is 2^32, which would become 0 if it were cut to 32 bits
  // instead of refused.
  const Case cases[] = {
      {"missing power weight",
       [](engine::JsonValue& c) { c["powerConfig"]["attributeFactor"]["data"].erase(10); },
       "powerConfig.attributeFactor: no weight for CRIT_DMG"},
      {"zero power weight",
       [](engine::JsonValue& c) { c["powerConfig"]["attributeFactor"]["data"][0]["value"] = 0; },
       "the weight of ATK must be above 0"},
      {"empty tier weights", [](engine::JsonValue& c) { c["dummyConfig"]["dummyConfig"][7]["rate"] = engine::JsonValue::array(); },
       "dummyConfig.dummyConfig[7].rate: no tier weights"},
      {"tiers shrinking",
       [](engine::JsonValue& c) { c["dummyConfig"]["dummyConfig"][8]["rate"] = engine::JsonValue::array({1.0}); },
       "dummyConfig.dummyConfig[8].rate: has fewer tiers"},
      {"negative price", [](engine::JsonValue& c) { c["dummyConfig"]["dummyConfig"][3]["price"]["amount"] = -5; },
       "dummyConfig.dummyConfig[3].price: negative amount -5 of Gold"},
      {"chapter off by a stage",
       [](engine::JsonValue& c) { c["campaignConfig"]["chapterConfigs"][2]["endStage"] = 31; },
       "campaignConfig.chapterConfigs[2]: covers stages 21 to 31, expected 21 to 30"},
      {"negative reward",
       [](engine::JsonValue& c) { c["campaignConfig"]["chapterConfigs"][0]["rewards"][1]["amount"] = -1; },
       "campaignConfig.chapterConfigs[0].rewards[1]: negative amount"},
      {"gap between rank bands", [](engine::JsonValue& c) { c["pvpConfig"]["rankConfigs"][4]["min"] = 90; },
       "pvpConfig.rankConfigs: ranks 90 to 100 are in no band"},
      {"band without the gem reward",
       [](engine::JsonValue& c) { c["pvpConfig"]["rankConfigs"][0]["rewards"].erase(1); },
       "pvpConfig.rankConfigs[0].rewards: needs two items"},
      {"empty attack list",
       [](engine::JsonValue& c) { c["gearConfig"]["attackAttribute"]["data"] = engine::JsonValue::array(); },
       "gearConfig.attackAttribute: empty"},
      {"missing record", [](engine::JsonValue& c) { c.erase("pvpConfig"); }, "pvpConfig: missing"},
      {"missing field", [](engine::JsonValue& c) { c["characterConfig"].erase("expFactor"); },
       "characterConfig.expFactor: missing"},
      {"text for a number", [](engine::JsonValue& c) { c["pvpConfig"]["maxTicket"] = "five"; }, "pvpConfig.maxTicket:"},
      {"fraction for an integer", [](engine::JsonValue& c) { c["pvpConfig"]["timeRegenTicket"] = 1.5; },
       "pvpConfig.timeRegenTicket:"},
      {"too big for 32 bits", [](engine::JsonValue& c) { c["bonusGiftConfig"]["numPerDay"] = 4294967296LL; },
       "bonusGiftConfig.numPerDay:"},
      {"unknown item kind", [](engine::JsonValue& c) { c["bonusGiftConfig"]["price"]["key"] = "Diamond"; },
       "bonusGiftConfig.price.key: 'Diamond' is not an item kind"},
      {"item kind out of range", [](engine::JsonValue& c) { c["bonusGiftConfig"]["price"]["key"] = 6; },
       "bonusGiftConfig.price.key: 6 is not an item kind"},
      {"unknown attribute kind",
       [](engine::JsonValue& c) { c["gearConfig"]["baseAttribute"]["data"][0]["atributeID"] = 19; },
       "gearConfig.baseAttribute.data[0].atributeID: 19 is not an attribute kind"},
      {"no mission reward",
       [](engine::JsonValue& c) { c["missionRewardConfig"]["missionRewards"] = engine::JsonValue::array(); },
       "missionRewardConfig.missionRewards: needs at least one reward"},
      {"a chapter claim paying nothing",
       [](engine::JsonValue& c) { c["campaignConfig"]["chapterConfigs"][2]["standardRewards"] = engine::JsonValue::array(); },
       "campaignConfig.chapterConfigs[2].standardRewards: the chapter's claim would pay nothing"},
      {"a pass claim paying nothing",
       [](engine::JsonValue& c) { c["campaignConfig"]["chapterConfigs"][0]["permiumRewards"] = engine::JsonValue::array(); },
       "campaignConfig.chapterConfigs[0].permiumRewards: the chapter's pass claim would pay nothing"},
      {"a daily gift paying nothing",
       [](engine::JsonValue& c) { c["bonusGiftConfig"]["rewards"] = engine::JsonValue::array(); },
       "bonusGiftConfig.rewards: a gift would pay nothing"},
  };
  for (const auto& c : cases) {
    const GameConfigProblems problems = ReadEdited(c.edit);
    // Exactly one error per edit: the shipped file must have none of its own, and one fault must
    // not cause follow-up errors. A missing record, for example, is reported once and not again
    // for each of its fields.
    EXPECT_EQ(problems.errors.size(), 1u) << c.name << ": " << ::testing::PrintToString(problems.errors);
    EXPECT_TRUE(Mentions(problems.errors, c.expected)) << c.name << ": " << ::testing::PrintToString(problems.errors);
  }
}

TEST(FoundationConfig, UnknownKeysWarnAndTheFileStillLoads) {
  // The misspelt key is added next to the real maxTicket, which stays in place, so no field is
  // missing and a warning is enough.
  const GameConfigProblems problems = ReadEdited([](engine::JsonValue& c) { c["pvpConfig"]["maxTickets"] = 9; });
  EXPECT_TRUE(problems.errors.empty());
  EXPECT_TRUE(Mentions(problems.warnings, "pvpConfig.maxTickets: unknown key"));
}

TEST(FoundationConfig, TextThatIsNotAConfigurationIsRefused) {
  // From the outside in: no text, no JSON, a root that is not an object, and a record that is not
  // an object.
  for (const char* text : {"", "not json", "[1, 2]", "{\"characterConfig\": 5}"}) {
    GameConfigProblems problems;
    EXPECT_EQ(ReadGameConfig(text, problems), nullptr) << text;
    EXPECT_FALSE(problems.errors.empty()) << text;
  }
  // The decoder logs each problem with the file and refuses it with an exception.
  engine::LogCapture log;
  // The configuration comes from the first argument; the path is there to name the file in the
  // log.
  EXPECT_THROW(DecodeGameConfig("{}", "config/broken.json"), std::runtime_error);
  EXPECT_TRUE(log.ContainsError("Configuration 'config/broken.json': characterConfig: missing"));
}

}  // namespace
