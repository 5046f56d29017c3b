/*
 * Holds the rules of the puzzle without any drawing: dealing, testing and making pours, and
 * noticing a win or a loss. In each bottle slot 0 is the top, so blanks come first and liquid is
 * added at the deepest blank. Check only reads and describes a move; Pour repeats it, applies the
 * result and updates the win and lose flags. The same Check also drives the search for remaining
 * moves.
 */
#include "MiniGame/WaterSort/water_board.h"

#include <algorithm>

namespace WaterSort {

WaterRgba ColorOf(WaterColor color) {
  // Any level may hold all sixteen drawn colours at once, so every pair of them, and each against
  // the empty glass and the board's background, stands apart (the game's piece-colour check).
  static constexpr WaterRgba kColors[] = {
      {255, 255, 255, 0},   // none
      {255, 54, 6, 255},    // red
      {0, 128, 24, 255},    // green
      {124, 140, 219, 255}, // blue
      {249, 231, 118, 255}, // yellow
      {54, 249, 234, 255},  // cyan
      {154, 18, 255, 255},  // violet
      {255, 152, 6, 255},   // orange
      {12, 124, 120, 255},  // teal
      {255, 60, 176, 255},  // pink
      {150, 156, 150, 255}, // gray
      {243, 162, 158, 255}, // cinnamon
      {134, 104, 36, 255},  // chocolate
      {54, 225, 36, 255},   // jade
      {243, 243, 255, 255}, // navajo
      {152, 96, 98, 255},   // crimson
      {30, 194, 249, 255},  // plum
      {71, 136, 195, 255},  // sky, never drawn
  };
  const auto index = static_cast<int32_t>(color);
  // Values outside the table fall back to the transparent entry instead of reading past its end.
  if (index < 0 || index >= static_cast<int32_t>(std::size(kColors))) return kColors[0];
  return kColors[index];
}

int BottleContent::Filled() const {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](WaterColor c) { return c != WaterColor::none; }));
}

WaterColor BottleContent::Top() const {
  for (WaterColor c : slots)
    if (c != WaterColor::none) return c;
  return WaterColor::none;
}

// Counts equal units from the top down: none, red, red, blue gives 2. An empty bottle gives 0.
int BottleContent::TopRun() const {
  const WaterColor top = Top();
  if (top == WaterColor::none) return 0;
  int run = 0;
  for (int i = TopIndex(); i < kMaxWater && slots[i] == top; ++i) ++run;
  return run;
}

bool BottleContent::OneColourFull() const { return Filled() == kMaxWater && TopRun() == kMaxWater; }

void WaterBoard::Generate(int colorAmount, int bottleAmount, const DrawInclusive& draw) {
  // The loop below collects different colours until it has this many, so a larger number than can
  // be drawn would never let it end.
  const int colours = std::clamp(colorAmount, 0, kDrawnColors);
  bottles_.assign(static_cast<size_t>(std::max(bottleAmount, 0)), BottleContent{});
  listLevelWaterColor_.clear();
  levelTarget_ = colorAmount;
  levelProcess_ = 0;
  isWin_ = isLose_ = false;

  while (static_cast<int>(listLevelWaterColor_.size()) < colours) {
    const auto color = static_cast<WaterColor>(draw(1, kDrawnColors));
    // A repeated colour is thrown away and drawn again.
    if (std::find(listLevelWaterColor_.begin(), listLevelWaterColor_.end(), color) == listLevelWaterColor_.end())
      listLevelWaterColor_.push_back(color);
  }
  // Holds kMaxWater units of each colour, exactly enough to complete one bottle per colour.
  std::vector<WaterColor> pool;
  for (WaterColor color : listLevelWaterColor_) pool.insert(pool.end(), kMaxWater, color);

  // Fills bottles in order until the pool runs out, so the empty ones are at the end: three
  // colours in five bottles fill 0 to 2 and leave 3 and 4 empty.
  for (BottleContent& bottle : bottles_)
    for (int slot = 0; slot < kMaxWater && !pool.empty(); ++slot) {
      // The clamp keeps the index inside the pool whatever the supplied draw returns.
      const int pick = std::clamp(draw(0, static_cast<int>(pool.size()) - 1), 0, static_cast<int>(pool.size()) - 1);
      bottle.slots[slot] = pool[static_cast<size_t>(pick)];
      pool.erase(pool.begin() + pick);
    }
}

void WaterBoard::SetBottles(std::vector<BottleContent> bottles, int levelTarget) {
  bottles_ = std::move(bottles);
  listLevelWaterColor_.clear();
  levelTarget_ = levelTarget;
  // Progress is counted from the isFull flags as given, not worked out from the slots.
  levelProcess_ = static_cast<int>(std::count_if(bottles_.begin(), bottles_.end(), [](const BottleContent& b) { return b.isFull; }));
  isWin_ = isLose_ = false;
}

// A refused move returns with canMove false, though some other fields may already be filled in. A
// run larger than the space is still allowed and pours only in part.
PourCheck WaterBoard::Check(int start, int end) const {
  PourCheck check;
  if (start == end || !Valid(start) || !Valid(end)) return check;
  const BottleContent& source = bottles_[static_cast<size_t>(start)];
  const BottleContent& target = bottles_[static_cast<size_t>(end)];
  check.blankSlotColor = kMaxWater - target.Filled();
  check.colorSelect1 = source.Top();
  // An empty target takes the source's colour, so the comparison below accepts it.
  check.colorSelect2 = target.Empty() ? check.colorSelect1 : target.Top();
  check.colorCount1 = source.TopRun();

  int counted = 0;
  // Finds the deepest source unit that still fits. For none, red, red, blue, one blank in the
  // target gives index 1 and two blanks give index 2.
  for (int i = 0; i < kMaxWater && counted < check.blankSlotColor; ++i) {
    if (source.slots[i] == WaterColor::none) continue;
    if (source.slots[i] != check.colorSelect1) break;
    check.indexColorSelect1 = i;
    ++counted;
  }
  if (check.colorSelect1 != check.colorSelect2 || check.blankSlotColor == 0) return check;
  check.posEnd = check.blankSlotColor - 1;
  check.canMove = true;
  return check;
}

PourCheck WaterBoard::Pour(int start, int end) {
  const PourCheck check = Check(start, end);
  if (!check.canMove) return check;
  BottleContent& source = bottles_[static_cast<size_t>(start)];
  BottleContent& target = bottles_[static_cast<size_t>(end)];
  const int moves = check.Moves();
  for (int k = 0; k < moves; ++k) target.slots[static_cast<size_t>(check.posEnd - k)] = check.colorSelect1;
  // Clears from the old top down to the last unit that moved; the start index is read once, before
  // any slot changes.
  for (int i = source.TopIndex(); i <= check.indexColorSelect1 && i < kMaxWater && moves > 0; ++i)
    source.slots[static_cast<size_t>(i)] = WaterColor::none;

  CheckCompleteBottle(end);
  // Looked for after the pour is applied, so the flag describes the new position. It can be set
  // together with isWin_.
  if (!AnyWholeRunMove()) isLose_ = true;
  return check;
}

void WaterBoard::CheckCompleteBottle(int target) {
  BottleContent& bottle = bottles_[static_cast<size_t>(target)];
  // The isFull test keeps a finished bottle from being counted towards the target twice.
  if (bottle.isFull || !bottle.OneColourFull()) return;
  bottle.isFull = true;
  ++levelProcess_;
  if (levelProcess_ == levelTarget_) isWin_ = true;
}

// Stricter than Check: a run of two facing a single blank can be poured in part, but does not
// count as a move here, so the game can be lost while such pours remain.
bool WaterBoard::AnyWholeRunMove() const {
  const int count = static_cast<int>(bottles_.size());
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < count; ++j) {
      const PourCheck check = Check(i, j);
      if (check.canMove && check.colorCount1 <= check.blankSlotColor) return true;
    }
  return false;
}

// Gives 1 row for up to 7 bottles, 2 for 8 to 14 and 3 for 15 to 21; beyond that the caller's
// present value stands.
int WaterBoard::GridConstraint(int bottleAmount, int current) {
  if (bottleAmount < 8) return 1;
  if (bottleAmount <= 14) return 2;
  if (bottleAmount <= 21) return 3;
  return current;
}

}  // namespace WaterSort
