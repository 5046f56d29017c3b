#include "home/reward_claim.h"

#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/popup_receive_reward.h"

void ClaimOnce(std::vector<GameItem> rewards, std::function<bool()> take, std::function<void()> after) {
  Singleton<UIManager>::Instance().ShowPopup<PopupReceiveReward>(
      [rewards = std::move(rewards), take = std::move(take), after = std::move(after)](PopupReceiveReward& window) {
        {
          // The claim taken (and whatever it spends) and the reward paid are one save.
          auto hold = Singleton<UserDataManager>::Instance().HoldSaves();
          if (!take()) {
            window.Disappear();
            return;
          }
          window.SetRewardData(rewards);
        }
        if (after) after();
      });
}
