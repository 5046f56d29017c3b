/*
 * Holds a pair-matching board as one flat list of pictures, in which kBlank marks the ring, the
 * holes of a shape and removed tiles alike. Build has to come first: it fixes the size and lists
 * the tile cells in index order, and the deal then lays pictures along that list. A later redeal
 * only moves the pictures still present. Single changes go through SetPicture, which keeps the
 * count of tiles left in step with the list, so nobody has to scan for it.
 */
#include "MiniGame/Zembrio/pair_board.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ZembrioGame {

namespace {

// Rows 1..17 of each shape, x = 1..9 left to right; '#' a tile, '.' a blank cell.
using ShapeRows = std::array<std::string_view, 17>;
// The first string is y = 1, and up is y+1, so the shapes stand upside down here: the lone '#' of
// ".....#..." is the tile at x = 6 in the lowest row.
constexpr ShapeRows kLion = {".....#...", "#...###..", "#.######.", "#########", ".#######.", "..######.",
                             "#.##.##..", "####.....", "####.....", ".###.###.", ".#...#.#.", ".#..##.#.",
                             ".####..#.", ".......#.", "########.", "########.", "########."};
constexpr ShapeRows kDragon = {"#.....#..", "#####.##.", "#####.###", "##.######", "##..#####", "###...##.",
                               ".###...##", "..###..#.", "#.###..##", "####.....", "###.#####", "##..#####",
                               "##.##...#", "####..#.#", "####.####", "###...#..", "#########"};
constexpr ShapeRows kBaron = {"......###", "###..####", "..##.#..#", "#######..", ".####.#..", ".###.##..",
                              ".######..", ".######..", ".###.##..", ".####.#..", "#######..", "..##.#..#",
                              "###..####", "......###", ".###.##..", ".###.##..", ".###.##.."};
constexpr ShapeRows kFalcon = {".......#.", "......##.", ".....##..", "....###..", "....###..", ".#.#####.",
                               ".########", ".########", ".########", ".########", ".#.####.#", "....###..",
                               "....###..", ".....##..", "......##.", ".......#.", "....###.."};

// Null stands for "no holes": ShapeBlank then answers false for each cell, which makes a Normal
// map a full rectangle.
const ShapeRows* RowsOf(MapType mapType) {
  switch (mapType) {
    case MapType::Lion: return &kLion;
    case MapType::Dragon: return &kDragon;
    case MapType::Baron: return &kBaron;
    case MapType::Falcon: return &kFalcon;
    case MapType::Normal: break;
  }
  return nullptr;
}

// The Part's draw for placing one picture: an index from 0 to count - 2, the last entry only when
// it is the only one left.
int PlaceIndex(int count, const RandomRange& random) {
  // With one entry left the clamp below would get an upper bound of -1, under its lower bound, so
  // that case leaves first. For count = 5 the draw is random(0, 4), which gives 0 to 3.
  if (count <= 1) return 0;
  return std::clamp(random(0, count - 1), 0, count - 2);
}

}  // namespace

bool ShapeBlank(MapType mapType, int x, int y) {
  const ShapeRows* rows = RowsOf(mapType);
  // These checks keep both subscripts in range, as each row holds nine characters. Only y may run
  // past the drawing: y = 20 reads row 17, at index 16.
  if (!rows || x < 1 || y < 1 || x > 9) return false;
  const std::string_view row = (*rows)[static_cast<size_t>(std::min(y, 17) - 1)];
  return row[static_cast<size_t>(x - 1)] == '.';
}

CellLayout LayoutFor(MapType mapType, int width, int height) {
  if (mapType != MapType::Normal) return {90, false};
  // The ring counts as cells too: 8 x 4 tiles make 10 * 6 = 60 and still get the 157 size, while
  // 10 x 6 make 12 * 8 = 96 and get 140. The product is taken in 64 bits.
  const int64_t cells = int64_t{width + 2} * (height + 2);
  if (cells <= 60) return {157, true};
  if (cells <= 96) return {140, true};
  return {90, false};
}

// The sizes are stored first because cellCount and Index work from them. Negative sizes become 0,
// which leaves just a 2 x 2 ring with no tiles.
void PairBoard::Build(int width, int height, MapType mapType) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  mapType_ = mapType;
  pictures_.assign(static_cast<size_t>(cellCount()), kBlank);
  tileCells_.clear();
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= width_; ++x)
      if (!ShapeBlank(mapType, x, y)) tileCells_.push_back(Index({x, y}));
  // Picture 0 is a placeholder: it makes the tiles count as not blank before a deal, in agreement
  // with tilesLeft_.
  for (int index : tileCells_) pictures_[static_cast<size_t>(index)] = 0;
  tilesLeft_ = static_cast<int>(tileCells_.size());
}

// With six tiles and imageCount 2, a picture is drawn at i = 0, 2 and 4. Three pictures are then
// enough; with two the pool is empty at i = 4, gets refilled, and the result is false.
bool PairBoard::Deal(int pictureCount, int imageCount, const RandomRange& random) {
  const int groupSize = std::max(imageCount, 1);
  std::vector<int> pool;
  bool enough = true;
  std::vector<int> blockContentImg;
  blockContentImg.reserve(tileCells_.size());
  int current = kBlank;
  for (size_t i = 0; i < tileCells_.size(); ++i) {
    if (i % static_cast<size_t>(groupSize) == 0) {
      if (pool.empty()) {
        // The first draw fills the pool; a later empty pool means the set is too small.
        if (i > 0) enough = false;
        for (int p = 0; p < pictureCount; ++p) pool.push_back(p);
      }
      if (pool.empty()) return false;  // no pictures at all
      // The clamp keeps the pick inside the pool whatever the random source returns. Erasing the
      // pick means no picture is drawn twice before a refill.
      const int pick = std::clamp(random(0, static_cast<int>(pool.size())), 0, static_cast<int>(pool.size()) - 1);
      current = pool[static_cast<size_t>(pick)];
      pool.erase(pool.begin() + pick);
    }
    blockContentImg.push_back(current);
  }
  for (int index : tileCells_) {
    const int take = PlaceIndex(static_cast<int>(blockContentImg.size()), random);
    pictures_[static_cast<size_t>(index)] = blockContentImg[static_cast<size_t>(take)];
    blockContentImg.erase(blockContentImg.begin() + take);
  }
  // The deal writes to every built tile cell, removed ones included, so the count goes back to the
  // full number.
  tilesLeft_ = static_cast<int>(tileCells_.size());
  return enough;
}

// Only pictures change places; removed cells stay blank, so tilesLeft_ and the number of tiles per
// picture hold.
void PairBoard::Redeal(const RandomRange& random) {
  std::vector<int> left;
  std::vector<int> cells;
  for (int index : tileCells_)
    if (pictures_[static_cast<size_t>(index)] != kBlank) {
      left.push_back(pictures_[static_cast<size_t>(index)]);
      cells.push_back(index);
    }
  // A plain shuffle: the deal's own draw keeps its last entry for the last tile.
  for (size_t i = left.size(); i > 1; --i) {
    const int j = std::clamp(random(0, static_cast<int>(i)), 0, static_cast<int>(i) - 1);
    std::swap(left[i - 1], left[static_cast<size_t>(j)]);
  }
  for (size_t i = 0; i < cells.size(); ++i) pictures_[static_cast<size_t>(cells[i])] = left[i];
}

void PairBoard::SetPicture(Cell c, int picture) {
  if (!Inside(c)) return;
  int& held = pictures_[static_cast<size_t>(Index(c))];
  // Blank to tile adds 1, tile to blank takes 1 off, and swapping one picture for another adds 0.
  // It must run before held is overwritten.
  tilesLeft_ += (picture != kBlank) - (held != kBlank);
  held = picture;
}

bool PairBoard::Remove(Cell a, Cell b) {
  // The same cell twice is refused, as it would take a single tile away. Matching pictures and a
  // free path are for the caller to check.
  if (a == b || IsBlank(a) || IsBlank(b)) return false;
  SetPicture(a, kBlank);
  SetPicture(b, kBlank);
  return true;
}

}  // namespace ZembrioGame
