#include "MiniGame/ThreeTiles/tile_deal.h"

#include <utility>

namespace ThreeTiles {

std::optional<std::vector<int32_t>> GetTilesIds(const LevelData& level, const DrawInclusive& draw) {
  const int totalTiles = level.CountTotalTile();
  if (totalTiles % 3 != 0) return std::nullopt;
  std::vector<int32_t> ids;
  ids.reserve(static_cast<size_t>(totalTiles));
  // Every draw adds a whole triple, so no picture is ever left at a count that is not a multiple
  // of three and a draw never has to be repeated.
  while (static_cast<int>(ids.size()) < totalTiles) {
    const int32_t candidate = 1 + draw(0, kPictureCount - 1);
    ids.insert(ids.end(), 3, candidate);
  }
  Shuffle(ids, draw);
  return ids;
}

void Shuffle(std::vector<int32_t>& ids, const DrawInclusive& draw) {
  for (size_t i = ids.size(); i-- > 1;) {
    const int k = draw(0, static_cast<int>(i));
    std::swap(ids[i], ids[static_cast<size_t>(k)]);
  }
}

std::string SpriteName(int32_t id) {
  if (id < 1 || id > kPictureCount) return {};
  char name[4] = {static_cast<char>('0' + id / 100), static_cast<char>('0' + id / 10 % 10),
                  static_cast<char>('0' + id % 10), '\0'};
  return name;
}

}  // namespace ThreeTiles
