/*
 * Runs an attempt as a chain: ChooseLevel deals the first tray, and each accepted Release places
 * the shape, empties its slot, deals again if the tray is bare and then settles the outcome. The
 * slots and the index of the last dealt shape are the state those checks share. Once the outcome
 * leaves Playing, releases are refused until ChooseLevel runs again.
 */
#include "MiniGame/BlockPuzzle/round.h"

namespace BlockPuzzle {

Round::Round(int slots, int rows, int columns) : board_(rows, columns), slots_(static_cast<size_t>(slots < 1 ? 1 : slots)) {}

void Round::ChooseLevel(const LevelDefinition& level) {
  level_ = &level;
  for (auto& slot : slots_) slot.reset();
  numShape_ = -1;
  totalShape_ = static_cast<int>(level.shapeList.size());
  outcome_ = Outcome::Playing;
  board_.LoadLevel(level);
  MakeShape();
}

void Round::MakeShape() {
  if (!level_) return;
  // With five shapes and three slots, the second deal fills two slots, stops at index 4 and leaves
  // the third empty.
  for (auto& slot : slots_) {
    if (numShape_ + 1 >= totalShape_) break;
    ++numShape_;
    slot = level_->shapeList[static_cast<size_t>(numShape_)];
  }
}

Round::Drop Round::Release(int slot) {
  Drop drop;
  const ShapeDefinition* shape = SlotShape(slot);
  if (outcome_ != Outcome::Playing || !shape || board_.CheckOverlap() || board_.CheckOutside(shape->numSquare)) {
    board_.ClearSelection();
    return drop;
  }
  drop.placed = true;
  drop.linesCleared = board_.PlaceSquare();
  board_.ClearSelection();
  slots_[static_cast<size_t>(slot)].reset();
  // The slot must be empty by now, or its last shape would not trigger the deal; the loss check
  // then judges the new shapes.
  CheckAvailableShape();
  if (CheckGameOver())
    outcome_ = Outcome::Lost;
  else if (CheckWin())
    outcome_ = Outcome::Won;
  return drop;
}

Round::Drop Round::ReleaseAt(int slot, int r, int c) {
  if (const ShapeDefinition* shape = SlotShape(slot)) Hover(Board::Covered(r, c, *shape));
  return Release(slot);
}

const ShapeDefinition* Round::SlotShape(int slot) const {
  if (slot < 0 || slot >= slots()) return nullptr;
  return slots_[static_cast<size_t>(slot)].get();
}

void Round::CheckAvailableShape() {
  if (!AnySlotShown()) MakeShape();
}

bool Round::AnySlotShown() const {
  for (const auto& slot : slots_)
    if (slot) return true;
  return false;
}

bool Round::CheckGameOver() const {
  if (AnySlotShown()) {
    for (const auto& slot : slots_)
      if (slot && board_.CheckFit(*slot)) return false;
    return true;  // shapes wait and none fits anywhere
  }
  // After the deal in Release, a bare tray means that no shapes are left.
  return numShape_ >= totalShape_ || board_.CheckActivateSquare();
}

bool Round::CheckWin() const {
  return !AnySlotShown() && numShape_ >= totalShape_ - 1 && !board_.CheckActivateSquare();
}

}  // namespace BlockPuzzle
