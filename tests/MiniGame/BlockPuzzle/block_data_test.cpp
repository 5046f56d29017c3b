// The shipped shapes and levels: each level reads, and its recorded winning play, replayed drop
// by drop through the game's rules, empties the board. Bad files are refused with the file and
// the entry named.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "MiniGame/BlockPuzzle/block_data.h"
#include "MiniGame/BlockPuzzle/round.h"
#include "tests/support/shipped_file.h"

namespace {

using namespace BlockPuzzle;

// Shapes are read first because levels name their shapes and need the catalogue to resolve them.
// Each recorded drop is a slot, a row and a column, handed to ReleaseAt in that order.
TEST(BlockPuzzleData, EveryShippedLevelReadsAndItsRecordedPlayWinsIt) {
  const ShapeCatalogue shapes = ReadShapes(test_support::ShippedFile("block_puzzle/shapes.json"), "shapes.json");
  const std::vector<LevelDefinition> levels = ReadLevels(test_support::ShippedFile("block_puzzle/levels.json"), "levels.json", shapes);
  ASSERT_GE(levels.size(), 30u);
  const auto solutions = nlohmann::json::parse(test_support::ShippedFile("block_puzzle/solutions.json")).at("solutions");
  // The loop below indexes the solutions by level number, so a differing count has to stop the
  // test here.
  ASSERT_EQ(solutions.size(), levels.size());

  // Squares to place, per level: a rough measure of difficulty.
  std::vector<size_t> squares;
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    // A new Round for each level keeps one level's board and slots from leaking into the next.
    Round round;
    round.ChooseLevel(levels[i]);
    bool somethingFits = false;
    // An empty slot gives a null shape and is skipped; one fitting shape among the slots is
    // enough.
    for (int s = 0; s < round.slots(); ++s)
      if (const ShapeDefinition* shape = round.SlotShape(s)) somethingFits = somethingFits || round.board().CheckFit(*shape);
    EXPECT_TRUE(somethingFits) << "the first deal must leave a move";
    for (const auto& drop : solutions[i]) {
      // Checked before every drop, so a play that wins or loses with drops still left fails here.
      // Being an ASSERT, it ends the whole test and later levels are not replayed.
      ASSERT_EQ(round.outcome(), Outcome::Playing);
      ASSERT_TRUE(round.ReleaseAt(drop.at(0), drop.at(1), drop.at(2)).placed) << drop.dump();
    }
    EXPECT_EQ(round.outcome(), Outcome::Won);
    squares.push_back(0);
    for (const auto& shape : levels[i].shapeList) squares.back() += static_cast<size_t>(shape->numSquare);
  }
  // Sums ten consecutive levels. The three windows used are 0 to 9, 10 to 19 and 20 to 29, which
  // is why at least 30 levels are required above; levels beyond those are not compared.
  auto tenFrom = [&](size_t first) {
    size_t sum = 0;
    for (size_t i = first; i < first + 10; ++i) sum += squares[i];
    return sum;
  };
  EXPECT_LT(tenFrom(0), tenFrom(10)) << "difficulty rises";
  EXPECT_LT(tenFrom(10), tenFrom(20));
}

// The small catalogue read first must itself be valid, since the level cases resolve their shape
// names against it.
TEST(BlockPuzzleData, BadFilesAreRefusedNamingTheFileAndEntry) {
  const ShapeCatalogue shapes = ReadShapes(R"({"shapes": {"I2": ["##"], "O2": ["##", "##"]}})", "s.json");
  ASSERT_EQ(shapes.at("O2")->numSquare, 4);
  // A well-formed board, so the cases using it can fail only for their shape list.
  const std::string nineRows = R"(["#........", ".........", ".........", ".........", ".........", ".........",
                                   ".........", ".........", "........."])";
  // A case that has shapes text goes to ReadShapes; otherwise its levels text goes to ReadLevels.
  // `message` is a fragment that the error must contain, not the whole text.
  struct Case {
    const char* name;
    std::string shapesText;
    std::string levelsText;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"truncated levels", "", R"({"levels": [{"board": )", "levels.json: file: not valid JSON"},
      {"an empty level list", "", R"({"levels": []})", "\"levels\""},
      {"an unknown shape", "", R"({"levels": [{"board": )" + nineRows + R"(, "shapes": ["I2", "T9"]}]})",
       "level 0: unknown shape \"T9\""},
      {"a board of eight rows", "", R"({"levels": [{"board": [".........", ".........", ".........", ".........",
        ".........", ".........", ".........", "........."], "shapes": []}]})", "level 0: board is 8 x 9"},
      {"rows of uneven length", "", R"({"levels": [{"board": ["..", "...", ".........", ".........", ".........",
        ".........", ".........", ".........", "........."], "shapes": []}]})", "row 1 differs in length"},
      {"a stray character", "", R"({"levels": [{"board": ["...x.....", ".........", ".........", ".........",
        ".........", ".........", ".........", ".........", "........."], "shapes": []}]})", "holds 'x'"},
      {"no shape list", "", R"({"levels": [{"board": )" + nineRows + "}]}", "no \"shapes\" list"},
      {"a shape with an empty column", R"({"shapes": {"Gap": ["#.", "#."]}})", "", "shape \"Gap\": column 1 is empty"},
      {"a shape with no square", R"({"shapes": {"None": ["."]}})", "", "has no square"},
      {"a shape too large", R"({"shapes": {"Huge": ["################"]}})", "", "1 to 15 cells"},
      {"shapes not an object", R"({"shapes": ["##"]})", "", "\"shapes\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      if (!c.shapesText.empty())
        ReadShapes(c.shapesText, "shapes.json");
      else
        ReadLevels(c.levelsText, "levels.json", shapes);
      // Reached only when the reader did not throw. An exception that is not a std::runtime_error
      // is not caught here and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(".json"), std::string::npos) << "names the file";
    }
  }
}

// With 30 levels, 61 wraps to slot 1 and the largest 32-bit value to slot 7. A negative number
// goes to slot 0, where a plain remainder of -3 would give -3, no valid index.
TEST(BlockPuzzleData, StoredLevelsPastTheLastComeRoundAgain) {
  struct Case {
    int64_t stored;
    int slot;
  };
  for (const Case c : {Case{0, 0}, Case{29, 29}, Case{30, 0}, Case{61, 1}, Case{-3, 0},
                       Case{int64_t{2147483647}, 2147483647 % 30}}) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(LevelSlot(c.stored, 30), c.slot);
  }
}

}  // namespace
