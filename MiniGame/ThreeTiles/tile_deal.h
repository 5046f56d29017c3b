#pragma once
// The pictures of a level: identifiers 1 to 36, dealt in threes at every start and retry (never
// stored in the level), and the shuffle that both the deal and the shuffle aid use.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MiniGame/ThreeTiles/tile_level.h"

namespace ThreeTiles {

inline constexpr int32_t kPictureCount = 36;

// What the game logs when a level's tiles cannot be dealt in threes.
inline constexpr const char* kNotDealableInThrees = "Khong thoa man dieu kien chia het cho 3";

// Draws an integer in [lo, hi], both included: the game's random source.
using DrawInclusive = std::function<int(int lo, int hi)>;

// One identifier per tile of the level, each picture drawn for three tiles at a time (a picture
// drawn twice occurs six times), then shuffled. None when the tile count is not a multiple of 3.
std::optional<std::vector<int32_t>> GetTilesIds(const LevelData& level, const DrawInclusive& draw);

// From the last index down to 1, swap with an index drawn in 0..i.
void Shuffle(std::vector<int32_t>& ids, const DrawInclusive& draw);

// The picture's sprite name, its number in three digits ("007"); empty for 0 or any identifier
// outside 1..36, which shows no picture.
std::string SpriteName(int32_t id);

}  // namespace ThreeTiles
