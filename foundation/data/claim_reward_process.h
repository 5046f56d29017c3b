#pragma once
// Which one-time rewards the player has taken: the chapter rewards (standard and battle-pass) and
// the two ascension missions.
//
// A chapter's claim is kept per chapter. The counters hold the unbroken run from chapter 1 (every
// chapter up to the counter is claimed, which is what older saves meant by them); a chapter
// claimed ahead of an earlier one waits in its "ahead" list until the gap before it is claimed
// too, and then joins the counter.
#include <cstdint>
#include <vector>

struct ClaimRewardProcess {
  int32_t currentChapterRewardClaimed = 0;
  int32_t currentChapterBonusRewardClaimed = 0;
  bool isClaimQuestUpgrade1 = false;
  bool isClaimQuestUpgrade2 = false;
  // Chapter numbers above the counter that are claimed, ascending.
  std::vector<int32_t> chapterRewardsClaimedAhead;
  std::vector<int32_t> chapterBonusRewardsClaimedAhead;

  bool IsChapterRewardClaimed(int chapter) const;
  bool IsChapterBonusRewardClaimed(int chapter) const;
  // Records the chapter's claim; false, changing nothing, when it was claimed already (or is not
  // a chapter number).
  bool ClaimChapterReward(int chapter);
  bool ClaimChapterBonusReward(int chapter);

  // Puts stored lists in the form above: ascending, without repeats, only numbers above their
  // counter, folded into the counter where the run continues.
  void Normalize();
};
