// OneLine's level files: each reader refuses a bad file saying what and where, the two assets are
// checked against each other, and every shipped level reads, fits, rises in difficulty and loads
// through the asset loader under its two addresses.
#include "MiniGame/OneLine/level_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/OneLine/level_assets.h"
#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "tests/engine/assets/asset_test_fixture.h"
#include "tests/support/shipped_file.h"

namespace OneLine {
namespace {

// The smallest layout that reads: two dots, one unit apart. Other tests cut it short to get
// invalid JSON.
const char kTwoDots[] = R"({"dots": [{"name": "Dot_0", "x": 0, "y": 0}, {"name": "Dot_1", "x": 1, "y": 0}]})";
// A row is the dot a step leaves and a column the dot it reaches, so the single 1 in row 0 allows
// 0 to 1 but not the way back.
const char kTwoDotRecord[] = R"({"numRow": 2, "numCol": 2, "board": ["01", "00"]})";

// One refused input: its label in the trace, the file's text, and a fragment the error message
// must contain.
struct BadFile {
  const char* what;
  std::string text;
  std::string says;
};

// Passes only if the reader throws a std::runtime_error whose message opens with the file name and
// contains the expected fragment. The reader is a plain function pointer, so the lambdas handed in
// must capture nothing.
void ExpectRefused(const BadFile& c, void (*read)(const std::string&)) {
  SCOPED_TRACE(c.what);
  try {
    read(c.text);
    ADD_FAILURE() << "accepted";
  } catch (const std::runtime_error& error) {
    const std::string message = error.what();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(message.rfind("t.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  }
}

std::string Dots(const std::string& entries) { return "{\"dots\": [" + entries + "]}"; }

TEST(OneLineLevelData, TheDotLayoutRefusesABadFileSayingWhatAndWhere) {
  // Two valid dots to build on: an entry appended to them is dot 2, so the message must name the
  // right index and not just the first dot.
  const std::string two = R"({"name": "Dot_0", "x": 0, "y": 0}, {"name": "Dot_1", "x": 1, "y": 0})";
  std::string thirtyOne;
  // The inclusive bound makes one dot more than allowed, 31 for a limit of 30. They all stand on
  // the same spot, so the count has to be refused before the spacing is looked at.
  for (int i = 0; i <= kMaxDots; ++i) {
    if (i > 0) thirtyOne += ", ";
    thirtyOne += "{\"name\": \"Dot_" + std::to_string(i) + "\", \"x\": 0, \"y\": 0}";
  }
  // A name without an underscore reads as dot 0, so "Dot0" passes in first place and the error
  // appears only at "Dot1". In the last case the new dot is about 0.71 from both others, under the
  // 0.9 minimum, and the message names the first of them. The value -1e300 is too large for a
  // float and must still be reported as out of range.
  const BadFile cases[] = {
      {"truncated", std::string(kTwoDots).substr(0, 40), "not valid JSON"},
      {"not an object", "[1, 2]", "expected an object"},
      {"no list", R"({"dot": []})", "no \"dots\" list"},
      {"one dot", Dots(R"({"name": "Dot_0", "x": 0, "y": 0})"), "holds 1 dots, must be 2..30"},
      {"too many dots", Dots(thirtyOne), "holds 31 dots"},
      {"a dot that is not an object", Dots(two + ", 7"), "dot 2: expected an object"},
      {"a dot without a name", Dots(two + R"(, {"x": 2, "y": 0})"), "dot 2: \"name\" missing"},
      {"names out of order", Dots(R"({"name": "Dot_1", "x": 0, "y": 0}, {"name": "Dot_0", "x": 1, "y": 0})"),
       "dot 0: named \"Dot_1\", which reads as dot 1"},
      {"a name that reads as nothing", Dots(two + R"(, {"name": "Dot_two", "x": 2, "y": 0})"), "reads as dot -1"},
      {"a name without an underscore past the first dot", Dots(R"({"name": "Dot0", "x": 0, "y": 0}, {"name": "Dot1", "x": 1, "y": 0})"),
       "dot 1: named \"Dot1\", which reads as dot 0"},
      {"no position", Dots(two + R"(, {"name": "Dot_2", "y": 0})"), "dot 2: \"x\" missing or not a number"},
      {"a position as text", Dots(two + R"(, {"name": "Dot_2", "x": 2, "y": "0"})"), "dot 2: \"y\" missing"},
      {"off the board", Dots(two + R"(, {"name": "Dot_2", "x": 2.6, "y": 0})"), "dot 2: \"x\" is outside -2.5..2.5"},
      {"far off the board", Dots(two + R"(, {"name": "Dot_2", "x": 0, "y": -1e300})"), "\"y\" is outside -3..3"},
      {"two dots on top of each other", Dots(two + R"(, {"name": "Dot_2", "x": 0.5, "y": 0.5})"),
       "dot 2 stands closer than 0.9 to dot 0"},
  };
  for (const BadFile& c : cases) ExpectRefused(c, [](const std::string& text) { ReadDotLayout(text, "t.json"); });
}

TEST(OneLineLevelData, TheLevelRecordRefusesABadFileSayingWhatAndWhere) {
  // Most texts break one rule each, so the expected fragment shows which check refused them. The
  // size 4000000000 does not fit in 32 bits and must appear unwrapped in the message. In "two
  // figures" dots 0 and 1 are joined, as are 2 and 3, but nothing links the pairs; having a path
  // at each dot is not enough.
  const BadFile cases[] = {
      {"truncated", std::string(kTwoDotRecord).substr(0, 30), "not valid JSON"},
      {"no size", R"({"board": ["01", "10"]})", "\"numRow\" missing"},
      {"a size as text", R"({"numRow": "2", "numCol": 2, "board": ["01", "10"]})", "\"numRow\" missing or not a whole number"},
      {"one dot", R"({"numRow": 1, "numCol": 1, "board": ["0"]})", "\"numRow\" is 1, must be 2..30"},
      {"a huge board", R"({"numRow": 4000000000, "numCol": 4000000000, "board": []})", "\"numRow\" is 4000000000"},
      {"not square", R"({"numRow": 2, "numCol": 3, "board": ["011", "100"]})", "the board is 2 x 3, it must be square"},
      {"fewer rows than it says", R"({"numRow": 3, "numCol": 3, "board": ["011", "100"]})", "a list of 3 rows"},
      {"a short row", R"({"numRow": 2, "numCol": 2, "board": ["01", "1"]})", "board row 1 holds 1 steps, must hold 2"},
      {"a row that is not text", R"({"numRow": 2, "numCol": 2, "board": ["01", [1, 0]]})", "board row 1 is not text"},
      {"another mark", R"({"numRow": 2, "numCol": 2, "board": ["0x", "10"]})", "board row 0 holds 'x'"},
      {"a step from a dot to itself", R"({"numRow": 2, "numCol": 2, "board": ["11", "10"]})", "board row 0 allows a step from the dot to itself"},
      {"no path", R"({"numRow": 2, "numCol": 2, "board": ["00", "00"]})", "no path to draw"},
      {"two figures", R"({"numRow": 4, "numCol": 4, "board": ["0100", "1000", "0001", "0010"]})", "do not join every dot"},
      {"a dot on no path", R"({"numRow": 3, "numCol": 3, "board": ["010", "100", "000"]})", "do not join every dot"},
  };
  for (const BadFile& c : cases) ExpectRefused(c, [](const std::string& text) { ReadLevelRecord(text, "t.json"); });
}

TEST(OneLineLevelData, ReadsAGoodPairAndChecksTheBoardAgainstTheDots) {
  const DotLayout two = ReadDotLayout(kTwoDots, "dots.json");
  ASSERT_EQ(two.dots.size(), 2u);
  EXPECT_EQ(two.dots[1].name, "Dot_1");
  EXPECT_FLOAT_EQ(two.dots[1].x, 1.0f);
  const LevelRecord level = ReadLevelRecord(kTwoDotRecord, "level.json");
  EXPECT_TRUE(level.Allowed(0, 1));
  EXPECT_FALSE(level.Allowed(1, 0)) << "one way";
  // CheckLevel returns nothing when the pair fits and a description of the mismatch otherwise, so
  // a false result is the good one.
  EXPECT_FALSE(CheckLevel(two, level));

  const DotLayout three = ReadDotLayout(
      R"({"dots": [{"name": "Dot_0", "x": 0, "y": 0}, {"name": "Dot_1", "x": 1, "y": 0}, {"name": "Dot_2", "x": 2, "y": 0}]})",
      "dots.json");
  // Both files are valid on their own. Only comparing the two sizes can show that the third dot
  // has no row in the board.
  const auto smaller = CheckLevel(three, level);
  ASSERT_TRUE(smaller);
  EXPECT_NE(smaller->find("2 rows for 3 dots"), std::string::npos) << *smaller;
  // The opposite mismatch: a valid three-dot board, with dot 0 joined to 1 and 2, against a layout
  // of two dots.
  const auto larger = CheckLevel(two, ReadLevelRecord(R"({"numRow": 3, "numCol": 3, "board": ["011", "100", "100"]})", "l.json"));
  ASSERT_TRUE(larger);
  EXPECT_NE(larger->find("dots that do not exist"), std::string::npos) << *larger;
}

// How far a point is from the segment between two others.
float DistanceToSegment(const Dot& p, const Dot& a, const Dot& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  // Projects the point onto the line and clamps to the segment, so a point beyond an end is
  // measured to that end. For a segment from 0,0 to 2,0 and the point 3,0, t is 6 / 4 = 1.5,
  // clamped to 1, and the distance is 1. The two ends must differ or this divides by zero;
  // ReadDotLayout's minimum spacing guarantees that for loaded levels.
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(OneLineLevelData, EveryShippedLevelReadsFitsItsDotsAndRisesInDifficulty) {
  const int count = 36;
  // Carries the path count from one level to the next, so the levels must be visited in order.
  // Starting at 0 lets the first level pass.
  int previousPaths = 0;
  for (int number = 1; number <= count; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    const std::string dotsFile = "one_line/dots_" + std::to_string(number) + ".json";
    const std::string levelFile = "one_line/level_" + std::to_string(number) + ".json";
    const DotLayout layout = ReadDotLayout(test_support::ShippedFile(dotsFile), dotsFile);
    const LevelRecord level = ReadLevelRecord(test_support::ShippedFile(levelFile), levelFile);
    const auto mismatch = CheckLevel(layout, level);
    // Stops the test on a mismatch, because the path ends are used below as indices into the
    // layout's dots.
    ASSERT_FALSE(mismatch) << *mismatch;
    const std::vector<Path> paths = CountPaths(level);
    // Equal counts are accepted: difficulty may stay level between neighbours but must not drop.
    EXPECT_GE(static_cast<int>(paths.size()), previousPaths);
    previousPaths = static_cast<int>(paths.size());
    if (number == 1) {
      EXPECT_GE(paths.size(), 2u) << "the first level is drawn in more than one step";
      EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const Path& p) { return p.oneWay; }))
          << "the first level shows an arrow";
    }
    // A path that ran over a third dot could not be drawn straight: the finger would take that dot.
    for (const Path& path : paths)
      for (size_t k = 0; k < layout.dots.size(); ++k) {
        // A path's own two dots lie on it at distance 0 and would fail the check.
        if (static_cast<int>(k) == path.from || static_cast<int>(k) == path.to) continue;
        EXPECT_GT(DistanceToSegment(layout.dots[k], layout.dots[static_cast<size_t>(path.from)],
                                    layout.dots[static_cast<size_t>(path.to)]),
                  0.6f)
            << "path " << path.from << "-" << path.to << " runs over dot " << k;
      }
    // An arrow sits at its path's middle: no other path may run there, or it reads as theirs.
    for (const Path& arrow : paths) {
      if (!arrow.oneWay) continue;
      const Dot& p = layout.dots[static_cast<size_t>(arrow.from)];
      const Dot& q = layout.dots[static_cast<size_t>(arrow.to)];
      // The midpoint is wrapped in a nameless Dot only so that DistanceToSegment can take it.
      const Dot middle{"", (p.x + q.x) / 2.0f, (p.y + q.y) / 2.0f};
      for (const Path& other : paths) {
        // Compares addresses, not ends, to skip the arrow's own path. Both references point into
        // the same unchanged vector.
        if (&other == &arrow) continue;
        EXPECT_GT(DistanceToSegment(middle, layout.dots[static_cast<size_t>(other.from)],
                                    layout.dots[static_cast<size_t>(other.to)]),
                  0.3f)
            << "the arrow of " << arrow.from << "->" << arrow.to << " lies on path " << other.from << "-" << other.to;
      }
    }
  }
  // After the loop this holds the count of level 36, which is also the highest, since no level may
  // have fewer paths than the one before.
  EXPECT_GE(previousPaths, 25) << "the last level is the largest";
}

class OneLineLevelAssets : public asset_test::AssetFixture {};

TEST_F(OneLineLevelAssets, EveryShippedLevelLoadsUnderItsTwoAddresses) {
  engine::EngineConfig config;
  // Points the engine at the data folder in the source tree, so the real catalogue and level files
  // are loaded instead of files written by the test.
  config.dataRoot = std::string(HT_SOURCE_DIR) + "/data";
  engine = std::make_unique<engine::Engine>(config);
  host = std::make_unique<engine::HeadlessHost>(*engine);
  auto& assets = engine->Get<engine::AssetLoader>();
  // The asset types are registered before the first load is requested.
  RegisterLevelAssets(assets);
  const int count = LevelCount(assets);
  ASSERT_EQ(count, 36);
  // The handles are kept so that all 72 loads are under way together before a frame is stepped,
  // and each can be examined afterwards.
  std::vector<engine::AssetHandle<DotLayout>> layouts;
  std::vector<engine::AssetHandle<LevelRecord>> levels;
  for (int number = 1; number <= count; ++number) {
    layouts.push_back(assets.LoadAsync<DotLayout>(DotLayoutAddress(number)));
    levels.push_back(assets.LoadAsync<LevelRecord>(LevelAddress(number)));
  }
  Step(3);
  for (int i = 0; i < count; ++i) {
    // Status is asserted before Result is dereferenced below, so a failed load ends the test with
    // its address instead of reading a missing result.
    ASSERT_EQ(layouts[static_cast<size_t>(i)].Status(), engine::AsyncOperationStatus::Succeeded) << DotLayoutAddress(i + 1);
    ASSERT_EQ(levels[static_cast<size_t>(i)].Status(), engine::AsyncOperationStatus::Succeeded) << LevelAddress(i + 1);
    EXPECT_FALSE(CheckLevel(*layouts[static_cast<size_t>(i)].Result(), *levels[static_cast<size_t>(i)].Result()));
  }
}

TEST_F(OneLineLevelAssets, ABadLevelFileFailsItsLoadNamingTheFile) {
  // A catalogue for one level, using the addresses that DotLayoutAddress(1) and LevelAddress(1)
  // are expected to give.
  Write("catalog.json", R"({"assets": [
    {"address": "OneLineDotLayout1", "file": "one_line/dots_1.json", "type": "OneLineDotLayout"},
    {"address": "OneLineLevel_1", "file": "one_line/level_1.json", "type": "OneLineLevel", "labels": ["OneLineLevels"]}]})");
  // The two files fail at different stages: this one is cut in the middle of its JSON, while the
  // record below parses but allows no step. Both reasons must reach the load's exception text.
  Write("one_line/dots_1.json", std::string(kTwoDots).substr(0, 50));
  Write("one_line/level_1.json", R"({"numRow": 2, "numCol": 2, "board": ["00", "00"]})");
  // Capturing starts before the engine does, so the error logged during the steps below is caught.
  engine::LogCapture log;
  RegisterLevelAssets(StartEngine());
  // The level is still counted although its file is bad: the count does not depend on the record
  // being readable.
  EXPECT_EQ(LevelCount(*loader), 1);
  auto layout = loader->LoadAsync<DotLayout>(DotLayoutAddress(1));
  auto level = loader->LoadAsync<LevelRecord>(LevelAddress(1));
  Step(2);
  EXPECT_EQ(layout.Status(), engine::AsyncOperationStatus::Failed);
  EXPECT_NE(layout.OperationException().find("one_line/dots_1.json: not valid JSON"), std::string::npos)
      << layout.OperationException();
  EXPECT_EQ(level.Status(), engine::AsyncOperationStatus::Failed);
  EXPECT_NE(level.OperationException().find("no path to draw"), std::string::npos) << level.OperationException();
  EXPECT_TRUE(log.ContainsError("OneLineDotLayout1")) << "the failure is in the log, with its address";
}

}  // namespace
}  // namespace OneLine
