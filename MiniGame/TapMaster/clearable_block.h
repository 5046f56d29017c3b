#pragma once
// Every block a player is dealt can be cleared with its level's spells. A tap never blocks a cube
// that was free, so taps alone clear all they ever can in any order; only the cubes to spell
// matter. The planner spells, whenever no cube is free, the cube after which taps leave the
// fewest at home (with one spell that is exact); a block it cannot clear within the spells is generated again, a bounded number of
// times, and then replaced by one whose arrows all point out of the block (cleared by taps alone).
#include <cstdint>

#include "MiniGame/TapMaster/cube_block.h"

namespace TapMaster {

inline constexpr int kMaxBlockTries = 40;

// The spells the planner uses to clear the block from its current state (taps are free); the block
// is not changed.
int SpellsToClear(const CubeBlock& block);

struct BlockReport {
  int tries = 0;          // 1: the first block generated was kept
  bool fallback = false;  // no try could be cleared: the outward block was dealt
  int spellsNeeded = 0;
};

// Spawns `size` into `block` until the planner clears it with the level's spells.
BlockReport SpawnClearable(CubeBlock& block, const LevelData& size, const DrawInclusive& draw, int maxTries = kMaxBlockTries);

// The arrows of every cube turned out of the block along x, toward its nearer side.
void PointArrowsOutward(CubeBlock& block);

}  // namespace TapMaster
