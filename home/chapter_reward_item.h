#pragma once
// One chapter's row of the chapter-reward window: the chapter's standard reward, its battle-pass
// reward, and a claim button for each.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_config.h"

namespace engine::ui {
class Text;
}
class RewardItem;
class UserData;

class ChapterRewardItem : public engine::Component {
 public:
  // "ChapterName", "StandardRewardGroup", "PremiumRewardGroup", "ClaimReward", "ClaimBonusReward".
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::ui::Text> chapterName;
  engine::Ref<engine::GameObject> standardRewardGroup;
  engine::Ref<engine::GameObject> premiumRewardGroup;
  engine::Template rewardItemPrefab;  // the RewardItem cell
  engine::Ref<engine::GameObject> claimRewardBtn;
  engine::Ref<engine::GameObject> claimBonusRewardBtn;
  ChapterConfig chapterConfigData;
  int chapterId = 0;

  // Builds the row for the chapter: its name, its cells (the pass's cells locked without it, each
  // list ticked once claimed) and the claim buttons of what is still owed.
  void SetData(const ChapterConfig& chapterData, bool isVip);
  // Shows the standard claim button exactly when isComplete, the pass's exactly when isBp.
  void UpdateStatus(bool isComplete, bool isBp);
  // The pass's cells: locked exactly when isBp is false, no tick.
  void UpdateRewardStatus(bool isBp);
  void ClearData(engine::GameObject& container);

  void OnClickClaimReward();
  void OnClickClaimBonusReward();

  // Every stage of the chapter has been won.
  bool IsFinished() const;

 private:
  static UserData& Record();
  std::vector<RewardItem*> Cells(engine::GameObject* container) const;
  void ShowCells(engine::GameObject* container, bool lock, bool tick);
};
