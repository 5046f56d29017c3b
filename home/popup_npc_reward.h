#pragma once
// The daily gift: a fixed reward list that can be taken a few times a UTC day, each time by
// watching a rewarded advertisement or by paying gems. The daily login refills the count.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_config.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class PopupNpcReward : public Popup {
 public:
  static constexpr const char* kNotEnoughGem = "Not enough Gem!";

  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::GameObject> rewardGroup;
  engine::Template reward;  // the RewardItem cell
  engine::Ref<engine::ui::Text> rewardRemain;
  engine::Ref<engine::ui::Button> claimBtn;
  engine::Ref<engine::ui::Button> gemClaimBtn;
  engine::Ref<engine::ui::Text> price;
  engine::Ref<engine::ui::Image> priceIcon;
  BonusGiftConfig mConfig;

  // A gift for a rewarded advertisement watched to the end.
  void OnClickClaim();
  // A gift for the price in gems.
  void OnClickGemClaim();
  void SetRewardData();
  // The gifts left; the claim buttons take input only while one is left.
  void UpdateValue();
  void ClearData();

  bool started() const { return started_; }

 protected:
  void Start() override;

 private:
  static bool GiftLeft();
  bool started_ = false;
};
