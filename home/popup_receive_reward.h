#pragma once
// The window every reward path opens: it lists the rewards and, by being shown, credits them.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_item.h"
#include "foundation/ui/popup.h"

class PopupReceiveReward : public Popup {
 public:
  static engine::Template MakeTemplate();

  engine::Ref<engine::GameObject> rewardGroup;  // the cells' container
  engine::Template reward;                      // the RewardItem cell

  // Plays the claim sound, rebuilds the cells and credits every item (which saves the record).
  // Opening the window twice with one list credits it twice: callers open it once per reward.
  void SetRewardData(const std::vector<GameItem>& rewards);
  void ClaimReward(const std::vector<GameItem>& rewards);
  void ClearData();
};
