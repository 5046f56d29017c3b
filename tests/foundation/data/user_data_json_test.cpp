// The record's save text: byte-identical round trips, a hand-written save read field by field and
// written back with the property overwrites applied, and the reading rules.
#include "foundation/data/user_data_json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <regex>
#include <memory>
#include <string>

#include "engine/time/clock.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/number_text.h"
#include "foundation/data/user_data_serializable_date_time.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using K = IAttribute;

// The written record has no line break at its end, so a text file's trailing ones must go before a
// byte comparison. The emptiness check comes first because back() on an empty string is undefined.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Loads the shipped configuration for each test and lends its power weights and hero sections to
// the records under test. Reading needs no configuration, but writing computes the hero's
// "CombatPower", so a record is configured between the two.
class UserDataJson : public ::testing::Test {
 protected:
  void SetUp() override {
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    // A fatal failure in SetUp keeps the test body from running, so the helpers may dereference
    // `config` without checking it again.
    ASSERT_NE(config, nullptr) << ::testing::PrintToString(problems.errors);
  }
  // The reference points into `config` and is valid as long as the fixture holds it.
  const Attribute& Factors() const { return config->PowerConfig().attributeFactor; }
  void Configure(UserData& record) const {
    record.Character.SetConfig(config->CharacterConfig(), config->GearConfig());
  }

  // Reads a text that must be clean, with the hero configured for writing.
  UserData ReadClean(const std::string& text) const {
    UserDataReading reading = UserDataFromJson(text);
    EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded by hand and a new record is returned to let the test finish.
    if (!reading.record) {
      ADD_FAILURE() << "not read";
      return UserData();
    }
    // A copy, because `reading` ends with this function.
    UserData record = *reading.record;
    Configure(record);
    return record;
  }

  // RichRecord below, ready to write. A record read back holds the hero's power as written under
  // "CombatPower", so a record in that state is what a round trip keeps byte for byte.
  UserData WritableRichRecord() const;

  std::shared_ptr<GameConfig> config;
};

// Reading and writing back the shipped text shows three things at once: it is readable without
// problems, its keys and number forms are those of the writer, and its stored "CombatPower" equals
// the one computed from the shipped weights.
TEST_F(UserDataJson, TheShippedDefaultRecordIsInTheSaveFormatByteForByte) {
  const std::string text = Trimmed(ShippedFile("config/default_user_data.json"));
  UserData record = ReadClean(text);
  // A change of the power weights or of the hero's start changes the computed "CombatPower":
  // data/config/default_user_data.json must then be written again.
  EXPECT_EQ(UserDataToJson(record, Factors()), text);

  // What the editor data promises the rest of the game.
  EXPECT_EQ(record.userName, "Guest 1");
  EXPECT_FALSE(record.timeLogin.has_value());
  EXPECT_EQ(record.Character.level, 1);
  EXPECT_EQ(record.Character.exp, 0);
  EXPECT_TRUE(record.Character.gears.empty());
  for (K kind : {K::ATK, K::DEF, K::HP, K::ASPEED}) EXPECT_GT(record.Character.viewAttribute.GetValue(kind), 0.0f);
  // An item kind held in amount 0 still needs its entry: GetItemByKey gives null for a missing
  // one, and the test expects none for the keys from 0 to kItemKeyCount - 1.
  for (int key = 0; key < kItemKeyCount; ++key)
    EXPECT_NE(record.Inventory.GetItemByKey(static_cast<ItemKey>(key)), nullptr)
        << ItemKeyName(static_cast<ItemKey>(key));
  EXPECT_EQ(record.userDataSaveAuto.rarityAuto, -1);
  EXPECT_EQ(record.userDataSaveAuto.attributeAuto11, K::NONE);
  EXPECT_EQ(record.userDataSaveAuto.attributeAuto12, K::NONE);
  EXPECT_TRUE(record.sound.music);
  EXPECT_TRUE(record.sound.sound);
  EXPECT_GE(record.currentStage, 1);  // stage 0 belongs to no chapter
}

// A record that uses every corner of the format.
UserData RichRecord() {
  UserData r;
  // The two ends of the 64-bit range show that amounts keep their sign and all their digits.
  r.Inventory.items = {GameItem(ItemKey::Gold, std::numeric_limits<int64_t>::max()),
                       GameItem(ItemKey::Stone, std::numeric_limits<int64_t>::min()),
                       GameItem(ItemKey::Ruby, 9007199254740993),  // 2^53 + 1: not a double
                       GameItem(ItemKey::Gem, 0),
                       GameItem(ItemKey::Food, 12),
                       GameItem(ItemKey::ArenaTicket, 5)};
  r.Character.id = 1;
  r.Character.level = 37;
  r.Character.exp = 59;
  // Each value strains the float text in its own way: the largest float, a tiny one that must
  // appear without an exponent, a negative zero that must keep its sign, and whole numbers that
  // must still show ".0".
  const float values[] = {0.1f, 2.0f, 1e-7f, 3.4028235e38f, 123456.79f, -0.0f, 7.038531e-26f, 1e20f, 0.015f};
  // Each value is used twice, once under ATK and once four places further on under a second kind.
  // Slot 8, for example, gets level 88, tier 1 + 8 % 6 = 3, ATK 0.015 and kind 16 with values[12 %
  // 9] = values[3], the largest float.
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    Gear g;
    g.id = slot;
    g.level = slot * 11;
    g.tier = 1 + slot % 6;
    g.itemAttribute = Set({{K::ATK, values[slot]}, {static_cast<K>(8 + slot), values[(slot + 4) % 9]}});
    r.Character.gears.push_back(g);
  }
  r.Character.pvpRank = 3;
  r.Character.viewAttribute =
      Set({{K::ATK, 100.0f}, {K::HP, 1000.0f}, {K::DEF, 10.5f}, {K::ASPEED, 1.5f}, {K::MSPEED, 100000.0f},
           {K::EVADE, 0.0001f}});
  // Filled in declaration order, so the last number, the 32-bit maximum, is the three-tiles level
  // checked after the round trip.
  r.minigameData = MiniGameData{1, 2, 3, 4, 5, 6, 7, 8, std::numeric_limits<int32_t>::max()};
  // Quotes, a backslash and a line break need escaping, and the letters outside ASCII must survive
  // as UTF-8.
  r.userName = "Gâteau \"Ω\" \\ ✓\n";
  r.currentStage = 123;
  // The two lists at the end are filled so that their keys are written; a record with empty lists
  // leaves both keys out, as the hand-written save's expected text shows.
  r.claimProcess = ClaimRewardProcess{4, 2, true, false, {6, 9}, {4}};
  r.statSelect = IAttributeItem(K::CRIT_DMG, 1.5f);
  r.rankTower = 99999;
  r.levelFigure = -4;
  r.premiumMember = true;
  r.battlePass = true;
  r.npcRewardReceived = 5;
  r.timeLogin = "12/30/2026 06:50:22";
  r.attackAmount = 77;
  r.PvEcombatPower = 88;
  // Too large for 32 bits, so a narrowed field would show.
  r.combatPower = 6000000000;
  r.dummyLevel = 19;
  r.isUpgrade = true;
  // The offset is in minutes: -330 is written as -05:30. The fraction 1234567 is in ticks of 100
  // ns and needs all seven digits.
  r.timeEndUpgrade = engine::DateTime(2026, 12, 30, 18, 5, 9, 1234567, engine::DateTimeKind::Local, -330);
  r.userDataSaveAuto.foodAmount = 250;
  r.userDataSaveAuto.rarityAuto = 3;
  r.userDataSaveAuto.attributeAuto11 = K::CRIT_RATE;
  r.userDataSaveAuto.attributeAuto12 = K::NONE;
  r.sound.music = false;
  r.sound.sound = true;
  return r;
}

UserData UserDataJson::WritableRichRecord() const {
  UserData r = RichRecord();
  Configure(r);
  // The text holds the power twice, the field under "combatPower" and the computed value under
  // "CombatPower", and reading lets the second win. Were the field left at another value, the
  // first text would carry it and the second text would not. Configure has to come before this
  // computation.
  r.Character.combatPower = r.Character.CombatPowerWith(Factors());
  return r;
}

TEST_F(UserDataJson, ARecordWithEveryKindOfValueRoundTripsByteForByte) {
  UserData original = WritableRichRecord();
  const std::string first = UserDataToJson(original, Factors());
  UserData back = ReadClean(first);
  EXPECT_EQ(UserDataToJson(back, Factors()), first);

  // The values themselves came back, not only their text.
  EXPECT_EQ(back.Inventory.items, original.Inventory.items);
  EXPECT_EQ(back.Character.gears, original.Character.gears);
  EXPECT_EQ(back.Character.viewAttribute, original.Character.viewAttribute);
  EXPECT_EQ(back.userName, original.userName);
  EXPECT_EQ(back.statSelect, original.statSelect);
  EXPECT_EQ(back.claimProcess.chapterRewardsClaimedAhead, (std::vector<int32_t>{6, 9}));
  EXPECT_EQ(back.claimProcess.chapterBonusRewardsClaimedAhead, (std::vector<int32_t>{4}));
  // Checks the place of the two lists as well: straight after isClaimQuestUpgrade2 and last in
  // their object.
  EXPECT_NE(first.find(R"("isClaimQuestUpgrade2":false,"chapterRewardsClaimedAhead":[6,9],)"
                       R"("chapterBonusRewardsClaimedAhead":[4]})"),
            std::string::npos);
  EXPECT_EQ(back.combatPower, 6000000000);
  EXPECT_TRUE(back.timeEndUpgrade.IdenticalTo(original.timeEndUpgrade));
  EXPECT_EQ(back.minigameData.threeTilesCurrentLevel, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(back.userDataSaveAuto.RarityNumber(), 3);
  EXPECT_FALSE(back.sound.MusicStatus());
  // The 3.4E+38 attack holds the computed power at the 32-bit bound.
  EXPECT_EQ(back.Character.combatPower, std::numeric_limits<int32_t>::max());

  // The number forms, as they stand in the text.
  for (const char* form : {"\"amount\":9223372036854775807", "\"amount\":-9223372036854775808",
                           "\"amount\":9007199254740993", "\"value\":0.1}", "\"value\":2.0}", "\"value\":0.0000001}",
                           "\"value\":340282350000000000000000000000000000000.0}", "\"value\":-0.0}",
                           "\"value\":123456.79}", "\"value\":100000.0}", "\"value\":0.0001}",
                           "\"value\":100000000000000000000.0}",
                           "\"timeEndUpgrade\":\"2026-12-30T18:05:09.1234567-05:30\"", "\"combatPower\":6000000000"})
    EXPECT_NE(first.find(form), std::string::npos) << form;
  // The pattern asks for a digit on both sides of the letter e, so key names and words do not
  // match it.
  EXPECT_FALSE(std::regex_search(first, std::regex("[0-9][eE][-+]?[0-9]"))) << "no number in exponent form";
}

// `times` and `texts` run in parallel. The kind is visible only in the suffix: Z for Utc, an
// offset for Local, nothing for Unspecified, and reading must recover it from there.
TEST_F(UserDataJson, DateTimesOfEachKindRoundTrip) {
  const engine::DateTime times[] = {
      engine::DateTime(),
      engine::DateTime(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc),
      engine::DateTime(2026, 1, 2, 3, 4, 5, 5000000, engine::DateTimeKind::Local, 420),
      engine::DateTime(9999, 12, 31, 23, 59, 59, 9999999, engine::DateTimeKind::Local, -720),
      engine::DateTime(2000, 2, 29, 12, 0, 0, 10, engine::DateTimeKind::Unspecified),
  };
  // Trailing zeros of the fraction are dropped: 5000000 ticks become .5, 10 ticks become .000001,
  // and 0 ticks leave out the point too.
  const char* texts[] = {"0001-01-01T00:00:00", "2026-01-02T03:04:05Z", "2026-01-02T03:04:05.5+07:00",
                         "9999-12-31T23:59:59.9999999-12:00", "2000-02-29T12:00:00.000001"};
  for (size_t i = 0; i < std::size(times); ++i) {
    UserData record = WritableRichRecord();
    record.timeEndUpgrade = times[i];
    const std::string text = UserDataToJson(record, Factors());
    // The time is set in timeEndUpgrade but looked for under "DateTime", the second key that
    // carries the same value and wins when read.
    EXPECT_NE(text.find(std::string("\"DateTime\":\"") + texts[i] + "\""), std::string::npos) << texts[i];
    UserData back = ReadClean(text);
    EXPECT_TRUE(back.timeEndUpgrade.IdenticalTo(times[i])) << texts[i];
    EXPECT_EQ(UserDataToJson(back, Factors()), text) << texts[i];
  }
}

// Written by hand in the save format (spaces and line breaks are allowed in what is read):
// "timeEndUpgrade" is overwritten by "DateTime", a local time with an offset and seven fraction
// digits; the other property keys differ from their fields too; "userName" is missing and
// "futureFeature" unknown.
constexpr const char* kHandWrittenSave = R"({
  "Inventory": {"items": [{"key": 0, "amount": 9007199254740993}, {"key": 3, "amount": 250}, {"key": 5, "amount": 2}]},
  "Character": {"id": 1, "level": 7, "exp": 35,
    "gears": [{"id": 4, "level": 3, "tier": 2,
               "itemAttribute": {"data": [{"atributeID": 0, "value": 12.5}, {"atributeID": 8, "value": 0.015}]}},
              {"id": 0, "level": 0, "tier": 1, "itemAttribute": {"data": []}}],
    "combatPower": 111, "pvpRank": 4,
    "viewAtrribute": {"data": [{"atributeID": 0, "value": 100}, {"atributeID": 4, "value": 1000.0},
                               {"atributeID": 2, "value": 1e1}, {"atributeID": 6, "value": 1.5}]},
    "CombatPower": 222},
  "minigameData": {"pullThePinCurrentLevel": 1, "oneLineCurrentLevel": 2, "twoDotsCurrentLevel": 3,
    "saveTheDoggyCurrentLevel": 4, "waterSortCurrentLevel": 5, "zembrioCurrentLevel": 6,
    "blockPuzzleCurrentLevel": 7, "tapMasterCurrentLevel": 8, "threeTilesCurrentLevel": 9},
  "currentStage": 23,
  "claimProcess": {"currentChapterRewardCLaimed": 2, "currentChapterBonusRewardCLaimed": 1,
    "isClaimQuestUpgrade1": true, "isClaimQuestUpgrade2": false},
  "statSelect": {"atributeID": 10, "value": 1.5},
  "rankTower": 4321,
  "levelFigure": 0,
  "premiumMember": false,
  "battlePass": true,
  "npcRewardReceived": 3,
  "timeLogin": "12/30/2026 06:50:22",
  "attackAmount": 5,
  "PvEcombatPower": 6,
  "combatPower": 5000000000,
  "dummyLevel": 4,
  "isUpgrade": false,
  "timeEndUpgrade": "2026-01-01T00:00:00Z",
  "userDataSaveAuto": {"foodAmount": 30, "rarityAuto": 2, "attributeAuto11": 8, "attributeAuto12": 19, "RarityNumber": 3},
  "sound": {"music": true, "sound": false, "SoundStatus": true, "MusicStatus": false},
  "futureFeature": {"nested": [1, {"deeper": null}], "flag": true},
  "DateTime": "2026-12-30T18:05:09.1234567+07:00",
  "DummyLevel": 5,
  "UpgreadeTracking": true,
  "CombatPower": 6000000000
})";

TEST_F(UserDataJson, AHandWrittenSaveLoadsWithItsPropertiesAppliedAndSavesBackExactly) {
  UserData r = ReadClean(kHandWrittenSave);

  EXPECT_EQ(r.Inventory.GetValue(ItemKey::Gold), 9007199254740993);
  EXPECT_EQ(r.Inventory.GetValue(ItemKey::Gem), 250);
  ASSERT_EQ(r.Character.gears.size(), 2u);
  EXPECT_EQ(r.Character.gears[0].id, 4);
  EXPECT_EQ(r.Character.gears[0].itemAttribute, Set({{K::ATK, 12.5f}, {K::CRIT_RATE, 0.015f}}));
  // The numbers 0, 4, 2 and 6 are ATK, HP, DEF and ASPEED. A float field takes 100 and 1e1 as well
  // as 1000.0, and all are written back with a point.
  EXPECT_EQ(r.Character.viewAttribute, Set({{K::ATK, 100.0f}, {K::HP, 1000.0f}, {K::DEF, 10.0f}, {K::ASPEED, 1.5f}}));
  EXPECT_EQ(r.Character.combatPower, 222);  // "CombatPower" came after "combatPower"
  EXPECT_EQ(r.minigameData.saveTheDoggyCurrentLevel, 4);
  EXPECT_EQ(r.userName, "Guest 1");  // missing: a new record's name
  EXPECT_EQ(r.currentStage, 23);
  EXPECT_EQ(r.statSelect, IAttributeItem(K::CRIT_DMG, 1.5f));
  EXPECT_EQ(r.timeLogin, "12/30/2026 06:50:22");
  // The text has "dummyLevel" 4 and later "DummyLevel" 5; the later key wins. The same holds for
  // isUpgrade, set by "UpgreadeTracking", and for the record's combatPower.
  EXPECT_EQ(r.dummyLevel, 5);
  EXPECT_TRUE(r.isUpgrade);
  EXPECT_EQ(r.combatPower, 6000000000);
  EXPECT_EQ(r.timeEndUpgrade.Kind(), engine::DateTimeKind::Local);
  EXPECT_EQ(r.timeEndUpgrade.OffsetMinutes(), 420);
  EXPECT_EQ(r.timeEndUpgrade.FractionTicks(), 1234567);
  EXPECT_EQ(r.timeEndUpgrade.Hour(), 18);
  // 2 under "rarityAuto", then 3 under "RarityNumber".
  EXPECT_EQ(r.userDataSaveAuto.rarityAuto, 3);
  EXPECT_EQ(r.userDataSaveAuto.attributeAuto12, K::NONE);
  // The two switches end up reversed: SoundStatus true replaces sound false, MusicStatus false
  // replaces music true.
  EXPECT_TRUE(r.sound.sound);
  EXPECT_FALSE(r.sound.music);

  // Computed rather than written out, so a change of the weights does not break the expected text.
  // The stored 222 stays under "combatPower" beside it.
  const std::string heroPower = FormatInt(r.Character.CombatPowerWith(Factors()));
  // What the writer makes of the hand-written text: no spaces, floats with a point, the missing
  // "userName" filled in, each overwritten field equal to its property, and the unknown
  // "futureFeature" gone.
  const std::string expected =
      R"({"Inventory":{"items":[{"key":0,"amount":9007199254740993},{"key":3,"amount":250},{"key":5,"amount":2}]},)"
      R"("Character":{"id":1,"level":7,"exp":35,"gears":[{"id":4,"level":3,"tier":2,"itemAttribute":{"data":[)"
      R"({"atributeID":0,"value":12.5},{"atributeID":8,"value":0.015}]}},{"id":0,"level":0,"tier":1,)"
      R"("itemAttribute":{"data":[]}}],"combatPower":222,"pvpRank":4,"viewAtrribute":{"data":[)"
      R"({"atributeID":0,"value":100.0},{"atributeID":4,"value":1000.0},{"atributeID":2,"value":10.0},)"
      R"({"atributeID":6,"value":1.5}]},"CombatPower":)" +
      heroPower +
      R"(},"minigameData":{"pullThePinCurrentLevel":1,"oneLineCurrentLevel":2,"twoDotsCurrentLevel":3,)"
      R"("saveTheDoggyCurrentLevel":4,"waterSortCurrentLevel":5,"zembrioCurrentLevel":6,)"
      R"("blockPuzzleCurrentLevel":7,"tapMasterCurrentLevel":8,"threeTilesCurrentLevel":9},)"
      R"("userName":"Guest 1","currentStage":23,"claimProcess":{"currentChapterRewardCLaimed":2,)"
      R"("currentChapterBonusRewardCLaimed":1,"isClaimQuestUpgrade1":true,"isClaimQuestUpgrade2":false},)"
      R"("statSelect":{"atributeID":10,"value":1.5},"rankTower":4321,"levelFigure":0,"premiumMember":false,)"
      R"("battlePass":true,"npcRewardReceived":3,"timeLogin":"12/30/2026 06:50:22","attackAmount":5,)"
      R"("PvEcombatPower":6,"combatPower":6000000000,"dummyLevel":5,"isUpgrade":true,)"
      R"("timeEndUpgrade":"2026-12-30T18:05:09.1234567+07:00","userDataSaveAuto":{"foodAmount":30,)"
      R"("rarityAuto":3,"attributeAuto11":8,"attributeAuto12":19,"RarityNumber":3},)"
      R"("sound":{"music":false,"sound":true,"SoundStatus":true,"MusicStatus":false},)"
      R"("DateTime":"2026-12-30T18:05:09.1234567+07:00","DummyLevel":5,"UpgreadeTracking":true,)"
      R"("CombatPower":6000000000})";
  EXPECT_EQ(UserDataToJson(r, Factors()), expected);
}

// A key absent from a sub-record or from the top level is not a problem to report; the field just
// keeps what a new UserData holds.
TEST_F(UserDataJson, MissingKeysLeaveANewRecordsValues) {
  // Only the sub-records the game cannot do without, empty.
  UserDataReading reading = UserDataFromJson(
      R"({"Inventory":{"items":[]},"Character":{"viewAtrribute":{}},"minigameData":{},"claimProcess":{},)"
      R"("userDataSaveAuto":{},"sound":{}})");
  ASSERT_TRUE(reading.record);
  EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
  const UserData& r = *reading.record;
  EXPECT_EQ(r.userName, "Guest 1");
  EXPECT_EQ(r.currentStage, 0);
  EXPECT_FALSE(r.statSelect.has_value());
  EXPECT_FALSE(r.timeLogin.has_value());
  EXPECT_EQ(r.timeEndUpgrade, engine::DateTime());
  EXPECT_TRUE(r.Character.gears.empty());
  EXPECT_TRUE(r.Character.viewAttribute.isBlank());
  // A new record's wanted kind is ATK, unlike the shipped default record, which says NONE.
  EXPECT_EQ(r.userDataSaveAuto.attributeAuto11, K::ATK);
  EXPECT_FALSE(r.sound.music);
}

TEST_F(UserDataJson, ReadingRaisesEventsOnlyOnTheFreshRecord) {
  // The property keys run their setters on a record nobody listens to; copying the record keeps
  // the listeners of the copy's target.
  UserData live;
  // One counter serves both events, so a stray call from either would show in the total.
  int raised = 0;
  live.OnStageOrTowerChange.Subscribe([&] { ++raised; });
  live.sound.OnStatusChange.Subscribe([&] { ++raised; });
  UserDataReading reading = UserDataFromJson(kHandWrittenSave);
  ASSERT_TRUE(reading.record);
  // The assignment changes the stage, the dummy level and the switches under the live listeners,
  // yet must call none of them.
  live = *reading.record;
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(live.dummyLevel, 5);
  live.SetCurrentStage(24);
  live.sound.SetMusicStatus(true);
  // One call from the stage and one from the music switch, which the save had left off. Both
  // listeners therefore outlived the assignment.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(reading.record->OnStageOrTowerChange.Count(), 0u);
}

TEST_F(UserDataJson, ASerializableDateTimeKeepsTheLocalWallClockWithoutItsKind) {
  // 22:30 UTC plus 120 minutes is 00:30 on the next day, so the test also sees the date move on.
  engine::ManualClock clock(engine::DateTime(2026, 3, 1, 22, 30, 0, engine::DateTimeKind::Utc), 120);
  SerializableDateTime now(clock);
  EXPECT_EQ(now.Value(), engine::DateTime(2026, 3, 2, 0, 30, 0));
  EXPECT_EQ(now.Value().Kind(), engine::DateTimeKind::Unspecified);
  // A UTC time is taken by its clock face: 8:00 stays 8:00, with no shift by the offset.
  now.SetValue(engine::DateTime(2026, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(now.Value(), engine::DateTime(2026, 5, 1, 8, 0, 0));
}

}  // namespace
