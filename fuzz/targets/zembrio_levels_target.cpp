// The tile-pair level reader and picture-set reader on any text: refused with what and where, or
// a level whose board fits the screen and deals into even groups the picture set can fill.
#include <string>

#include "MiniGame/Zembrio/level_data.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzZembrioLevels(const uint8_t* data, size_t size) {
  const std::string text(Text(data, size));
  constexpr int kPictures = 42;
  std::string error;
  if (const auto level = ZembrioGame::ReadLevel(text, "fuzz.json", kPictures, error)) {
    Check(level->id == level->level && level->id >= 0, "an accepted level is not found by its own number");
    Check(level->Columns() >= 1 && level->Columns() <= ZembrioGame::kMaxColumns && level->Rows() >= 1 &&
              level->Rows() <= ZembrioGame::kMaxRows,
          "an accepted board does not fit the screen");
    const int tiles = static_cast<int>(ZembrioGame::BoardOf(*level).tileCells().size());
    Check(level->quorvelCount >= 2 && level->quorvelCount % 2 == 0 && tiles > 0 && tiles % level->quorvelCount == 0,
          "an accepted level leaves a picture without a partner");
    Check(tiles / level->quorvelCount <= kPictures, "an accepted level needs more pictures than the set holds");
  } else {
    Check(!error.empty(), "a refused level names no fault");
  }
  error.clear();
  if (const auto pictures = ZembrioGame::ReadPictureSet(text, "fuzz.json", error)) {
    Check(!pictures->empty(), "an accepted picture set is empty");
  } else {
    Check(!error.empty(), "a refused picture set names no fault");
  }
  return 0;
}

}  // namespace fuzz
