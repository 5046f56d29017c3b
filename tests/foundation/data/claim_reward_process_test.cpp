// Chapter claims are kept per chapter: any order of claims takes each chapter once, and the saved
// form reads back the same, older saves (the counters alone) included.
#include "foundation/data/claim_reward_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/data/user_data_json.h"

namespace {

std::vector<int> ClaimedOf(const ClaimRewardProcess& p, int upTo) {
  std::vector<int> claimed;
  for (int n = 1; n <= upTo; ++n)
    if (p.IsChapterRewardClaimed(n)) claimed.push_back(n);
  return claimed;
}

TEST(ChapterClaims, AnyOrderTakesEachChapterOnceAndKeepsTheOthersOwed) {
  struct Case {
    const char* what;
    std::vector<int> order;
    int run;                 // the counter afterwards
    std::vector<int32_t> ahead;
  };
  const Case cases[] = {
      {"in order", {1, 2, 3}, 3, {}},
      {"the last first", {3, 1, 2}, 3, {}},
      {"a later one alone", {3}, 0, {3}},
      {"a gap stays open", {1, 4, 3}, 1, {3, 4}},
      {"the gap closed last", {4, 2, 3, 1}, 4, {}},
  };
  for (const Case& c : cases) {
    ClaimRewardProcess p;
    for (int chapter : c.order) EXPECT_TRUE(p.ClaimChapterReward(chapter)) << c.what << ": chapter " << chapter;
    for (int chapter : c.order) EXPECT_FALSE(p.ClaimChapterReward(chapter)) << c.what << ": chapter " << chapter << " again";
    EXPECT_EQ(p.currentChapterRewardClaimed, c.run) << c.what;
    EXPECT_EQ(p.chapterRewardsClaimedAhead, c.ahead) << c.what;
    std::vector<int> expected = c.order;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ClaimedOf(p, 10), expected) << c.what << ": exactly the chapters claimed";
    EXPECT_EQ(p.currentChapterBonusRewardClaimed, 0) << c.what << ": the pass's claims are their own";
  }
  ClaimRewardProcess p;
  EXPECT_FALSE(p.ClaimChapterReward(0));
  EXPECT_FALSE(p.ClaimChapterReward(-2));
  EXPECT_TRUE(p.ClaimChapterBonusReward(2));
  EXPECT_TRUE(p.IsChapterBonusRewardClaimed(2));
  EXPECT_FALSE(p.IsChapterRewardClaimed(2));
}

std::string SaveWithClaims(const std::string& claimProcess) {
  return R"({"Inventory":{"items":[]},"Character":{"viewAtrribute":{}},"minigameData":{},"claimProcess":)" + claimProcess +
         R"(,"userDataSaveAuto":{},"sound":{}})";
}

TEST(ChapterClaims, StoredClaimsReadBackInOneForm) {
  // An older save: two claims counted means chapters 1 and 2, as its ticks showed.
  UserDataReading old = UserDataFromJson(
      SaveWithClaims(R"({"currentChapterRewardCLaimed":2,"currentChapterBonusRewardCLaimed":1})"));
  ASSERT_TRUE(old.record);
  EXPECT_TRUE(old.problems.empty());
  EXPECT_EQ(ClaimedOf(old.record->claimProcess, 5), (std::vector<int>{1, 2}));
  EXPECT_TRUE(old.record->claimProcess.IsChapterBonusRewardClaimed(1));
  EXPECT_FALSE(old.record->claimProcess.IsChapterBonusRewardClaimed(2));

  // Repeats, numbers the counter already holds and the next chapter of the run are folded in.
  UserDataReading odd = UserDataFromJson(SaveWithClaims(
      R"({"currentChapterRewardCLaimed":1,"chapterRewardsClaimedAhead":[5,2,5,1,3],"chapterBonusRewardsClaimedAhead":[]})"));
  ASSERT_TRUE(odd.record);
  EXPECT_TRUE(odd.problems.empty());
  EXPECT_EQ(odd.record->claimProcess.currentChapterRewardClaimed, 3);
  EXPECT_EQ(odd.record->claimProcess.chapterRewardsClaimedAhead, (std::vector<int32_t>{5}));

  // What is no chapter is reported and left out; the rest is kept.
  UserDataReading bad = UserDataFromJson(
      SaveWithClaims(R"({"currentChapterRewardCLaimed":0,"chapterRewardsClaimedAhead":[0,"x",4,-1]})"));
  ASSERT_TRUE(bad.record);
  EXPECT_EQ(bad.problems.size(), 3u) << ::testing::PrintToString(bad.problems);
  EXPECT_EQ(ClaimedOf(bad.record->claimProcess, 5), (std::vector<int>{4}));
}

}  // namespace
