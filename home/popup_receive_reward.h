#pragma once
// The window every one-time reward opens (ClaimOnce, home/reward_claim.h): it lists the rewards
// that were paid.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_item.h"
#include "foundation/ui/popup.h"

class PopupReceiveReward : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::GameObject> rewardGroup;  // the cells' container
  engine::Template reward;                      // the RewardItem cell

  // Plays the claim sound and rebuilds the cells.
  void SetRewardData(const std::vector<GameItem>& rewards);
  // One cell per reward. The credit is ClaimOnce's, before the window opens.
  void ClaimReward(const std::vector<GameItem>& rewards);
  void ClearData();
};
