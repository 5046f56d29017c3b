/*
 * Shows the battle pass's own rewards and grants the pass when the button is pressed. Start copies
 * the reward settings and draws the cells, and the record's battlePass flag decides whether the
 * button or the owned look is shown. A grant closes this window, opens the chapter rewards window
 * and pays through ClaimOnce, whose last function tells that window to unlock its pass rewards.
 */
#include "home/popup_purchase_bp.h"

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/popup_reward_preview.h"
#include "home/reward_claim.h"
#include "home/reward_item.h"

namespace ui = engine::ui;

engine::Template PopupPurchaseBp::MakeTemplate() {
  return engine::Template{"PopupPurchaseBp", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupPurchaseBp", {500.0f, 500.0f});
    auto& popup = frame.root.AddComponent<PopupPurchaseBp>();
    LinkPopup(popup, frame);
    engine::Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {440.0f, 56.0f}, "Battle Pass", 36.0f, true)
        .SetColor(engine::Color::FromBytes(255, 214, 90));
    widgets::Label(scene, panel, "Line", {0.5f, 1.0f}, {0.0f, -92.0f}, {460.0f, 80.0f},
                   "Unlocks every chapter's pass rewards", 24.0f);
    engine::GameObject& group = widgets::Element(scene, panel, "RewardGroup", {0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 110.0f});
    auto& row = group.AddComponent<ui::HorizontalLayoutGroup>();
    row.spacing = 12.0f;
    row.childAlignment = ui::TextAnchor::MiddleCenter;
    ui::Button& buy = widgets::TextButton(scene, panel, "BtnBuy", {0.5f, 0.0f}, {0.0f, 40.0f}, {280.0f, 84.0f},
                                          "ui_button_green", "GET PASS", 32.0f);
    AddCloseButton(scene, frame.panel, popup);

    popup.rewardGroup = group.ref();
    popup.rewardPrefabs = RewardItem::MakeTemplate();
    // The button's game object is kept rather than the button itself, because ShowOwned hides it
    // whole.
    popup.buyBtn = buy.gameObject().ref();
    buy.onClick.Subscribe(&popup, &PopupPurchaseBp::OnClickBuy);
    return frame.root;
  }};
}

void PopupPurchaseBp::Start() {
  if (!Singleton<GameConfigManager>::Instance().IsLoaded() || !Singleton<UserDataManager>::Instance().IsLoaded()) {
    engine::LogError("PopupPurchaseBp: opened before the configuration and the record were loaded; it stays empty");
    return;
  }
  mSpecialRewardConfig = Singleton<GameConfigManager>::Instance().SpecialRewardConfig();
  SetRewardData();
}

// ShowOwned comes last because it walks the cells that AddRewardCells has just made.
void PopupPurchaseBp::SetRewardData() {
  ClearData();
  AddRewardCells(scene(), rewardPrefabs, *rewardGroup, mSpecialRewardConfig.specialRewards);
  ShowOwned(Singleton<UserDataManager>::Instance().GetUserData().battlePass);
}

void PopupPurchaseBp::OnClickBuy() { PaymentSuccessful(); }

void PopupPurchaseBp::PaymentSuccessful() {
  // A reference to the manager's record, so the flag set in the claim function below lands in the
  // stored data and not in a copy.
  UserData& record = Singleton<UserDataManager>::Instance().GetUserData();
  if (record.battlePass) return;  // granted once
  engine::LogInfo(kBuyLog);
  Disappear();
  ShowOwned(true);
  auto& popups = Singleton<UIManager>::Instance();
  // The chapter window is opened before the claim, while the flag is still false, so it can be
  // built with the pass rewards locked; UnlockReward then corrects it.
  popups.ShowPopup<PopupRewardPreview>();
  // The flag is the claim: written right before the credit, in its save.
  ClaimOnce(
      mSpecialRewardConfig.specialRewards,
      [&record] {
        record.battlePass = true;
        return true;
      },
      [] {
        // Looked up at the time of the call and tested for null, so a chapter window that has
        // closed meanwhile is skipped.
        if (auto* preview = Singleton<UIManager>::Instance().GetOpened<PopupRewardPreview>()) preview->UnlockReward();
      });
}

void PopupPurchaseBp::ClearData() {
  scene().DestroyChildren(rewardGroup->transform());
}

void PopupPurchaseBp::ShowOwned(bool owned) {
  buyBtn->SetActive(!owned);
  for (engine::Transform* child : rewardGroup->transform().children()) {
    // Cells destroyed by ClearData may still be among the children, so they are passed over before
    // any component is touched.
    if (child->gameObject().IsDestroyed()) continue;
    if (auto* cell = child->gameObject().GetComponent<RewardItem>()) cell->UpdateStatus(false, owned);
  }
}

void PopupPurchaseBp::RequiredLinks(engine::LinkList& links) {
  links.Add("rewardGroup", rewardGroup);
  links.Add("rewardPrefabs", rewardPrefabs);
  links.Add("buyBtn", buyBtn);
}
