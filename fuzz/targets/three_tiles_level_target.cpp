// ThreeTiles' level reader on any text: refused with a runtime_error naming the file, or a level
// within the screen's bounds, in threes, whose layers the covering rule can read; the rules then
// deal it and play it a while without going out of bounds.
#include <stdexcept>

#include "MiniGame/ThreeTiles/tile_board.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzThreeTilesLevel(const uint8_t* data, size_t size) {
  ThreeTiles::LevelData level;
  try {
    level = ThreeTiles::ReadLevel(std::string(Text(data, size)), "fuzz.json");
  } catch (const std::runtime_error& e) {
    Check(std::string(e.what()).rfind("fuzz.json: ", 0) == 0, "a refused level does not name its file");
    return 0;
  }
  Check(!level.shapes.empty() && level.shapes.size() <= static_cast<size_t>(ThreeTiles::kMaxLayers),
        "an accepted level has no layer or too many");
  for (const ThreeTiles::Shape& shape : level.shapes)
    Check(shape.rows >= 1 && shape.rows <= ThreeTiles::kMaxRows && shape.columns >= 1 &&
              shape.columns <= ThreeTiles::kMaxColumns &&
              shape.blockedCells.size() == static_cast<size_t>(shape.rows * shape.columns),
          "an accepted layer is out of the screen's bounds");
  const int total = level.CountTotalTile();
  Check(total > 0 && total % 3 == 0, "an accepted level is not in threes");

  // Deal with fixed draws and take the first free tile until the level ends.
  int next = 0;
  const ThreeTiles::DrawInclusive draw = [&next](int lo, int hi) { return lo + (next++ % (hi - lo + 1)); };
  const auto ids = ThreeTiles::GetTilesIds(level, draw);
  Check(ids && static_cast<int>(ids->size()) == total, "an accepted level cannot be dealt");
  ThreeTiles::TileBoard board(level, *ids);
  for (int move = 0; move < total && board.outcome() == ThreeTiles::Outcome::Playing; ++move) {
    int free = -1;
    for (int t = 0; t < board.TileCount() && free < 0; ++t)
      if (board.Clickable(t)) free = t;
    Check(free >= 0, "a board with tiles has no free tile");
    Check(board.Select(free).accepted, "a free tile is refused");
  }
  return 0;
}

}  // namespace fuzz
