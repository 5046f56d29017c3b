// The game binary driven by an input script, as a fault report or an outside check drives it:
// the training loop played through the real input path to a saved record, and bad scripts refused
// before the game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/json_reader.h"
#include "foundation/data/user_data_json.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFileText;

const fs::path kTrainingLoop = fs::path(HT_SOURCE_DIR) / "tests/app/scripts/training_loop.txt";

class PlayScriptCli : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::exists(test_support::GameBinary())) << "hero-trainer is not built"; }

  // Runs the game on this test's empty data folder, in this test's work folder (where the
  // script's pictures land); returns the exit status.
  int Run(std::vector<std::string> args) {
    args.insert(args.begin(), {test_support::GameBinary().string(), "--data-dir", data.string()});
    return test_support::RunProgram(args, logs.path() / "output.txt", work.path());
  }
  std::string Output() { return ReadFileText(logs.path() / "output.txt"); }
  fs::path WriteScript(const std::string& text) {
    const fs::path path = work.path() / "play.txt";
    std::ofstream(path) << text;
    return path;
  }
  UserData SavedRecord() {
    const std::string prefs = ReadFileText(data.path() / "prefs.json");
    auto parsed = engine::ParseJson(prefs);
    if (!parsed || !parsed->is_object() || !parsed->contains("USER_DATA")) {
      ADD_FAILURE() << "no stored record in " << prefs;
      return UserData();
    }
    UserDataReading reading = UserDataFromJson(engine::ReadString((*parsed)["USER_DATA"]).value_or(""));
    if (!reading.record) ADD_FAILURE() << "the stored record does not read back: " << prefs;
    return reading.record ? *reading.record : UserData();
  }

  test_support::TempDir data{"ht-script-data"};
  test_support::TempDir work{"ht-script-work"};
  test_support::TempDir logs{"ht-script-log"};
};

TEST_F(PlayScriptCli, TheTrainingLoopPlayedFromOutsideIsSavedWithTheFoodExperienceAndStage) {
  ASSERT_EQ(Run({"--headless", "--seed", "7", "--script", kTrainingLoop.string()}), 0) << Output();

  // What the shipped data says the loop costs and pays.
  const UserData fresh = *UserDataFromJson(ShippedFile("config/default_user_data.json")).record;
  const auto config = engine::ParseJson(ShippedFile("config/game_config.json"));
  ASSERT_TRUE(config);
  const auto& consume = (*config)["dummyConfig"]["consumeConfig"];
  const int64_t foodPerHit = consume["foodConsume"]["amount"].get<int64_t>();
  const int expPerHit = consume["expGain"].get<int>();
  int64_t stageOneFood = 0;
  for (const auto& reward : (*config)["campaignConfig"]["chapterConfigs"][0]["rewards"])
    if (reward["key"] == "Food") stageOneFood += reward["amount"].get<int64_t>();
  ASSERT_GT(foodPerHit, 0);
  ASSERT_GT(stageOneFood, 0);

  const UserData saved = SavedRecord();
  EXPECT_EQ(saved.Inventory.GetValue(ItemKey::Food), fresh.Inventory.GetValue(ItemKey::Food) - 3 * foodPerHit + stageOneFood)
      << "three hits spent, stage 1 paid";
  EXPECT_EQ(saved.Character.exp, fresh.Character.exp + 3 * expPerHit);
  EXPECT_EQ(saved.CurrentStage(), 2) << "the won stage moved the campaign on";
  // Two drops filled empty slots; the third was shown in the comparison and kept out with Keep.
  // (A change to what the hits draw from the random source moves the drops: pick another seed.)
  EXPECT_EQ(saved.Character.gears.size(), 2u);

  for (const char* picture : {"comparison.png", "victory.png", "home.png"}) {
    const std::string png = ReadFileText(work.path() / picture);
    EXPECT_EQ(png.substr(0, 4), "\x89PNG") << picture << " was not written";
  }
}

TEST_F(PlayScriptCli, ABadScriptExitsWithTwoNamingItsLineBeforeTheGameStarts) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  for (const Case& c : {Case{"at 10 tap 100 100\nat 20 jump\nat 30 quit\n", 2, "unknown step 'jump'"},
                        Case{"at 10 tap 100 100\nat 5 quit\n", 2, "frame 5 comes before frame 10"},
                        Case{"# a fresh save\n\nat 10 tap 600 100\nat 30 quit\n", 3, "outside the 540 x 960 canvas"}}) {
    const fs::path script = WriteScript(c.script);
    EXPECT_EQ(Run({"--headless", "--script", script.string()}), 2) << c.script << Output();
    EXPECT_NE(Output().find(script.string() + ":" + std::to_string(c.line) + ": "), std::string::npos) << Output();
    EXPECT_NE(Output().find(c.says), std::string::npos) << Output();
    EXPECT_FALSE(fs::exists(data.path() / "prefs.json")) << "the game did not start, so nothing was saved";
  }
  EXPECT_EQ(Run({"--headless", "--script", (work.path() / "missing.txt").string()}), 2);
  EXPECT_NE(Output().find("missing.txt: cannot be read"), std::string::npos) << Output();
}

TEST_F(PlayScriptCli, AHeadlessScriptWithoutQuitNeedsAFrameLimit) {
  const fs::path script = WriteScript("at 10 tap 100 100\n");
  EXPECT_EQ(Run({"--headless", "--script", script.string()}), 2);
  EXPECT_NE(Output().find("without 'quit'"), std::string::npos) << Output();
  EXPECT_FALSE(fs::exists(data.path() / "prefs.json"));

  EXPECT_EQ(Run({"--headless", "--frames", "30", "--script", script.string()}), 0) << Output();
  EXPECT_TRUE(fs::exists(data.path() / "prefs.json")) << "the frame limit ends the run as a quit does";
}

}  // namespace
