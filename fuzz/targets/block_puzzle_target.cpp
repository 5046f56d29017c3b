// The block puzzle's readers of its shapes and levels on any text: a bad file is refused with a
// runtime_error naming it; what is accepted is a level the round can play without going out of
// bounds.
#include <stdexcept>

#include "MiniGame/BlockPuzzle/block_data.h"
#include "MiniGame/BlockPuzzle/round.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzBlockPuzzleLevels(const uint8_t* data, size_t size) {
  const std::string text(Text(data, size));
  BlockPuzzle::ShapeCatalogue shapes;
  try {
    shapes = BlockPuzzle::ReadShapes(text, "fuzz.json");
    for (const auto& [name, shape] : shapes)
      Check(shape->numSquare > 0 && shape->numRow <= BlockPuzzle::kMaxBoardSide, "a shape out of bounds was kept");
  } catch (const std::runtime_error&) {
    shapes = BlockPuzzle::ReadShapes(R"({"shapes": {"I1": ["#"], "I2_0": ["##"], "O2": ["##", "##"]}})", "s.json");
  }
  try {
    const std::vector<BlockPuzzle::LevelDefinition> levels = BlockPuzzle::ReadLevels(text, "fuzz.json", shapes);
    for (const auto& level : levels) {
      Check(level.numRow == 9 && level.numCol == 9, "a level of another size was kept");
      BlockPuzzle::Round round;
      round.ChooseLevel(level);
      for (int r = -1; r < 10; r += 3)
        for (int c = -1; c < 10; c += 3) round.ReleaseAt(0, r, c);
    }
  } catch (const std::runtime_error&) {
  }
  return 0;
}

}  // namespace fuzz
