/*
 * Numbers the level's tiles, works out once which tiles lie above which, and then plays by moving
 * tiles between board, tray and gone. Select and Undo update the tile's state together with
 * board_, tilesId_ and tray_, then recompute what is clickable. board_ and tilesId_ must stay
 * equal in length and hold the same pictures, because Shuffle pairs them by index. Once the
 * outcome leaves Playing, every move and aid is refused.
 */
#include "MiniGame/ThreeTiles/tile_board.h"

#include <algorithm>

namespace ThreeTiles {

// For example, a layer 3 columns wide over one of 4, next to each other: the tile at (1, 1) covers
// (1, 1), (2, 1), (1, 2) and (2, 2). Cells are not checked against the lower layer here; TileAt
// answers -1 for those outside.
std::vector<Location> CoveredCells(const LevelData& level, int upper, int lower, Location p) {
  const int distance = upper - lower;
  if (distance <= 0 || upper >= static_cast<int>(level.shapes.size()) || lower < 0) return {};
  if (distance % 2 == 0) return {p};
  const int upperColumns = level.shapes[static_cast<size_t>(upper)].columns;
  const int lowerColumns = level.shapes[static_cast<size_t>(lower)].columns;
  if (lowerColumns < upperColumns)
    return {p, {p.row - 1, p.column}, {p.row - 1, p.column - 1}, {p.row, p.column - 1}};
  if (lowerColumns > upperColumns)
    return {p, {p.row + 1, p.column}, {p.row, p.column + 1}, {p.row + 1, p.column + 1}};
  return {};
}

TileBoard::TileBoard(const LevelData& level, const std::vector<int32_t>& ids) {
  const int layers = static_cast<int>(level.shapes.size());
  layerCells_.resize(static_cast<size_t>(layers));
  for (int layer = 0; layer < layers; ++layer) {
    const Shape& shape = level.shapes[static_cast<size_t>(layer)];
    layerColumns_.push_back(shape.columns);
    auto& cells = layerCells_[static_cast<size_t>(layer)];
    cells.assign(static_cast<size_t>(shape.rows * shape.columns), -1);
    for (int r = 0; r < shape.rows; ++r)
      for (int c = 0; c < shape.columns; ++c) {
        if (shape.IsBlocked(r, c)) continue;
        const size_t index = tiles_.size();
        BoardTile tile;
        // A tile beyond the end of `ids` gets identifier 0 instead of a read out of range.
        tile.id = index < ids.size() ? ids[index] : 0;
        tile.layer = layer;
        tile.location = {r, c};
        cells[static_cast<size_t>(c + r * shape.columns)] = static_cast<int>(index);
        tiles_.push_back(tile);
        board_.push_back(static_cast<int>(index));
        tilesId_.push_back(tile.id);
      }
  }
  coveredBy_.resize(tiles_.size());
  for (int upper = 0; upper < static_cast<int>(tiles_.size()); ++upper) {
    const BoardTile& top = tiles_[static_cast<size_t>(upper)];
    // Goes through every lower layer, not just the next one, so a tile can stay covered from two
    // layers up after the tile between them has left.
    for (int lower = 0; lower < top.layer; ++lower)
      for (const Location& cell : CoveredCells(level, top.layer, lower, top.location)) {
        const int below = TileAt(lower, cell);
        if (below >= 0) coveredBy_[static_cast<size_t>(below)].push_back(upper);
      }
  }
  RecomputeCoverage();
}

int TileBoard::TileAt(int layer, Location p) const {
  if (layer < 0 || layer >= static_cast<int>(layerCells_.size())) return -1;
  const int columns = layerColumns_[static_cast<size_t>(layer)];
  const auto& cells = layerCells_[static_cast<size_t>(layer)];
  // The column needs its own check because cells are row-major: with 4 columns, (0, 4) would
  // otherwise read the cell of (1, 0). A row too far down is caught by the size check below.
  if (p.row < 0 || p.column < 0 || p.column >= columns) return -1;
  const size_t index = static_cast<size_t>(p.column) + static_cast<size_t>(p.row) * static_cast<size_t>(columns);
  return index < cells.size() ? cells[index] : -1;
}

bool TileBoard::Clickable(int tile) const {
  return tile >= 0 && tile < TileCount() && clickable_[static_cast<size_t>(tile)];
}

void TileBoard::RecomputeCoverage() {
  clickable_.assign(tiles_.size(), false);
  for (size_t t = 0; t < tiles_.size(); ++t) {
    if (tiles_[t].state != TileState::Board) continue;
    // A tile with nothing above it passes at once. Covering tiles count only while on the board,
    // so an undo can cover a tile again.
    clickable_[t] = std::none_of(coveredBy_[t].begin(), coveredBy_[t].end(), [this](int upper) {
      return tiles_[static_cast<size_t>(upper)].state == TileState::Board;
    });
  }
}

Selection TileBoard::Select(int index) {
  Selection result;
  // A refusal returns the defaults, with outcome Playing even after the level has ended; read
  // `accepted` first.
  if (outcome_ != Outcome::Playing || !Clickable(index)) return result;
  BoardTile& tile = tiles_[static_cast<size_t>(index)];
  result.accepted = true;
  lastSelectedTile_ = index;

  // Right after the last tray tile with the same picture, else at the end.
  int insertAt = static_cast<int>(tray_.size());
  // With pictures 5, 5, 2 in the tray, another 5 goes in at index 2 and gives 5, 5, 5, 2.
  for (int i = static_cast<int>(tray_.size()) - 1; i >= 0; --i)
    if (tiles_[static_cast<size_t>(tray_[static_cast<size_t>(i)])].id == tile.id) {
      insertAt = i + 1;
      break;
    }
  tray_.insert(tray_.begin() + insertAt, index);
  result.trayIndex = insertAt;
  tile.state = TileState::Tray;
  // Removes the first equal identifier, not the one at the tile's own position. That keeps the
  // multiset right but lets the order of tilesId_ drift from board_.
  tilesId_.erase(std::find(tilesId_.begin(), tilesId_.end(), tile.id));
  board_.erase(std::find(board_.begin(), board_.end(), index));
  RecomputeCoverage();

  // Tiles of one picture sit side by side, so a triple is one run.
  const auto same = [&](int t) { return tiles_[static_cast<size_t>(t)].id == tile.id; };
  if (std::count_if(tray_.begin(), tray_.end(), same) >= 3) {
    result.matchedFrom = static_cast<int>(std::find_if(tray_.begin(), tray_.end(), same) - tray_.begin());
    for (int t : tray_)
      if (same(t)) result.matched.push_back(t);
    for (int t : result.matched) tiles_[static_cast<size_t>(t)].state = TileState::Gone;
    tray_.erase(std::remove_if(tray_.begin(), tray_.end(), same), tray_.end());
    lastSelectedTile_ = -1;
  }

  // Checked after the triple has left: a seventh tile that completes one brings the tray to 4 and
  // does not lose. An empty board is tested first, so it wins whatever the tray holds.
  if (board_.empty())
    outcome_ = Outcome::Won;
  else if (static_cast<int>(tray_.size()) == capacity_)
    outcome_ = Outcome::Lost;
  result.outcome = outcome_;
  return result;
}

UndoMove TileBoard::Undo() {
  UndoMove move;
  if (outcome_ != Outcome::Playing || tray_.empty()) return move;
  auto at = tray_.end() - 1;
  if (lastSelectedTile_ >= 0) {
    const auto last = std::find(tray_.begin(), tray_.end(), lastSelectedTile_);
    if (last != tray_.end()) at = last;
  }
  move.accepted = true;
  // Tile and index are read before the erase, which invalidates `at`.
  move.tile = *at;
  move.trayIndex = static_cast<int>(at - tray_.begin());
  tray_.erase(at);
  lastSelectedTile_ = -1;

  BoardTile& tile = tiles_[static_cast<size_t>(move.tile)];
  tile.state = TileState::Board;
  // Both lists grow at the end, so they keep equal lengths, though the tile does not regain its
  // former position in them.
  board_.push_back(move.tile);
  tilesId_.push_back(tile.id);
  RecomputeCoverage();
  return move;
}

bool TileBoard::Shuffle(const DrawInclusive& draw) {
  if (outcome_ != Outcome::Playing) return false;
  // Qualified, because the plain name would find this member function instead.
  ThreeTiles::Shuffle(tilesId_, draw);
  // Lines the two lists up again: board_[i] now has tilesId_[i]. No tile changes state, so
  // coverage stands.
  for (size_t i = 0; i < board_.size(); ++i) tiles_[static_cast<size_t>(board_[i])].id = tilesId_[i];
  return true;
}

bool TileBoard::AddSlot() {
  if (outcome_ != Outcome::Playing || capacity_ == kExtraSlotCapacity) return false;
  // With 6 tiles in the tray, the loss now comes at the second unmatched tile instead of the
  // first.
  capacity_ = kExtraSlotCapacity;
  return true;
}

}  // namespace ThreeTiles
