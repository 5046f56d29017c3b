// ThreeTiles' level files: every shipped level reads and the levels grow harder; bad files are
// refused naming the file, the layer and the fault; a stored level number maps to a level.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "MiniGame/ThreeTiles/tile_board.h"
#include "MiniGame/ThreeTiles/tile_level.h"
#include "tests/MiniGame/ThreeTiles/three_tiles_fixtures.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace ThreeTiles;
using three_tiles_test::ShippedLevels;
using test_support::ShippedFile;

// The share of tiles that start covered: what stacking does to a level.
double CoveredShare(const LevelData& level) {
  // Every tile gets the same picture, because only Clickable is read here and no tile is ever
  // taken; the list still needs one entry per tile.
  const TileBoard board(level, std::vector<int32_t>(static_cast<size_t>(level.CountTotalTile()), 1));
  int covered = 0;
  for (int t = 0; t < board.TileCount(); ++t) covered += board.Clickable(t) ? 0 : 1;
  // The cast comes before the division: in whole numbers 5 covered of 12 would give 0. The tile
  // count must be above zero, which holds for a level ReadLevel accepts, as it refuses one with 0
  // tiles.
  return static_cast<double>(covered) / board.TileCount();
}

TEST(ThreeTilesLevels, EveryShippedLevelReadsAndTheyGrowHarder) {
  const std::vector<LevelData> levels = ShippedLevels();
  // Thirty levels give three groups of ten and so two comparisons below; with fewer than twenty
  // the last loop would compare nothing and pass.
  ASSERT_GE(levels.size(), 30u);
  // The catalogue lists exactly these files as "Levels/Level N", in order.
  const auto catalogue = nlohmann::json::parse(ShippedFile("catalog/three_tiles.json")).at("resources");
  // Fatal on purpose: the loop indexes the catalogue by level number, and reading a const JSON
  // array past its end is undefined.
  ASSERT_EQ(catalogue.size(), levels.size());
  for (size_t n = 0; n < levels.size(); ++n) {
    EXPECT_EQ(catalogue[n].at("path"), LevelPath(static_cast<int32_t>(n)));
    EXPECT_EQ(catalogue[n].at("file"), "three_tiles/level_" + std::to_string(n) + ".json");
    EXPECT_EQ(catalogue[n].at("type"), "ThreeTilesLevel");
  }

  struct Ten {
    size_t layers = 0;
    int tiles = 0;
    // A sum of ten shares, so between 0 and 10. Every group holds ten levels, so sums compare just
    // as averages would.
    double covered = 0;
  };
  // Ten levels at a time: each ten has more layers, more tiles and more of them covered.
  std::vector<Ten> tens(levels.size() / 10);
  // Only full tens are counted: with 34 levels there are three groups, and levels 30 to 33 are
  // left out, which also keeps n / 10 inside the vector.
  for (size_t n = 0; n < tens.size() * 10; ++n) {
    Ten& ten = tens[n / 10];
    ten.layers += levels[n].shapes.size();
    ten.tiles += levels[n].CountTotalTile();
    ten.covered += CoveredShare(levels[n]);
  }
  // Starts at 1 because each group is compared with the one before: t = 1 sets levels 0 to 9
  // against 10 to 19. Equal totals fail too.
  for (size_t t = 1; t < tens.size(); ++t) {
    EXPECT_LT(tens[t - 1].layers, tens[t].layers) << "levels " << t * 10 << " on have more layers";
    EXPECT_LT(tens[t - 1].tiles, tens[t].tiles) << "levels " << t * 10 << " on have more tiles";
    EXPECT_LT(tens[t - 1].covered, tens[t].covered) << "levels " << t * 10 << " on cover more";
  }
}

TEST(ThreeTilesLevels, BadFilesAreRefusedNamingTheFileLayerAndFault) {
  // Ten rows, one past the limit of nine, so the "too tall" case fails on its row count and not on
  // its width of three.
  const std::string nineRows = R"(["###","###","###","###","###","###","###","###","###","###"])";
  const struct {
    const char* name;
    std::string text;
    // A fragment looked for anywhere in the message, so a case may leave out the layer or the tail
    // of the wording.
    const char* says;
  } cases[] = {
      {"truncated", R"({"layers": [["###"], ["##)", "not valid JSON"},
      {"not an object", R"([["###"]])", "expected an object"},
      {"no layers", R"({"layer": [["###"]]})", "\"layers\": missing or empty"},
      {"empty layers", R"({"layers": []})", "\"layers\": missing or empty"},
      {"layer not a list", R"({"layers": ["###"]})", "layer 0: expected a non-empty list"},
      {"row not a string", R"({"layers": [[3]]})", "layer 0: row 0 is not a string"},
      {"stray character", R"({"layers": [["#x#"]]})", "layer 0: row 0 holds 'x'"},
      {"ragged rows", R"({"layers": [["###", "##"]]})", "layer 0: row 1 differs in length"},
      {"empty row", R"({"layers": [[""]]})", "layer 0: row 0 must hold 1 to 8 cells"},
      {"too wide", R"({"layers": [["#########"]]})", "row 0 must hold 1 to 8 cells"},
      {"too tall", R"({"layers": [)" + nineRows + "]}", "layer 0: more than 9 rows"},
      {"too many layers",
       R"({"layers": [["###"],["##"],["###"],["##"],["###"],["##"],["###"],["##"],["###"],["##"],["###"]]})",
       "more than 10 layers"},
      {"not in threes", R"({"layers": [["####"]]})", "4 tiles; a level needs a positive multiple of three"},
      {"only holes", R"({"layers": [["..."]]})", "0 tiles"},
      {"neighbours the same size", R"({"layers": [["###", "###"], ["###", "###"]]})",
       "layer 1: 2x3 over 2x3: neighbouring layers must differ by one row and one column"},
      {"two columns apart", R"({"layers": [["###", "###"], ["#", "#", "#"]]})", "layer 1: 3x1 over 2x3"},
      {"rows one way, columns the other", R"({"layers": [["###", "###"], ["##", "##", "##"]]})",
       "layer 1: 3x2 over 2x3"},
      {"third layer another size", R"({"layers": [["###", "###", "###"], ["##", "##"], ["#"]]})",
       "layer 2: must be the size of layer 0, two below it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // Only a runtime_error is caught below. The JSON library's own parse exception is not one,
      // so ReadLevel has to turn it into one for the "truncated" case to pass.
      ReadLevel(c.text, "Levels/bad.json");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      // Searching backwards from position 0 can match only at the very start, so this demands the
      // file name as a prefix.
      EXPECT_EQ(what.rfind("Levels/bad.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

TEST(ThreeTilesLevels, ALevelReadsItsLayersBottomFirstWithTheirHoles) {
  // Accepted because 2x3 and 1x2 differ by one row and one column, and the tiles come to a
  // multiple of three.
  const LevelData level = ReadLevel(R"({"layers": [["#.#", "###"], ["#."]]})", "l.json");
  ASSERT_EQ(level.shapes.size(), 2u);
  EXPECT_EQ(level.shapes[0].rows, 2);
  EXPECT_EQ(level.shapes[0].columns, 3);
  // The arguments are row, then column: the hole is the middle cell of the top row.
  EXPECT_TRUE(level.shapes[0].IsBlocked(0, 1));
  EXPECT_FALSE(level.shapes[0].IsBlocked(1, 1));
  EXPECT_TRUE(level.shapes[0].IsBlocked(2, 0)) << "outside the layer: no tile";
  EXPECT_TRUE(level.shapes[0].IsBlocked(0, -1));
  // Counts holes inside the 2x3 layer only; the cells outside it, blocked as well, do not add to
  // it.
  EXPECT_EQ(level.shapes[0].GetBlockedTileCount(), 1);
  EXPECT_EQ(level.shapes[1].rows, 1);
  EXPECT_EQ(level.shapes[1].columns, 2);
  EXPECT_TRUE(level.shapes[1].IsBlocked(0, 1));
  // Five tiles below and one above: 6 - 1 plus 2 - 1.
  EXPECT_EQ(level.CountTotalTile(), 6);
}

TEST(ThreeTilesLevels, AStoredLevelPlaysAShippedOne) {
  const struct {
    int32_t stored;
    int32_t count;
    int32_t slot;
    const char* path;
  } cases[] = {
      {0, 30, 0, "Levels/Level 0"},
      {3, 30, 3, "Levels/Level 3"},
      {29, 30, 29, "Levels/Level 29"},
      {30, 30, 0, "Levels/Level 0"},  // past the last: round again
      {61, 30, 1, "Levels/Level 1"},
      {-1, 30, 0, "Levels/Level 0"},
      {std::numeric_limits<int32_t>::min(), 30, 0, "Levels/Level 0"},
      {std::numeric_limits<int32_t>::max(), 30, std::numeric_limits<int32_t>::max() % 30, "Levels/Level 7"},
      {5, 0, 0, "Levels/Level 0"},  // no levels: the first is asked for, and its load fails
  };
  for (const auto& c : cases) {
    // Within the count a number maps to itself, past it the remainder is taken (61 % 30 = 1), and
    // negatives go to 0. A count of 0 must be handled before any remainder, since dividing by it
    // is undefined.
    const int32_t slot = LevelSlot(c.stored, c.count);
    EXPECT_EQ(slot, c.slot) << c.stored;
    EXPECT_EQ(LevelPath(slot), c.path) << c.stored;
  }
}

}  // namespace
