// The WaterSort level list on any text: refused with what and where, or a list whose every
// level the picker can play by number and whose entries stay within the screen's bottles.
#include <string>

#include "MiniGame/WaterSort/level_list.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzWaterSortLevels(const uint8_t* data, size_t size) {
  std::string error;
  const auto list = WaterSort::ReadLevelList(std::string(Text(data, size)), "fuzz.json", error);
  if (!list) {
    Check(!error.empty(), "a refused level list names no fault");
    return 0;
  }
  for (int i = 0; i < list->Count(); ++i) {
    const WaterSort::LevelData& level = list->listLevels[static_cast<size_t>(i)];
    Check(level.level == i, "an accepted level list has a gap or is out of order");
    Check(level.bottleAmount > level.colorAmount && level.bottleAmount <= WaterSort::kMaxBottles,
          "an accepted level has bottles the screen cannot hold or too few for its colours");
    Check(&list->ForLevel(i) == &level, "a level number does not play its own level");
  }
  return 0;
}

}  // namespace fuzz
