#pragma once
// The battle-pass window: the pass's own rewards and the button that grants the pass. There is
// no payment step: the button grants it at once.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_config.h"
#include "foundation/ui/popup.h"

class PopupPurchaseBp : public Popup {
 public:
  static constexpr const char* kBuyLog = "Buy BP";

  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::GameObject> rewardGroup;
  engine::Template rewardPrefabs;  // the RewardItem cell
  engine::Ref<engine::GameObject> buyBtn;
  SpecialRewardConfig mSpecialRewardConfig;

  void SetRewardData();
  void OnClickBuy();
  // Grants the pass once: the flag, the chapter window's pass rewards unlocked, and the pass's own
  // rewards paid in the save that stores the flag.
  void PaymentSuccessful();
  void ClearData();

 protected:
  void Start() override;

 private:
  void ShowOwned(bool owned);
};
