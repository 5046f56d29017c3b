#pragma once
// The rules of ThreeTiles with no engine in sight: the level's tiles on the board, in the tray or
// gone; which board tiles a higher board tile covers; a selection into the tray, kept grouped by
// picture, with triples vanishing; undo, shuffle, the extra slot, and the win and the loss. The
// components only show this and animate what each call returns.
#include <cstdint>
#include <vector>

#include "MiniGame/ThreeTiles/tile_deal.h"
#include "MiniGame/ThreeTiles/tile_level.h"
#include "MiniGame/host/puzzle_rules.h"

namespace ThreeTiles {

struct Location {
  int row = 0;
  int column = 0;
  bool operator==(const Location&) const = default;
};

// The lower-layer cells a tile at `location` of layer `upper` covers in layer `lower` (lower <
// upper). Layers an odd distance apart are offset by half a tile: a wider upper layer covers
// (r, c), (r-1, c), (r-1, c-1), (r, c-1); a narrower one (r, c), (r+1, c), (r, c+1), (r+1, c+1);
// equal widths nothing. Layers an even distance apart lie cell over cell: (r, c). Cells may lie
// outside the lower layer.
std::vector<Location> CoveredCells(const LevelData& level, int upper, int lower, Location location);

enum class TileState { Board, Tray, Gone };
using Communication::MoveResult;
using Communication::Outcome;

// A level as the rules start it: its layers and the pictures dealt to its tiles.
struct TilesLevel {
  LevelData level;
  std::vector<int32_t> ids;
};
// The player's move: a tap on a tile.
struct TileMove {
  int tile = -1;
};

struct BoardTile {
  int32_t id = 0;
  int layer = 0;
  Location location;
  TileState state = TileState::Board;
};

struct Selection {
  bool accepted = false;
  int trayIndex = -1;          // where the tile went in the tray, before any triple left it
  std::vector<int> matched;    // the triple that vanished, in tray order; empty when none
  int matchedFrom = -1;        // the tray index of the triple's first tile
  Outcome outcome = Outcome::Playing;
};

struct UndoMove {
  bool accepted = false;
  int tile = -1;       // the tile sent back to its place on the board
  int trayIndex = -1;  // the tray index it left; the tiles right of it close up
};

class TileBoard {
 public:
  using Level = TilesLevel;
  using Move = TileMove;

  static constexpr int kTrayCapacity = 7;
  static constexpr int kExtraSlotCapacity = 8;

  // The level's tiles, layer by layer from the bottom, row by row, holes left out; tile i gets
  // ids[i]. `ids` must hold one identifier per tile (GetTilesIds).
  TileBoard(const LevelData& level, const std::vector<int32_t>& ids);
  explicit TileBoard(const Level& level) : TileBoard(level.level, level.ids) {}

  // The rules' common shape: a level built afresh, a tap as Select.
  void StartLevel(const Level& level) { *this = TileBoard(level); }
  MoveResult ApplyMove(const Move& move) { return Select(move.tile).accepted ? MoveResult::Applied : MoveResult::Refused; }

  // Tile i in the order above. Tiles never move between layers or cells.
  const std::vector<BoardTile>& tiles() const { return tiles_; }
  const BoardTile& tile(int index) const { return tiles_[static_cast<size_t>(index)]; }
  int TileCount() const { return static_cast<int>(tiles_.size()); }
  // The tile on the layer at the cell; -1 for a hole or a cell outside the layer.
  int TileAt(int layer, Location location) const;

  // Board tiles, in the order in which the shuffle aid hands out identifiers, and the board's
  // identifiers in a list of their own (the same multiset, not the same order once tiles left).
  const std::vector<int>& boardTiles() const { return board_; }
  const std::vector<int32_t>& tilesId() const { return tilesId_; }
  // The tray, left to right.
  const std::vector<int>& tray() const { return tray_; }
  // The board tiles above `tile` that would cover it (on the board or not).
  const std::vector<int>& CoveredBy(int tile) const { return coveredBy_[static_cast<size_t>(tile)]; }

  // On the board and covered by no board tile above it. Recomputed from scratch after every
  // change, so a tile in the tray or gone is never clickable again.
  bool Clickable(int tile) const;

  // Moves a clickable tile into the tray, right after the last tile with its picture (at the
  // end when there is none); three of one picture vanish together. Then the board empty wins
  // and a tray at capacity loses. Refused, with nothing changed, for a tile that is not
  // clickable and once the level is over.
  Selection Select(int tile);
  // Sends the last selected tile back to its place, or, when the last selection made a triple or
  // the last move was an undo, the rightmost tray tile. Refused with an empty tray or once the
  // level is over. Unlimited and free.
  UndoMove Undo();
  // Shuffles the board's identifiers and hands them out to the board tiles again; the tray keeps
  // its pictures. Refused once the level is over.
  bool Shuffle(const DrawInclusive& draw);
  // The extra slot: capacity 8 until the level is built again. Refused when it is already
  // granted or the level is over.
  bool AddSlot();

  int capacity() const { return capacity_; }
  Outcome outcome() const { return outcome_; }
  // The tile most recently sent to the tray; -1 after a triple or an undo.
  int lastSelectedTile() const { return lastSelectedTile_; }

 private:
  void RecomputeCoverage();

  std::vector<BoardTile> tiles_;
  std::vector<std::vector<int>> layerCells_;  // per layer, row-major: tile index or -1
  std::vector<int> layerColumns_;
  std::vector<std::vector<int>> coveredBy_;
  std::vector<bool> clickable_;
  std::vector<int> board_;
  std::vector<int32_t> tilesId_;
  std::vector<int> tray_;
  int capacity_ = kTrayCapacity;
  int lastSelectedTile_ = -1;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace ThreeTiles
