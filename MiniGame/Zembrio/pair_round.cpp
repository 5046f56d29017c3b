/*
 * Runs one attempt from the deal to its end, driven by taps and by the time passed to Tick. A
 * linking tap only queues work: Tick later takes the pair off the board and, 2.6 s after the link,
 * looks at how the attempt stands. Two counts therefore differ for a while: blockAmount_ drops at
 * the link, the board's own count at the removal. Each start resets all of this state before a
 * tile can be tapped.
 */
#include "MiniGame/Zembrio/pair_round.h"

#include "MiniGame/Zembrio/pair_solver.h"

namespace ZembrioGame {

void PairRound::Start(const LevelData& level, int pictureCount, const RandomRange& random) {
  StartOn(level, BoardOf(level), pictureCount, random);
  DealUntilPlayable(/*fromScratch=*/true);
}

void PairRound::StartOn(const LevelData& level, const PairBoard& board, int pictureCount, const RandomRange& random) {
  level_ = level;
  pictureCount_ = pictureCount;
  random_ = random;
  isWin_ = isLose_ = reported_ = false;
  maxTime_ = static_cast<float>(level.time);
  // Whatever was selected or under way belonged to the board before.
  blockSelect1_.reset();
  removal_.reset();
  finishes_.clear();
  board_ = board;
  deals_ = 0;
  proved_ = false;
  picturesEnough_ = true;
  currentTime_ = maxTime_;
  blockAmount_ = board_.tilesLeft();
}

// Each try is dealt, tested for a link and then given to the solver. A proved deal ends the loop
// at once, with deals_ holding its number.
void PairRound::DealUntilPlayable(bool fromScratch) {
  std::optional<PairBoard> unproved;  // the first deal that links but the search could not decide
  proved_ = false;
  for (deals_ = 1; deals_ <= kMaxDeals; ++deals_) {
    if (fromScratch)
      picturesEnough_ = board_.Deal(pictureCount_, level_.quorvelCount, random_);
    else
      board_.Redeal(random_);
    if (!AnyLink(board_)) continue;
    const SolveResult verdict = Solve(board_, kSolverBudget).result;
    if (verdict == SolveResult::Clearable) {
      proved_ = true;
      return;
    }
    if (verdict == SolveResult::Undecided && !unproved) unproved = board_;
  }
  // The loop runs out with deals_ at 13, one more than were tried. The first undecided deal is
  // then preferred; without one, the last deal stays.
  deals_ = kMaxDeals;
  if (unproved) board_ = *unproved;
}

TapOutcome PairRound::Tap(Cell cell) {
  TapOutcome out;
  // blockSelect1_ stays set while a removal is pending, so a tap let through here would be tested
  // against a tile about to vanish.
  if (board_.IsBlank(cell) || removal_ || outcome() != Outcome::Playing) return out;
  if (!blockSelect1_) {
    blockSelect1_ = cell;
    out.result = TapResult::Selected;
    out.first = cell;
    return out;
  }
  out.first = *blockSelect1_;
  out.second = cell;
  if (cell == *blockSelect1_) {
    blockSelect1_.reset();
    out.result = TapResult::Deselected;
    return out;
  }
  auto path = FindLink(board_, *blockSelect1_, cell);
  if (!path) {
    blockSelect1_.reset();
    out.result = TapResult::NoLink;
    return out;
  }
  blockAmount_ -= 2;
  removal_ = Removal{*blockSelect1_, cell};
  // Several finishes can be pending at once, since the next pair may be linked 0.2 s later and
  // each entry waits 2.6 s.
  finishes_.push_back({0, blockAmount_ == 0});
  out.result = TapResult::Linked;
  out.path = std::move(*path);
  return out;
}

TickEvents PairRound::Tick(float scaledDelta) {
  TickEvents events;
  currentTime_ -= scaledDelta;
  // Linking the last pair brings blockAmount_ to 0, so the clock cannot lose the attempt while
  // that pair waits for removal. The isLose_ test makes this branch fire once.
  if (blockAmount_ > 0 && currentTime_ <= 0 && !isLose_) {
    isLose_ = true;
    events.showLose = true;
  }
  if (blockAmount_ == 0 && currentTime_ >= 0) isWin_ = true;

  if (removal_) {
    removal_->elapsed += scaledDelta;
    if (removal_->elapsed >= kRemoveDelay) {
      board_.Remove(removal_->a, removal_->b);
      events.removed = std::pair{removal_->a, removal_->b};
      removal_.reset();
      blockSelect1_.reset();
      // Links are looked for only after the pair has gone, because its cells may open new paths.
      if (board_.tilesLeft() > 0 && !AnyLink(board_)) {
        DealUntilPlayable(/*fromScratch=*/false);
        events.redealt = true;
      }
    }
  }
  for (auto it = finishes_.begin(); it != finishes_.end();) {
    it->elapsed += scaledDelta;
    if (it->elapsed < kFinishDelay) {
      ++it;
      continue;
    }
    // Only the link that cleared the board opens the win panel, so it comes 2.6 s after the last
    // link and never sooner.
    if (isWin_ && it->clearedBoard) events.showWin = true;
    if (isLose_) {
      events.showLose = true;
      // showLose can be raised by each finish that ends after the loss, but the loss is reported
      // for the first alone.
      if (TakeReport()) events.reportLoss = true;
    }
    it = finishes_.erase(it);
  }
  return events;
}

bool PairRound::TakeReport() {
  if (reported_) return false;
  reported_ = true;
  return true;
}

}  // namespace ZembrioGame
