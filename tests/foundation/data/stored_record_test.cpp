// A record as an earlier build stored it: read by this build and written back, it comes out the
// same to the byte, each game's level in its own field.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "foundation/data/game_config_reader.h"
#include "foundation/data/mini_game_data.h"
#include "foundation/data/user_data_json.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

std::string StoredRecord() {
  std::ifstream in(std::string(HT_SOURCE_DIR) + "/tests/foundation/data/stored_record.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StoredRecord, AnEarlierBuildsRecordRoundTripsByteForByte) {
  GameConfigProblems problems;
  std::shared_ptr<GameConfig> config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
  ASSERT_NE(config, nullptr);
  const std::string stored = StoredRecord();
  ASSERT_FALSE(stored.empty());

  UserDataReading reading = UserDataFromJson(stored);
  ASSERT_TRUE(reading.record);
  EXPECT_TRUE(reading.problems.empty()) << ::testing::PrintToString(reading.problems);
  UserData record = *reading.record;
  record.Character.SetConfig(config->CharacterConfig(), config->GearConfig());
  EXPECT_EQ(UserDataToJson(record, config->PowerConfig().attributeFactor), stored);

  // Every game reads its own field: a swapped pair would still write the same text.
  const struct {
    MiniGameType type;
    int32_t level;
  } levels[] = {{MiniGameType::PIN_GAME, 11},     {MiniGameType::ONE_LINE, 22},   {MiniGameType::TWO_DOTS, 33},
                {MiniGameType::SAVE_THE_DOGGY, 44}, {MiniGameType::WATER_SORT, 55}, {MiniGameType::ZEMBRIO, 66},
                {MiniGameType::BLOCK_PUZZLE, 77}, {MiniGameType::TAP_MASTER, 88},
                {MiniGameType::THREE_TILES, std::numeric_limits<int32_t>::max()}};
  for (const auto& expected : levels) {
    const int32_t* level = record.minigameData.LevelOf(expected.type);
    ASSERT_NE(level, nullptr) << MiniGameTypeName(expected.type);
    EXPECT_EQ(*level, expected.level) << MiniGameTypeName(expected.type);
  }
  EXPECT_EQ(record.minigameData.LevelOf(MiniGameType::OTHER), nullptr);
}

}  // namespace
