/*
 * Records and answers chapter claims for two separate reward tracks with the same helpers. Each
 * track is a counter plus an ascending list of chapters claimed ahead, and each claim folds the
 * list back into the counter.
 */
#include "foundation/data/claim_reward_process.h"

#include <algorithm>
#include <limits>

namespace {

bool IsClaimed(int32_t run, const std::vector<int32_t>& ahead, int chapter) {
  if (chapter < 1) return false;
  // The binary search needs the list in ascending order, which Claim and NormalizeRun maintain.
  return chapter <= run || std::binary_search(ahead.begin(), ahead.end(), chapter);
}

// Claimed chapters that now continue the run from chapter 1 join it.
void Fold(int32_t& run, std::vector<int32_t>& ahead) {
  size_t joined = 0;
  // The limit check comes before run + 1, which would overflow at the largest value.
  while (joined < ahead.size() && run < std::numeric_limits<int32_t>::max() && ahead[joined] == run + 1) {
    ++run;
    ++joined;
  }
  ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(joined));
}

bool Claim(int32_t& run, std::vector<int32_t>& ahead, int chapter) {
  if (chapter < 1 || IsClaimed(run, ahead, chapter)) return false;
  // Inserted in order, then folded: with run 2 and 4 waiting, claiming 3 makes the list 3, 4, and
  // Fold leaves run 4 and an empty list.
  ahead.insert(std::upper_bound(ahead.begin(), ahead.end(), chapter), chapter);
  Fold(run, ahead);
  return true;
}

void NormalizeRun(int32_t& run, std::vector<int32_t>& ahead) {
  run = std::max(run, 0);
  std::sort(ahead.begin(), ahead.end());
  ahead.erase(std::unique(ahead.begin(), ahead.end()), ahead.end());
  // Numbers the run already covers must go before folding, since Fold stops at a first entry other
  // than run + 1. With run 2, a stored 5, 3, 3, 1 becomes 3, 5 here, then run 3 with 5 waiting.
  ahead.erase(ahead.begin(), std::upper_bound(ahead.begin(), ahead.end(), run));
  Fold(run, ahead);
}

}  // namespace

bool ClaimRewardProcess::IsChapterRewardClaimed(int chapter) const {
  return IsClaimed(currentChapterRewardClaimed, chapterRewardsClaimedAhead, chapter);
}

bool ClaimRewardProcess::IsChapterBonusRewardClaimed(int chapter) const {
  return IsClaimed(currentChapterBonusRewardClaimed, chapterBonusRewardsClaimedAhead, chapter);
}

bool ClaimRewardProcess::ClaimChapterReward(int chapter) {
  return Claim(currentChapterRewardClaimed, chapterRewardsClaimedAhead, chapter);
}

bool ClaimRewardProcess::ClaimChapterBonusReward(int chapter) {
  return Claim(currentChapterBonusRewardClaimed, chapterBonusRewardsClaimedAhead, chapter);
}

void ClaimRewardProcess::Normalize() {
  NormalizeRun(currentChapterRewardClaimed, chapterRewardsClaimedAhead);
  NormalizeRun(currentChapterBonusRewardClaimed, chapterBonusRewardsClaimedAhead);
}
