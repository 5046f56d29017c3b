/*
 * Runs an attempt as a press, enters and a release, with everything settled in the release.
 * Release turns the chain into removed dots, credits the quotas, refills the board, spends the
 * move and then decides the outcome, each step relying on the one before. isTouching_ marks the
 * time between press and release, and once the outcome is no longer Playing, Press refuses.
 */
#include "MiniGame/TwoDots/dots_round.h"

#include <algorithm>
#include <utility>

namespace TwoDots {

void Quota::UpdateCollectedQuantity(int collectedQuantity) {
  // The count may run past the quota: 9 of 10 plus 4 stores 13, which Text shows as 10/10. Once
  // met, a quota stays met.
  numberOfCollected += collectedQuantity;
  if (numberOfCollected >= requirementDots) trackingCondition = true;
}

std::string Quota::Text() const {
  return std::to_string(std::min(numberOfCollected, requirementDots)) + "/" + std::to_string(requirementDots);
}

DotsRound::DotsRound(const LevelData& level, DrawIndex draw)
    : level_(level), draw_(std::move(draw)), grid_(level.rows, level.columns, level.blockedCells) {
  grid_.CreateGrid(level_.spawnableDotTypes, draw_);
  initialReshuffle_ = grid_.Reshuffle(draw_);
  for (const DotTypeRequirement& requirement : level_.dotTypeRequirements)
    quotas_.push_back({requirement.dotType, 0, requirement.quantity, false});
  moveLeft_ = level_.numberOfMoves;
}

bool DotsRound::Press(DotId dot) {
  if (isTouching_ || outcome_ != Outcome::Playing || !grid_.CellOf(dot)) return false;
  chain_.Start(dot);
  isTouching_ = true;
  return true;
}

ChainStep DotsRound::Enter(DotId dot) {
  // A pointer gliding over the board without a press selects nothing.
  if (!isTouching_) return ChainStep::None;
  return chain_.Enter(grid_, dot);
}

std::vector<DotId> DotsRound::LoopExtras(DotType dotType) const {
  const std::vector<DotId>& chain = chain_.selectedDots();
  std::vector<DotId> extras;
  for (int row = 0; row < grid_.rows() && extras.size() < 2; ++row)
    for (int column = 0; column < grid_.columns() && extras.size() < 2; ++column) {
      const DotId dot = grid_.GetDotAt(row, column);
      if (dot == kNoDot || grid_.TypeOf(dot) != dotType) continue;
      if (std::find(chain.begin(), chain.end(), dot) == chain.end()) extras.push_back(dot);
    }
  // A single spare dot is not enough: the list is emptied, and Release reads an empty list as a
  // loop that removes nothing.
  if (extras.size() < 2) extras.clear();
  return extras;
}

void DotsRound::UpdateCollectedDots(DotType dotType, int quantity) {
  for (Quota& quota : quotas_)
    if (quota.dotType == dotType) quota.UpdateCollectedQuantity(quantity);
}

// Has to run after the quotas are credited, so that the flag takes in the move just made before
// Release tests it.
void DotsRound::OnMoveDone() {
  if (moveLeft_ <= 0) return;
  --moveLeft_;
  trackingCondition_ = std::all_of(quotas_.begin(), quotas_.end(), [](const Quota& q) { return q.trackingCondition; });
}

ChainEnd DotsRound::Release() {
  ChainEnd end;
  if (!isTouching_) return end;
  isTouching_ = false;
  if (chain_.size() > 1) {
    end.moveUsed = true;
    end.closedLoop = chain_.IsClosedLoop();
    // The colour and the loop's extras are read while the chain is still on the board; TypeOf has
    // nothing to give for a removed dot.
    end.dotType = *grid_.TypeOf(chain_.selectedDots().front());
    std::vector<DotId> removed = chain_.DistinctDots();
    if (end.closedLoop) {
      const std::vector<DotId> extras = LoopExtras(end.dotType);
      if (extras.empty())
        removed.clear();
      else
        removed.insert(removed.end(), extras.begin(), extras.end());
    }
    if (!removed.empty()) {
      // Each dot counts once, however often the chain passed it.
      end.credited = static_cast<int>(removed.size());
      UpdateCollectedDots(end.dotType, end.credited);
      for (DotId dot : removed) grid_.Remove(dot);
      end.removed = std::move(removed);
      end.refill = grid_.FillEmptySpace(level_.spawnableDotTypes, draw_);
    }
    OnMoveDone();
  }
  chain_.Clear();
  // A last move that also meets the last quota leaves 0 moves with the flag true, so it falls
  // through to the win.
  if (moveLeft_ == 0 && !trackingCondition_)
    outcome_ = Outcome::Lost;
  else if (trackingCondition_)
    outcome_ = Outcome::Won;
  if (outcome_ == Outcome::Playing) end.reshuffled = grid_.Reshuffle(draw_);
  end.outcome = outcome_;
  return end;
}

}  // namespace TwoDots
