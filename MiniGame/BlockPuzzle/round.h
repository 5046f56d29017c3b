#pragma once
// One attempt at a level, with no engine in sight: the tray of slots and the dealing of the
// level's shapes in order, the drop of a slot's shape on the cells under it, and the outcome in
// the order the game checks it after each placement (next deal, game over, win).
#include <memory>
#include <optional>
#include <vector>

#include "MiniGame/BlockPuzzle/board.h"
#include "MiniGame/host/puzzle_rules.h"

namespace BlockPuzzle {

using Communication::MoveResult;
using Communication::Outcome;

// A move: a slot's shape dropped with its top-left corner on a cell.
struct DropMove {
  int slot = 0;
  int row = 0;
  int col = 0;
};

class Round {
 public:
  static constexpr int kSlots = 3;

  using Level = LevelDefinition;
  using Move = DropMove;

  explicit Round(int slots = kSlots, int rows = kDefaultBoardSide, int columns = kDefaultBoardSide);

  // The common shape of the games' rules: ChooseLevel (the level must outlive the round); a drop
  // the board takes (a refused one changes nothing); the outcome.
  void StartLevel(const LevelDefinition& level) { ChooseLevel(level); }
  MoveResult ApplyMove(const DropMove& move) {
    return ReleaseAt(move.slot, move.row, move.col).placed ? MoveResult::Applied : MoveResult::Refused;
  }

  // Starts the level: board loaded, slots emptied, the first shapes dealt.
  void ChooseLevel(const LevelDefinition& level);

  // The hover: the cells under the dragged slot's squares.
  void Hover(const std::vector<Cell>& cells) { board_.Select(cells); }
  void EndHover() { board_.ClearSelection(); }

  struct Drop {
    bool placed = false;
    int linesCleared = 0;
  };
  // Judges the release of a slot on the current hover: refused when a square lies over a filled
  // cell or off the board; else places, clears lines, empties the slot, deals when the tray is
  // empty and decides the outcome. The hover is cleared either way.
  Drop Release(int slot);
  // Release with the hover over the shape's cells with its top-left corner at (r, c).
  Drop ReleaseAt(int slot, int r, int c);

  // The shape in a slot; null when the slot is empty (hidden).
  const ShapeDefinition* SlotShape(int slot) const;
  int slots() const { return static_cast<int>(slots_.size()); }
  int numShape() const { return numShape_; }
  int totalShape() const { return totalShape_; }
  Outcome outcome() const { return outcome_; }
  const Board& board() const { return board_; }

 private:
  void MakeShape();
  void CheckAvailableShape();
  bool AnySlotShown() const;
  bool CheckGameOver() const;
  bool CheckWin() const;

  Board board_;
  const LevelDefinition* level_ = nullptr;
  std::vector<std::shared_ptr<const ShapeDefinition>> slots_;
  int numShape_ = -1;
  int totalShape_ = 0;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace BlockPuzzle
