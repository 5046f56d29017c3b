// The WaterSort level list on any text: refused with what and where, or a list in level order,
// played by position, whose entries stay within the screen's bottles; every entry left out says
// where it was and that it was skipped.
#include <string>
#include <vector>

#include "MiniGame/WaterSort/level_list.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzWaterSortLevels(const uint8_t* data, size_t size) {
  std::string error;
  std::vector<std::string> skipped;
  const auto list = WaterSort::ReadLevelList(std::string(Text(data, size)), "fuzz.json", error, &skipped);
  for (const std::string& why : skipped)
    Check(why.rfind("fuzz.json: level entry ", 0) == 0 && why.find("skipped") != std::string::npos,
          "a skipped entry does not say where it was and that it was skipped");
  if (!list) {
    Check(!error.empty(), "a refused level list names no fault");
    return 0;
  }
  Check(list->Count() > 0, "an accepted level list has no level");
  for (int i = 0; i < list->Count(); ++i) {
    const WaterSort::LevelData& level = list->listLevels[static_cast<size_t>(i)];
    Check(i == 0 || list->listLevels[static_cast<size_t>(i - 1)].level <= level.level,
          "an accepted level list is out of order");
    Check(level.colorAmount >= 1 && level.bottleAmount > level.colorAmount && level.bottleAmount <= WaterSort::kMaxBottles,
          "an accepted level has bottles the screen cannot hold or too few for its colours");
    Check(&list->ForLevel(i) == &level, "a level number does not play the entry at its position");
  }
  return 0;
}

}  // namespace fuzz
