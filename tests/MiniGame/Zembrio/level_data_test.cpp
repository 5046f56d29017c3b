// The shipped levels: each reads and is checked, the set runs 0, 1, 2, ..., difficulty rises, and
// a seeded deal of each is proved clearable and then cleared tap by tap through the game's rules.
// Bad files are refused with the file and the field named.
#include "MiniGame/Zembrio/level_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "MiniGame/Zembrio/pair_round.h"
#include "MiniGame/Zembrio/pair_solver.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace ZembrioGame;

// A failed read is recorded with EXPECT rather than ASSERT, because gtest's ASSERT macros return
// without a value and so only compile in void functions. The caller then goes on with an empty
// list.
std::vector<std::string> ShippedPictures() {
  std::string error;
  auto pictures = ReadPictureSet(test_support::ShippedFile("zembrio/pictures.json"), "pictures.json", error);
  EXPECT_TRUE(pictures) << error;
  return pictures.value_or(std::vector<std::string>{});
}

// Probes 0.json, 1.json and so on, and stops at the first number with no file, so a gap ends the
// list there. The picture count goes to ReadLevel, which refuses a level that needs more pictures
// than the set holds.
std::vector<LevelData> ShippedLevels(int pictureCount) {
  std::vector<LevelData> levels;
  const std::filesystem::path folder = std::filesystem::path(HT_SOURCE_DIR) / "data/zembrio/levels";
  for (int n = 0; std::filesystem::exists(folder / (std::to_string(n) + ".json")); ++n) {
    std::string error;
    const std::string name = std::to_string(n) + ".json";
    auto level = ReadLevel(test_support::ShippedFile("zembrio/levels/" + name), name, pictureCount, error);
    EXPECT_TRUE(level) << error;
    // A level that does not read is left out after its failure is recorded, so one run reports
    // every bad file up to the gap. From then on an index in the list no longer equals the file's
    // number.
    if (level) levels.push_back(*level);
  }
  return levels;
}

TEST(ZembrioLevels, EveryShippedLevelReadsAndRisesInDifficulty) {
  const auto pictures = ShippedPictures();
  const auto levels = ShippedLevels(static_cast<int>(pictures.size()));
  // This must stop the test: pace below indexes levels up to 29.
  ASSERT_GE(levels.size(), 30u);
  std::string error;
  EXPECT_TRUE(CheckLevelSet(levels, error)) << error;
  // Pairs to join per second of the clock, ten levels at a time.
  auto pace = [&](size_t first, size_t count) {
    double sum = 0;
    // Tiles are counted on the built board, since a shaped map has fewer than rows times columns.
    // 36 tiles in 90 seconds give 36 / 2.0 / 90 = 0.2 pairs a second. ReadLevel refuses a time of
    // 0, so the division holds.
    for (size_t i = first; i < first + count; ++i)
      sum += BoardOf(levels[i]).tileCells().size() / 2.0 / levels[i].time;
    return sum / count;
  };
  // Only averages of ten levels are compared, so a single level may be easier than the one before
  // it. Equal averages fail.
  EXPECT_LT(pace(0, 10), pace(10, 10));
  EXPECT_LT(pace(10, 10), pace(20, 10));
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(levels[i].mapType, MapType::Normal) << "the first levels are plain";
  for (size_t i = 0; i < levels.size(); ++i) {
    // Each board fits the screen's canvas at a cell the pictures read at.
    EXPECT_LE(levels[i].Columns(), kMaxColumns) << i;
    EXPECT_LE(levels[i].Rows(), kMaxRows) << i;
  }
}

// A seeded deal of every level, as the game deals it, is proved clearable by a search that picks
// the order of removals; that order then clears the board through taps in time.
TEST(ZembrioLevels, ASeededDealOfEveryLevelIsProvedClearable) {
  const auto pictures = ShippedPictures();
  const auto levels = ShippedLevels(static_cast<int>(pictures.size()));
  std::printf("level  board  map  tiles/pic  pairs  time  pairs/s  deals  first-links  nodes\n");
  for (const LevelData& level : levels) {
    SCOPED_TRACE("level " + std::to_string(level.id));
    // Each level seeds its own generator from its id, so adding or changing one level leaves the
    // draws of the others as they were.
    std::mt19937 rng(static_cast<unsigned>(1000 + level.id));
    // The top is exclusive: lo 0 and hi 4 give 0 to 3. hi must be greater than lo, as equal bounds
    // would take a remainder by zero.
    const RandomRange random = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo)); };
    PairRound round;
    round.Start(level, static_cast<int>(pictures.size()), random);
    ASSERT_TRUE(round.proved()) << "the deal was kept unproved";
    EXPECT_TRUE(round.picturesEnough());
    // Solved here, before any tap changes the board, to get the order of removals that is replayed
    // below.
    const Solution solution = Solve(round.board(), PairRound::kSolverBudget);
    ASSERT_EQ(solution.result, SolveResult::Clearable);
    const int pairs = static_cast<int>(round.board().tileCells().size()) / 2;
    // Each removal takes two tiles, so a full clear of 36 tiles has exactly 18 removals.
    ASSERT_EQ(static_cast<int>(solution.removals.size()), pairs);
    std::printf("%5d  %2dx%-2d  %3d  %9d  %5d  %4d  %7.2f  %5d  %11d  %5lld\n", level.id, level.Columns(),
                level.Rows(), static_cast<int>(level.mapType), level.quorvelCount, pairs, level.time,
                pairs / static_cast<double>(level.time), round.deals(), solution.firstChoices,
                static_cast<long long>(solution.nodes));
    // Half a second between taps, the removal's 0.2 s included.
    for (const auto& [a, b] : solution.removals) {
      ASSERT_EQ(round.Tap(a).result, TapResult::Selected);
      ASSERT_EQ(round.Tap(b).result, TapResult::Linked);
      // Thirty frames of 1/60 s follow each pair, so 18 pairs pass 9 s to the round.
      for (int frame = 0; frame < 30; ++frame) round.Tick(1 / 60.0f);
    }
    EXPECT_EQ(round.outcome(), Outcome::Won);
    EXPECT_GT(round.currentTime(), 0.0f);
  }
}

// Some rows break more than one rule, so they also fix the order of the checks: 17 rows by 4
// columns in groups of 2 would need 34 pictures of the 12, yet the range must be reported. The
// time past 32 bits is 2^32 + 60, which would pass as 60 if it were cut to 32 bits before the
// check.
TEST(ZembrioLevels, BadFilesAreRefusedNamingTheFileAndField) {
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"truncated", R"({"id": 0, "level": 0, "ti)", "3.json: not readable JSON"},
      {"a list", R"([1, 2])", "3.json: a level is an object"},
      {"a missing field", R"({"id": 3, "level": 3, "time": 60, "mapType": 0, "width": 4, "height": 4})",
       "\"quorvelCount\" missing"},
      {"a text number", R"({"id": 3, "level": "3", "time": 60, "mapType": 0, "width": 4, "height": 4, "quorvelCount": 2})",
       "\"level\" missing or not a whole number"},
      {"past 32 bits", R"({"id": 3, "level": 3, "time": 4294967356, "mapType": 0, "width": 4, "height": 4, "quorvelCount": 2})",
       "\"time\" missing or not a whole number"},
      {"too large to be signed", R"({"id": 3, "level": 3, "time": 18446744073709551615, "mapType": 0, "width": 4, "height": 4, "quorvelCount": 2})",
       "\"time\" missing or not a whole number"},
      {"level and id apart", R"({"id": 3, "level": 4, "time": 60, "mapType": 0, "width": 4, "height": 4, "quorvelCount": 2})",
       "level 4 differs from id 3"},
      {"no time", R"({"id": 3, "level": 3, "time": 0, "mapType": 0, "width": 4, "height": 4, "quorvelCount": 2})",
       "time 0 is outside 1..3600"},
      {"an unknown map", R"({"id": 3, "level": 3, "time": 60, "mapType": 5, "width": 4, "height": 4, "quorvelCount": 2})",
       "mapType 5 is outside 0..4"},
      {"too many rows", R"({"id": 3, "level": 3, "time": 60, "mapType": 0, "width": 17, "height": 4, "quorvelCount": 2})",
       "width 17 (the board's rows) is outside 1..16"},
      {"too many columns", R"({"id": 3, "level": 3, "time": 60, "mapType": 0, "width": 4, "height": 11, "quorvelCount": 2})",
       "height 11 (the board's columns) is outside 1..10"},
      {"an odd group", R"({"id": 3, "level": 3, "time": 60, "mapType": 0, "width": 3, "height": 3, "quorvelCount": 3})",
       "quorvelCount 3 must be even"},
      {"tiles the group does not divide", R"({"id": 3, "level": 3, "time": 60, "mapType": 0, "width": 3, "height": 6, "quorvelCount": 4})",
       "18 tiles are not a multiple of quorvelCount 4"},
      // A lion of nine rows has 47 tiles: an odd count no pairing can clear.
      {"a shape with an odd count", R"({"id": 3, "level": 3, "time": 60, "mapType": 1, "width": 9, "height": 9, "quorvelCount": 2})",
       "47 tiles are not a multiple of quorvelCount 2"},
      {"too few pictures", R"({"id": 3, "level": 3, "time": 60, "mapType": 0, "width": 6, "height": 10, "quorvelCount": 2})",
       "60 tiles in groups of 2 need 30 pictures; the set has 12"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadLevel(c.text, "3.json", 12, error)) << c.name;
    // The message may have more around the expected words; the next check pins the file name to
    // its very start.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(error.rfind("3.json: ", 0), 0u) << c.name << ": " << error;
  }
  // The crossing: "width" is the rows, "height" the columns.
  std::string error;
  // Rows and columns differ, so a swap would show. The 36 tiles in groups of 6 need 6 pictures,
  // within the 12 given.
  const auto level = ReadLevel(R"({"id": 3, "level": 3, "time": 90, "mapType": 0, "width": 4, "height": 9, "quorvelCount": 6})",
                               "3.json", 12, error);
  ASSERT_TRUE(level) << error;
  const PairBoard board = BoardOf(*level);
  EXPECT_EQ(board.width(), 9);
  EXPECT_EQ(board.height(), 4);
}

TEST(ZembrioLevels, TheSetAddressesAndSlots) {
  EXPECT_EQ(LevelAddress(12), "Assets/MiniGame/ZembrioGame/ScriptableObject/Levels/12.asset");
  // Sets only id and level, to the same number, so the checks below turn on the numbering alone.
  auto ids = [](std::vector<int32_t> list) {
    std::vector<LevelData> levels;
    for (int32_t id : list) {
      levels.emplace_back();
      levels.back().id = levels.back().level = id;
    }
    return levels;
  };
  std::string error;
  EXPECT_TRUE(CheckLevelSet(ids({2, 0, 1}), error)) << "any order";
  EXPECT_FALSE(CheckLevelSet(ids({0, 2}), error));
  EXPECT_NE(error.find("found 2 where 1 belongs"), std::string::npos) << error;
  EXPECT_FALSE(CheckLevelSet(ids({0, 1, 1}), error)) << "a repeat";
  EXPECT_FALSE(CheckLevelSet(ids({}), error));
  // A stored number within the count is its own slot, a larger one wraps (70 - 2 * 33 = 4), and a
  // negative one gives 0, where a plain remainder of -5 would stay negative. 2^40 leaves 1, but
  // would give 0 if cut to 32 bits first.
  for (auto [stored, slot] : {std::pair<int64_t, int>{0, 0}, {32, 32}, {33, 0}, {70, 4}, {-5, 0}, {int64_t{1} << 40, static_cast<int>((int64_t{1} << 40) % 33)}})
    EXPECT_EQ(LevelSlot(stored, 33), slot) << stored;
}

// A repeat, an empty list or an entry that is not text refuses the whole set; no bad entry is
// skipped to keep the rest.
TEST(ZembrioLevels, PictureSetsNameEachPictureOnce) {
  std::string error;
  EXPECT_GE(ShippedPictures().size(), 40u);
  EXPECT_FALSE(ReadPictureSet(R"({"sprites": ["a", "b", "a"]})", "p.json", error));
  EXPECT_NE(error.find("\"a\" is listed twice"), std::string::npos) << error;
  EXPECT_FALSE(ReadPictureSet(R"({"sprites": []})", "p.json", error));
  EXPECT_FALSE(ReadPictureSet(R"({"sprites": ["a", 3]})", "p.json", error));
  EXPECT_FALSE(ReadPictureSet(R"({"sprites": ["a", "")", "p.json", error));
}

}  // namespace
