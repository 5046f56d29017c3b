#include "home/reward_claim.h"

#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/popup_receive_reward.h"

bool ClaimOnce(std::vector<GameItem> rewards, const std::function<bool()>& take, std::function<void()> after) {
  {
    // The claim taken (and whatever it spends) and the reward paid are one save.
    UserDataManager& manager = Singleton<UserDataManager>::Instance();
    auto hold = manager.HoldSaves();
    if (!take()) return false;
    manager.ItemChange(rewards);
  }
  Singleton<UIManager>::Instance().ShowPopup<PopupReceiveReward>(
      [rewards = std::move(rewards), after = std::move(after)](PopupReceiveReward& window) {
        window.SetRewardData(rewards);
        if (after) after();
      });
  return true;
}
