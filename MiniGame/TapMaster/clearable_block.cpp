#include "MiniGame/TapMaster/clearable_block.h"

#include <algorithm>
#include <vector>

namespace TapMaster {

namespace {

// Who stands ahead of whom, once: a cube can go when none of the cubes ahead of it is home.
struct BlockGraph {
  explicit BlockGraph(const CubeBlock& block) {
    const auto& cubes = block.cubes();
    behind.assign(cubes.size(), {});
    for (const Cube& cube : cubes)
      for (const Cube& other : cubes)
        if (StandsAhead(cube, other)) behind[static_cast<size_t>(other.ID)].push_back(cube.ID);
  }

  // Taps everything taps can reach from `home`; returns how many stay home.
  int TapAll(std::vector<char>& home) const {
    std::vector<int> waiting(behind.size(), 0), ready;
    int left = 0;
    for (size_t c = 0; c < home.size(); ++c) {
      if (!home[c]) continue;
      ++left;
      for (int b : behind[c]) ++waiting[static_cast<size_t>(b)];
    }
    for (size_t c = 0; c < home.size(); ++c)
      if (home[c] && waiting[c] == 0) ready.push_back(static_cast<int>(c));
    while (!ready.empty()) {
      const int c = ready.back();
      ready.pop_back();
      home[static_cast<size_t>(c)] = 0;
      --left;
      for (int b : behind[static_cast<size_t>(c)])
        if (--waiting[static_cast<size_t>(b)] == 0 && home[static_cast<size_t>(b)]) ready.push_back(b);
    }
    return left;
  }

  std::vector<std::vector<int>> behind;  // the cubes each one stands ahead of
};

}  // namespace

int SpellsToClear(const CubeBlock& block) {
  const BlockGraph graph(block);
  std::vector<char> home(block.cubes().size(), 0);
  for (const Cube& c : block.cubes()) home[static_cast<size_t>(c.ID)] = c.state == CubeState::Home;
  int spells = 0;
  for (int left = graph.TapAll(home); left > 0; ++spells) {
    // Stuck: spell the cube after which taps leave the fewest at home (the best single spell).
    int best = -1, bestLeft = left + 1;
    for (size_t c = 0; c < home.size() && bestLeft > 0; ++c) {
      if (!home[c]) continue;
      std::vector<char> trial = home;
      trial[c] = 0;
      const int after = graph.TapAll(trial);
      if (after < bestLeft) {
        bestLeft = after;
        best = static_cast<int>(c);
      }
    }
    home[static_cast<size_t>(best)] = 0;
    left = graph.TapAll(home);
  }
  return spells;
}

void PointArrowsOutward(CubeBlock& block) {
  const int width = block.level().countX;
  for (const Cube& c : block.cubes()) {
    Cube& cube = block.cube(c.ID);
    block.SetDirection(cube, 2 * cube.x < width ? CubeDirection::Left : CubeDirection::Right);
  }
}

BlockReport SpawnClearable(CubeBlock& block, const LevelData& size, const DrawInclusive& draw, int maxTries) {
  BlockReport report;
  for (int attempt = 1; attempt <= std::max(maxTries, 1); ++attempt) {
    block.Spawn(size, draw);
    report.tries = attempt;
    report.spellsNeeded = SpellsToClear(block);
    if (report.spellsNeeded <= block.spellAmount()) return report;
  }
  PointArrowsOutward(block);
  report.fallback = true;
  report.spellsNeeded = SpellsToClear(block);
  return report;
}

}  // namespace TapMaster
