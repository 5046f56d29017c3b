/*
 * Builds the daily gift window and runs its two ways of claiming. Start copies the gift settings,
 * fills the cells and the price, and only then lets clicks through. Both buttons lead to ClaimOnce
 * with a small function that checks the count, takes one off it and answers whether the gift may
 * be paid. The count lives in the user record, not in the window, and a change event brings the
 * label and the buttons up to date.
 */
#include "home/popup_npc_reward.h"

#include <string>

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/reward_claim.h"
#include "home/reward_item.h"

namespace ui = engine::ui;

// The click handlers are subscribed here, before Start has run, which is why each handler tests
// started_ itself.
engine::Template PopupNpcReward::MakeTemplate() {
  return engine::Template{"PopupNpcReward", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupNpcReward", {500.0f, 540.0f});
    auto& popup = frame.root.AddComponent<PopupNpcReward>();
    LinkPopup(popup, frame);
    engine::Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {440.0f, 56.0f}, "Daily Gift", 36.0f, true)
        .SetColor(engine::Color::FromBytes(255, 214, 90));
    engine::GameObject& group = widgets::Element(scene, panel, "RewardGroup", {0.5f, 1.0f}, {0.0f, -104.0f}, {460.0f, 110.0f});
    auto& row = group.AddComponent<ui::HorizontalLayoutGroup>();
    row.spacing = 12.0f;
    row.childAlignment = ui::TextAnchor::MiddleCenter;
    auto& remain = widgets::Label(scene, panel, "RewardRemain", {0.5f, 1.0f}, {0.0f, -232.0f}, {460.0f, 50.0f}, "", 28.0f, true);

    // Two ways to take a gift: an advertisement, or gems.
    ui::Button& claim = widgets::TextButton(scene, panel, "BtnClaim", {0.5f, 0.0f}, {-112.0f, 50.0f}, {200.0f, 120.0f},
                                            "ui_button_green", "", 28.0f);
    // The icon takes no raycasts, so a tap on it reaches the button beneath.
    widgets::AddImage(widgets::Element(scene, claim.transform(), "Icon", {0.5f, 1.0f}, {0.0f, -10.0f}, {64.0f, 48.0f}), "icon_ad")
        .SetRaycastTarget(false);
    widgets::Label(scene, claim.transform(), "Caption", {0.5f, 0.0f}, {0.0f, 8.0f}, {190.0f, 44.0f}, "Watch", 26.0f, true);
    ui::Button& gemClaim = widgets::TextButton(scene, panel, "BtnGemClaim", {0.5f, 0.0f}, {112.0f, 50.0f}, {200.0f, 120.0f},
                                               "ui_button_yellow", "", 28.0f);
    auto& icon = widgets::AddImage(widgets::Element(scene, gemClaim.transform(), "PriceIcon", {0.5f, 1.0f}, {-36.0f, -12.0f},
                                                    {48.0f, 48.0f}),
                                   "icon_gem");
    icon.SetRaycastTarget(false);
    auto& cost = widgets::Label(scene, gemClaim.transform(), "Price", {0.5f, 1.0f}, {30.0f, -12.0f}, {90.0f, 48.0f}, "", 28.0f, true);
    widgets::Label(scene, gemClaim.transform(), "Caption", {0.5f, 0.0f}, {0.0f, 8.0f}, {190.0f, 44.0f}, "Buy", 26.0f, true);
    AddCloseButton(scene, frame.panel, popup);

    popup.rewardGroup = group.ref();
    popup.reward = RewardItem::MakeTemplate();
    popup.rewardRemain = remain.RefAs<ui::Text>();
    popup.claimBtn = claim.RefAs<ui::Button>();
    popup.gemClaimBtn = gemClaim.RefAs<ui::Button>();
    popup.price = cost.RefAs<ui::Text>();
    popup.priceIcon = icon.RefAs<ui::Image>();
    claim.onClick.Subscribe(&popup, &PopupNpcReward::OnClickClaim);
    gemClaim.onClick.Subscribe(&popup, &PopupNpcReward::OnClickGemClaim);
    return frame.root;
  }};
}

void PopupNpcReward::Start() {
  auto& configs = Singleton<GameConfigManager>::Instance();
  auto& data = Singleton<UserDataManager>::Instance();
  if (!configs.IsLoaded() || !data.IsLoaded()) {
    engine::LogError("PopupNpcReward: opened before the configuration and the record were loaded; it stays empty");
    return;
  }
  // Neither claim handler refreshes the window after lowering the count; that is left to this
  // subscription.
  data.OnNpcRewardReceivedChange.Subscribe(this, &PopupNpcReward::UpdateValue);
  mConfig = configs.BonusGiftConfig();
  SetRewardData();
  started_ = true;
}

void PopupNpcReward::SetRewardData() {
  ClearData();
  price->SetText(std::to_string(mConfig.price.amount));
  const InventoryItem* entry = Singleton<GameDataManager>::Instance().Inventory().GetInventoryItem(mConfig.price.key);
  // Without a catalogue entry the image keeps the icon_gem sprite from the template, and the price
  // and the cells are still shown.
  if (!entry)
    engine::LogError("PopupNpcReward: no catalogue icon for the price's item " + ItemKeyName(mConfig.price.key));
  else
    priceIcon->SetSprite(entry->icon);
  AddRewardCells(scene(), reward, *rewardGroup, mConfig.rewards);
  UpdateValue();
}

// Despite its name, npcRewardReceived counts the gifts still to be had: at 1 both buttons work,
// and after one more claim it is 0 and both stop taking input.
void PopupNpcReward::UpdateValue() {
  const int left = Singleton<UserDataManager>::Instance().GetUserData().npcRewardReceived;
  rewardRemain->SetText("Daily Rewards Left: " + std::to_string(left));
  claimBtn->SetInteractable(left > 0);
  gemClaimBtn->SetInteractable(left > 0);
}

void PopupNpcReward::ClearData() {
  scene().DestroyChildren(rewardGroup->transform());
}

// Static, so the claim functions can call it without holding the window.
bool PopupNpcReward::GiftLeft() { return Singleton<UserDataManager>::Instance().GetUserData().npcRewardReceived > 0; }

void PopupNpcReward::OnClickClaim() {
  if (!started_ || !GiftLeft()) return;
  // The gift is copied and the window is not captured, so the payment does not depend on the
  // window still being open when the advertisement ends.
  const std::vector<GameItem> gift = mConfig.rewards;
  Singleton<AdsManager>::Instance().ShowRewardedAd([gift] {
    // The count may have run out while the advertisement played (a gem claim meanwhile).
    ClaimOnce(gift, [] {
      // Returning false here leaves the count untouched.
      if (!GiftLeft()) return false;
      Singleton<UserDataManager>::Instance().NpcRewardReceivedChange(-1);
      return true;
    });
  });
}

void PopupNpcReward::OnClickGemClaim() {
  if (!started_) return;
  const GameItem cost = mConfig.price;
  // The order matters: the count is tested before any gems are spent, and it is lowered only after
  // the spending succeeded. With 0 gifts left no gems go, and with too few gems the toast shows
  // and the count stays.
  ClaimOnce(mConfig.rewards, [cost] {
    auto& manager = Singleton<UserDataManager>::Instance();
    if (!GiftLeft()) return false;
    if (!manager.GetUserData().Inventory.SpentItem(cost)) {
      Singleton<UIManager>::Instance().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti(kNotEnoughGem); });
      return false;
    }
    manager.NpcRewardReceivedChange(-1);
    return true;
  });
}

// Lists the links MakeTemplate fills. mConfig is absent because Start fills it.
void PopupNpcReward::RequiredLinks(engine::LinkList& links) {
  links.Add("rewardGroup", rewardGroup);
  links.Add("reward", reward);
  links.Add("rewardRemain", rewardRemain);
  links.Add("claimBtn", claimBtn);
  links.Add("gemClaimBtn", gemClaimBtn);
  links.Add("price", price);
  links.Add("priceIcon", priceIcon);
}
