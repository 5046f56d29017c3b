// TapMaster's level generator on any input: the stored level number (the first four bytes) and
// the random source's draws (one byte each after them, then a fixed pseudo-random run: the
// generator draws again until an arrow changes, which a source stuck on one value never gives).
// Every block it deals has one cube per cell of its size and can be cleared with its level's
// spells, and a cube it calls free flies when tapped.
#include <cstring>
#include <set>
#include <tuple>

#include "MiniGame/TapMaster/clearable_block.h"
#include "fuzz/fuzz_target.h"

namespace fuzz {

int FuzzTapMasterLevels(const uint8_t* data, size_t size) {
  int32_t level = 0;
  if (size >= sizeof level) std::memcpy(&level, data, sizeof level);
  size_t next = size >= sizeof level ? sizeof level : size;
  uint32_t state = 2463534242u;
  const TapMaster::DrawInclusive draw = [&](int a, int b) {
    if (b <= a) return a;
    uint32_t bits = 0;
    if (next < size) {
      bits = data[next++];
    } else {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      bits = state;
    }
    const int64_t span = static_cast<int64_t>(b) - a + 1;
    return static_cast<int>(a + static_cast<int64_t>(bits % static_cast<uint64_t>(span)));
  };
  const TapMaster::LevelData shape = TapMaster::CreateLevelData(level, draw);
  Check(shape.countX > 0 && shape.countY > 0 && shape.countZ > 0, "a block with an empty side");
  Check(shape.total() <= 4096, "a block too big to play");
  TapMaster::CubeBlock block;
  TapMaster::SpawnClearable(block, shape, draw);
  Check(TapMaster::SpellsToClear(block) <= block.spellAmount(), "a block dealt that its spells cannot clear");
  Check(block.cubes().size() == static_cast<size_t>(shape.total()), "not one cube per cell");
  std::set<std::tuple<int, int, int>> cells;
  for (const TapMaster::Cube& cube : block.cubes()) {
    Check(cube.x >= 0 && cube.x < shape.countX && cube.y >= 0 && cube.y < shape.countY && cube.z >= 0 &&
              cube.z < shape.countZ,
          "a cube outside its block");
    Check(cells.insert({cube.x, cube.y, cube.z}).second, "two cubes in one cell");
  }
  // Tap free cubes while there are any; each tap sends one away, so this ends.
  for (size_t taps = 0; taps <= block.cubes().size(); ++taps) {
    const std::vector<int> free = block.FreeCubes();
    if (free.empty()) break;
    Check(block.Tap(free.front()) == TapMaster::TapResult::Flew, "a free cube did not fly");
  }
  return 0;
}

}  // namespace fuzz
