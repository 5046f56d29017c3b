// Pin's level files and level list: every shipped level reads and builds; a bad file is refused
// with what and where; a level that does not load ends cleanly, with the stored level untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MiniGame/Pin/game_manager.h"
#include "MiniGame/Pin/level_objects.h"
#include "tests/MiniGame/Pin/pin_flow_fixture.h"

namespace Pin {
namespace {

// Checks the level readers from both sides: shipped data must be accepted, and deliberately broken
// texts must be refused with an error naming the cause. File contents travel as plain strings into
// ReadLevelConfig or ReadLevel, which give back an empty result and fill the caller's error text
// when they refuse. The level list drives the pass over the shipped levels, because its entries
// are spliced into the file names. The last test leaves the readers and runs a whole game through
// the fixture, to see a failed load from the player's side.
std::string ReadFile(const std::string& rel) {
  std::ifstream in(std::string(HT_SOURCE_DIR) + "/" + rel);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PinLevelFiles, EveryShippedLevelReadsWithItsRootAndItsHero) {
  std::string error;
  auto list = ReadLevelConfig(ReadFile("data/pin/level_list.json"), error);
  ASSERT_TRUE(list) << error;
  // The replay tests also run ten levels and expect ten recorded orders, so adding or removing a
  // shipped level means changing both places.
  ASSERT_EQ(list->levelList.size(), 10u);
  for (const std::string& entry : list->levelList) {
    // An entry is just the variable part of the name: "4" becomes data/pin/level4.json.
    auto level = ReadLevel(ReadFile("data/pin/level" + entry + ".json"), error);
    ASSERT_TRUE(level) << entry << ": " << error;
    ASSERT_EQ(level->objects.size(), 1u);
    int heroes = 0;
    // The lambda calls itself by name, which needs a declared type, so it is a std::function and
    // not auto. It counts heroes at any depth below the root.
    std::function<void(const engine::scene_description::ObjectDesc&)> walk = [&](const auto& o) {
      for (const auto& c : o.components) heroes += c.type == "PlayerManager";
      for (const auto& child : o.children) walk(child);
    };
    walk(level->objects[0]);
    // Stricter than the reader, which refuses two heroes with "at most one"; a shipped level must
    // not lack one either.
    EXPECT_EQ(heroes, 1) << entry;
  }
}

TEST(PinLevelFiles, ABadLevelIsRefusedWithWhatAndWhere) {
  // The root object is left without its closing brace, so that a case can either close it at once
  // or first append a "children" list.
  const std::string root = R"({"name": "Level", "components": [{"type": "MapLevelManager", "questType": 3}])";
  struct Case {
    const char* why;
    std::string text;
    const char* says;
  };
  // Where the fault lies in a child, the expected text starts with the object's path, its names
  // joined by slashes from the root, as in "Level/Pin".
  const Case cases[] = {
      {"not JSON", "{\"objects\": [", ""},
      {"no root", R"({"objects": [{"name": "Wall"}]})", "MapLevelManager"},
      {"two roots", "{\"objects\": [" + root + "}, " + R"({"name": "Other", "components": [{"type": "MapLevelManager"}]}]})",
       "MapLevelManager"},
      {"a pin without a body",
       "{\"objects\": [" + root + R"(, "children": [{"name": "Pin", "components": [{"type": "StickBarrier"}]}]}]})",
       "Level/Pin: a StickBarrier needs a body"},
      {"a group without its template",
       "{\"objects\": [" + root +
           R"(, "children": [{"name": "Lava", "components": [{"type": "SpawnObject", "template": "Lava"}]}]}]})",
       "Level/Lava: the template \"Lava\""},
      {"two heroes",
       "{\"objects\": [" + root +
           R"(, "children": [{"name": "A", "body": {}, "components": [{"type": "PlayerManager"}]},
                             {"name": "B", "body": {}, "components": [{"type": "PlayerManager"}]}]}]})",
       "at most one hero"},
      {"an unknown block", "{\"objects\": [" + root + R"(, "children": [{"name": "X", "components": [{"type": "Doghead"}]}]}]})",
       "Doghead"},
  };
  for (const Case& c : cases) {
    // A fresh string per case, so a message left by an earlier refusal cannot satisfy a later
    // check.
    std::string error;
    EXPECT_FALSE(ReadLevel(c.text, error)) << c.why;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.why << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(ReadLevel(ReadFile("data/pin/level4.json").substr(0, 700), error)) << "a truncated level";
  EXPECT_FALSE(error.empty());
}

TEST(PinLevelFiles, ALevelListIsAListOfShortTexts) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case c : {Case{R"({"levelList": ["1", "2"]})", true}, Case{R"({"levelList": []})", false},
                       Case{R"({"levelList": ["1", 2]})", false}, Case{R"({"levels": ["1"]})", false},
                       Case{R"({"levelList": [""]})", false}, Case{"[", false}}) {
    std::string error;
    EXPECT_EQ(ReadLevelConfig(c.text, error).has_value(), c.ok) << c.text;
    // The error text is checked both ways: filled on refusal and left empty on success.
    EXPECT_EQ(error.empty(), c.ok) << c.text;
  }
}

class PinMissingLevel : public PinGameFlowBase {};

TEST_F(PinMissingLevel, ALevelThatDoesNotLoadSaysSoAndBackLeavesWithNothingLost) {
  OpenGamesWindow();
  player.Launch();
  // Taken after the launch, so the comparison at the end covers just the failed load and the way
  // out.
  const int64_t gems = Gems();
  // Drops what the launch logged, so the search below sees only records made from here on.
  log.Clear();
  bool logged = false;
  // The game's own loading path, asked for a list that is not there.
  Game().levelListAddress = "NoSuchPinList";
  Game().LoadLevelToPlay(0);
  driver.Step(30);
  for (const engine::LogRecord& r : log.Records()) logged |= r.message.find("NoSuchPinList") != std::string::npos;
  EXPECT_TRUE(logged) << "the log says what and where";
  EXPECT_TRUE(driver.IsVisible(Path("Message")));
  EXPECT_EQ(driver.LabelText(Path("Message")), "This level could not be loaded.");
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  driver.Step(1);
  CloseAd();
  driver.Step(2);
  EXPECT_TRUE(player.Games().empty());
  // A failed load must not count as an outcome, so neither the stored level nor the gems may move.
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
}

}  // namespace
}  // namespace Pin
