// The arena opponent's authored data on any text: a bad file is refused with the reader's own
// error (std::runtime_error) and the defaults stand in; nothing else may escape or crash.
#include <stdexcept>
#include <string>

#include "battle/ai/planning/config/planning_config_reader.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzPlanningConfig(const uint8_t* data, size_t size) {
  const std::string text(Text(data, size));
  try {
    ReadAttackConfig(text);
  } catch (const std::runtime_error&) {
  }
  try {
    ReadDifficultyConfig(text);
  } catch (const std::runtime_error&) {
  }
  try {
    ReadDifficultyRangeConfig(text);
  } catch (const std::runtime_error&) {
  }
  return 0;
}

}  // namespace fuzz
