/*
 * Turns the text of the game configuration into a GameConfig, section by section, collecting
 * problems in a list instead of throwing at the first one. Each section's object is looked up in
 * the root, wrapped in an ObjectReader that carries its path, and read straight into the matching
 * part of the config; nested objects repeat the step with their own path. The readers hand one
 * Report down, so ReadGameConfig can judge the whole file by a single error list. CheckGameConfig
 * runs only while that list is empty, and DecodeGameConfig turns the outcome into log lines and
 * either a config or an exception.
 */
#include "foundation/data/game_config_reader.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "foundation/data/data_json_reading.h"
#include "foundation/data/number_text.h"

using data_json::JsonValue;
using data_json::Need;
using data_json::ObjectReader;
using data_json::Report;

namespace {

// The key serves twice: it finds the member, and through parent.PathOf it becomes part of the path
// given to the nested reader. If the member is absent, the early return leaves out with the values
// it came with.
void ReadCharacterAttributeConfig(const ObjectReader& parent, const std::string& key, CharacterAttributeConfig& out) {
  const JsonValue* v = parent.Member(key);
  if (!v) return;
  ObjectReader r(*v, parent.PathOf(key), parent.report());
  // These names repeat the ones read below. A field added to the reads must be added here too, or
  // a correct file would draw an unknown-key warning; the same pairing holds in the other readers.
  r.WarnUnknownKeys({"attribute", "currency", "basePrice", "priceIncrease", "maxLevel"});
  r.AttributeSet("attribute", out.attribute);
  r.Key("currency", out.currency, Need::Optional);
  r.Int("basePrice", out.basePrice, Need::Optional);
  r.Float("priceIncrease", out.priceIncrease, Need::Optional);
  r.Int("maxLevel", out.maxLevel, Need::Optional);
}

void ReadCharacterConfig(const ObjectReader& root, CharacterConfig& out) {
  const JsonValue* v = root.Member("characterConfig");
  if (!v) return;
  ObjectReader r(*v, "characterConfig", root.report());
  r.WarnUnknownKeys({"upgradeConfig", "requiredExp", "requiredDummyLevel", "requiredCampaign", "dummyFactor",
                     "expFactor", "campaignFactor", "ascensionReward"});
  // Passing r rather than root makes the lookup happen inside characterConfig. The gear section
  // has a member of the same name with a different shape, read by ReadUpgradeConfig.
  ReadCharacterAttributeConfig(r, "upgradeConfig", out.upgradeConfig);
  r.Int("requiredExp", out.requiredExp);
  r.Int("requiredDummyLevel", out.requiredDummyLevel);
  r.Int("requiredCampaign", out.requiredCampaign);
  r.Int("dummyFactor", out.dummyFactor);
  r.Int("expFactor", out.expFactor);
  r.Int("campaignFactor", out.campaignFactor);
  r.Item("ascensionReward", out.ascensionReward, Need::Optional);
}

// Reads both upgradeConfig and tierConfig of the gear section, which share one record type. A
// change to the accepted keys therefore affects both, and only the path tells their problems
// apart.
void ReadUpgradeConfig(const ObjectReader& parent, const std::string& key, UpgradeConfig& out) {
  const JsonValue* v = parent.Member(key);
  if (!v) return;
  ObjectReader r(*v, parent.PathOf(key), parent.report());
  r.WarnUnknownKeys({"attributeIncrease", "levelMax", "currency", "currencyEnhance", "basePrice", "priceIncrease"});
  // Gear generation uses this number differently in the two records. From upgradeConfig it gives
  // the growth (1 + attributeIncrease)^level, so 0.5 at level 2 gives 2.25; from tierConfig it is
  // multiplied by the tier, so 0.5 at tier 3 gives 1.5.
  r.Float("attributeIncrease", out.attributeIncrease);
  r.Int("levelMax", out.levelMax, Need::Optional);
  r.Key("currency", out.currency, Need::Optional);
  r.Item("currencyEnhance", out.currencyEnhance, Need::Optional);
  r.Int("basePrice", out.basePrice, Need::Optional);
  r.Float("priceIncrease", out.priceIncrease, Need::Optional);
}

void ReadGearConfig(const ObjectReader& root, RandomGearConfig& out) {
  const JsonValue* v = root.Member("gearConfig");
  if (!v) return;
  ObjectReader r(*v, "gearConfig", root.report());
  r.WarnUnknownKeys(
      {"baseAttribute", "attackAttribute", "defenseAttribute", "limitAdvanced", "upgradeConfig", "tierConfig"});
  r.AttributeSet("baseAttribute", out.baseAttribute);
  r.AttributeSet("attackAttribute", out.attackAttribute);
  r.AttributeSet("defenseAttribute", out.defenseAttribute);
  r.Int("limitAdvanced", out.limitAdvanced, Need::Optional);
  ReadUpgradeConfig(r, "upgradeConfig", out.upgradeConfig);
  ReadUpgradeConfig(r, "tierConfig", out.tierConfig);
}

// The name dummyConfig occurs at two depths: the outer object found in the root, and inside it the
// array of rows, which sits beside consumeConfig.
void ReadDummyConfig(const ObjectReader& root, StaticEnemyConfig& out) {
  const JsonValue* v = root.Member("dummyConfig");
  if (!v) return;
  ObjectReader r(*v, "dummyConfig", root.report());
  r.WarnUnknownKeys({"dummyConfig", "consumeConfig"});
  // Clearing comes after the absent-section return, so a missing section keeps the existing rows,
  // while a section that is present replaces them, even with an empty list.
  out.dummyConfig.clear();
  for (const auto& [element, where] : data_json::ArrayOf(r, "dummyConfig")) {
    ObjectReader row(*element, where, r.report());
    // Declared inside the loop so that each row starts from the record's defaults; a value one row
    // omits can't carry over from the row before.
    StaticEnemyData data;
    row.WarnUnknownKeys({"rate", "delayTime", "price", "speedUpPrice", "speedUpTime", "baseReward"});
    row.FloatList("rate", data.rate);
    row.Float("delayTime", data.delayTime);
    row.Item("price", data.price);
    row.Item("speedUpPrice", data.speedUpPrice);
    row.Int("speedUpTime", data.speedUpTime);
    row.Item("baseReward", data.baseReward, Need::Optional);
    out.dummyConfig.push_back(std::move(data));
  }
  if (const JsonValue* c = r.Member("consumeConfig")) {
    ObjectReader consume(*c, r.PathOf("consumeConfig"), r.report());
    consume.WarnUnknownKeys({"foodConsume", "expGain"});
    consume.Item("foodConsume", out.consumeConfig.foodConsume);
    consume.Int("expGain", out.consumeConfig.expGain);
  }
}

void ReadCampaignConfig(const ObjectReader& root, CampaignConfig& out) {
  const JsonValue* v = root.Member("campaignConfig");
  if (!v) return;
  ObjectReader r(*v, "campaignConfig", root.report());
  r.WarnUnknownKeys({"chapterConfigs"});
  out.chapterConfigs.clear();
  // Chapters keep the order of the file, as nothing sorts them here. CheckGameConfig wants ten
  // stages each from stage 1, so the second entry has to start at stage 11.
  for (const auto& [element, where] : data_json::ArrayOf(r, "chapterConfigs")) {
    ObjectReader chapter(*element, where, r.report());
    ChapterConfig data;
    chapter.WarnUnknownKeys({"chapterName", "startStage", "endStage", "rewards", "standardRewards", "permiumRewards"});
    chapter.Int("chapterName", data.chapterName);
    chapter.Int("startStage", data.startStage);
    chapter.Int("endStage", data.endStage);
    chapter.ItemList("rewards", data.rewards);
    chapter.ItemList("standardRewards", data.standardRewards);
    // The file's key is spelled permiumRewards, unlike the field it fills. The spelling here, the
    // one in the known-key list and the one in the data must change together.
    chapter.ItemList("permiumRewards", data.premiumRewards);
    out.chapterConfigs.push_back(std::move(data));
  }
}

void ReadPvPConfig(const ObjectReader& root, PvPConfig& out) {
  const JsonValue* v = root.Member("pvpConfig");
  if (!v) return;
  ObjectReader r(*v, "pvpConfig", root.report());
  r.WarnUnknownKeys({"priceRefresh", "maxTicket", "timeRegenTicket", "price", "rankConfigs"});
  r.Item("priceRefresh", out.priceRefresh);
  r.Int("maxTicket", out.maxTicket);
  r.Int("timeRegenTicket", out.timeRegenTicket);
  r.Item("price", out.price);
  out.rankConfigs.clear();
  // Rank bands are also stored in file order. Gaps between them are not looked for here, since
  // that needs the neighbouring bands; CheckGameConfig does it on the finished list.
  for (const auto& [element, where] : data_json::ArrayOf(r, "rankConfigs")) {
    ObjectReader band(*element, where, r.report());
    RankConfig data;
    band.WarnUnknownKeys({"min", "max", "rewards"});
    band.Int("min", data.min);
    band.Int("max", data.max);
    band.ItemList("rewards", data.rewards);
    out.rankConfigs.push_back(std::move(data));
  }
}

// Takes the whole GameConfig because it fills five separate members of it. Each block stands
// alone, so an absent section skips only its own block and the later ones are still read.
void ReadSmallRecords(const ObjectReader& root, GameConfig& out) {
  if (const JsonValue* v = root.Member("bonusGiftConfig")) {
    ObjectReader r(*v, "bonusGiftConfig", root.report());
    r.WarnUnknownKeys({"numPerDay", "price", "rewards"});
    r.Int("numPerDay", out.bonusGiftConfig.numPerDay);
    r.Item("price", out.bonusGiftConfig.price);
    r.ItemList("rewards", out.bonusGiftConfig.rewards);
  }
  if (const JsonValue* v = root.Member("specialRewardConfig")) {
    ObjectReader r(*v, "specialRewardConfig", root.report());
    r.WarnUnknownKeys({"specialRewards"});
    r.ItemList("specialRewards", out.specialRewardConfig.specialRewards);
  }
  if (const JsonValue* v = root.Member("missionRewardConfig")) {
    ObjectReader r(*v, "missionRewardConfig", root.report());
    r.WarnUnknownKeys({"missionRewards"});
    r.ItemList("missionRewards", out.missionRewardConfig.missionRewards);
  }
  if (const JsonValue* v = root.Member("powerConfig")) {
    ObjectReader r(*v, "powerConfig", root.report());
    r.WarnUnknownKeys({"attributeFactor"});
    r.AttributeSet("attributeFactor", out.powerConfig.attributeFactor);
  }
  // Need::Optional is passed for this section, its list and the fields of each mission, unlike the
  // four sections above.
  if (const JsonValue* v = root.Member("ascensionMissionConfig", Need::Optional)) {
    ObjectReader r(*v, "ascensionMissionConfig", root.report());
    r.WarnUnknownKeys({"listMission"});
    for (const auto& [element, where] : data_json::ArrayOf(r, "listMission", Need::Optional)) {
      ObjectReader m(*element, where, r.report());
      AscensionMission mission;
      m.WarnUnknownKeys({"missionId", "level", "missionDescription", "missionTarget", "reward"});
      m.Int("missionId", mission.missionId, Need::Optional);
      m.Int("level", mission.level, Need::Optional);
      m.String("missionDescription", mission.missionDescription, Need::Optional);
      m.Int("missionTarget", mission.missionTarget, Need::Optional);
      m.Item("reward", mission.reward, Need::Optional);
      out.ascensionMissionConfig.listMission.push_back(std::move(mission));
    }
  }
}

}  // namespace

// The config is built locally and handed out only if no error was recorded, so a caller can't
// receive a half-filled one.
std::shared_ptr<GameConfig> ReadGameConfig(const std::string& text, GameConfigProblems& problems) {
  Report report;
  auto config = std::make_shared<GameConfig>();
  if (auto document = data_json::ParseDocument(text, report)) {
    ObjectReader root(*document, "", report);
    root.WarnUnknownKeys({"characterConfig", "gearConfig", "dummyConfig", "campaignConfig", "pvpConfig",
                          "bonusGiftConfig", "specialRewardConfig", "missionRewardConfig", "powerConfig",
                          "ascensionMissionConfig"});
    // When the root reader is not ok, no section is read, which avoids a string of follow-on
    // problems from one cause.
    if (root.ok()) {
      ReadCharacterConfig(root, config->characterConfig);
      ReadGearConfig(root, config->gearConfig);
      ReadDummyConfig(root, config->dummyConfig);
      ReadCampaignConfig(root, config->campaignConfig);
      ReadPvPConfig(root, config->pvpConfig);
      ReadSmallRecords(root, *config);
    }
  }
  // The rules are only worth checking on a file that was read whole.
  if (report.errors.empty())
    for (auto& problem : CheckGameConfig(*config)) report.errors.push_back(std::move(problem));
  // Must come after the rule check, which still appends to report.errors. The assignment replaces
  // what the caller's struct held, so reusing one doesn't mix the problems of two files.
  problems.errors = std::move(report.errors);
  problems.warnings = std::move(report.warnings);
  // Only errors decide: two warnings and no error still return the config, while a single error
  // returns null.
  return problems.errors.empty() ? config : nullptr;
}

// Logs everything before it throws, because the exception carries only the number of errors. With
// three errors and two warnings, five lines are logged and the message says 3.
std::shared_ptr<GameConfig> DecodeGameConfig(const std::string& text, const std::string& path) {
  GameConfigProblems problems;
  auto config = ReadGameConfig(text, problems);
  const std::string origin = "Configuration '" + path + "'";
  for (const auto& w : problems.warnings) engine::LogWarning(origin + ": " + w);
  for (const auto& e : problems.errors) engine::LogError(origin + ": " + e);
  if (!config)
    throw std::runtime_error("the configuration has " + FormatInt(static_cast<int64_t>(problems.errors.size())) +
                             " problem(s), each logged above");
  return config;
}
