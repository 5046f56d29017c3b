#pragma once
// The tile-pair board with no engine in sight: a grid of tiles inside a ring of blank cells, the
// blank cells of the map shapes, the pictures dealt onto the tiles, and removal of a pair. The
// path rule is in find_link.h; the attempt around it (selection, timer, outcome) in pair_round.h.
//
// Coordinates: column x 0..width+1, row y 0..height+1; the ring is x = 0, x = width+1, y = 0 and
// y = height+1. Up is y+1. A cell's index is x + y * (width + 2), row-major as the board is made.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ZembrioGame {

enum class MapType : int32_t { Normal = 0, Lion = 1, Dragon = 2, Baron = 3, Falcon = 4 };
inline constexpr int kMapTypes = 5;

struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(Cell, Cell) = default;
};

// A random integer in [minInclusive, maxExclusive): the engine's random source.
using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

inline constexpr int kBlank = -1;  // the picture of a blank cell

// True when the shape leaves interior cell (x, y) blank (x and y from 1). Shapes are drawn for
// nine columns: x > 9 is always a tile, and rows past the last drawn one repeat it.
bool ShapeBlank(MapType mapType, int x, int y);

// The tile template and cell edge the board uses, in the layout's units before it is fitted to
// the screen: up to 60 cells 157 large, up to 96 cells 140 large, else 90 small. Shaped maps are
// always 90 small.
struct CellLayout {
  int cellSize = 90;
  bool largeTemplate = false;
};
CellLayout LayoutFor(MapType mapType, int width, int height);

class PairBoard {
 public:
  // Every cell blank, then the interior tiles the map leaves; no pictures yet.
  void Build(int width, int height, MapType mapType);

  // Pictures for the tiles. The pool holds picture ids 0..pictureCount-1; each drawn picture goes
  // onto `imageCount` consecutive tiles of the list, and the list is then dealt onto the tiles in
  // board order at random. A picture is drawn only when a tile still needs one, so a set of
  // exactly tiles / imageCount pictures suffices. False when the pool ran dry (the set is too
  // small for the board; it is then drawn from again, so the board still fills).
  bool Deal(int pictureCount, int imageCount, const RandomRange& random);
  // The same pictures dealt again at random onto the tiles still on the board.
  void Redeal(const RandomRange& random);

  // Marks both cells blank. False, with nothing changed, when either is blank or outside.
  bool Remove(Cell a, Cell b);

  int width() const { return width_; }
  int height() const { return height_; }
  int columns() const { return width_ + 2; }
  int rows() const { return height_ + 2; }
  MapType mapType() const { return mapType_; }
  int cellCount() const { return columns() * rows(); }
  bool Inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < columns() && c.y < rows(); }
  int Index(Cell c) const { return c.x + c.y * columns(); }
  Cell CellAt(int index) const { return {index % columns(), index / columns()}; }

  // Blank: the ring, a hole of the map, or a removed tile. Outside the board counts as blank.
  bool IsBlank(Cell c) const { return !Inside(c) || pictures_[static_cast<size_t>(Index(c))] == kBlank; }
  // The picture on a tile, kBlank for a blank cell.
  int Picture(Cell c) const { return Inside(c) ? pictures_[static_cast<size_t>(Index(c))] : kBlank; }
  // Puts a picture on a cell, or blanks it with kBlank (hand-made boards in tests, the solver).
  void SetPicture(Cell c, int picture);

  // The tile cells the board was built with, in board order (blank again once removed).
  const std::vector<int>& tileCells() const { return tileCells_; }
  int tilesLeft() const { return tilesLeft_; }

 private:
  int width_ = 0;
  int height_ = 0;
  MapType mapType_ = MapType::Normal;
  std::vector<int> pictures_;  // per cell
  std::vector<int> tileCells_;
  int tilesLeft_ = 0;
};

}  // namespace ZembrioGame
