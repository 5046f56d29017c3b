/*
 * Shows the rewards of a claim as a centred row of cells under a title. SetRewardData is the way
 * in: it plays the sound, empties the row and fills it again from the list it is given. Nothing is
 * credited here, and the button only closes the window.
 */
#include "home/popup_receive_reward.h"

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_constants.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"
#include "home/reward_item.h"

engine::Template PopupReceiveReward::MakeTemplate() {
  return engine::Template{"PopupReceiveReward", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupReceiveReward", {560.0f, 420.0f});
    auto& popup = frame.root.AddComponent<PopupReceiveReward>();
    LinkPopup(popup, frame);
    auto& title = widgets::Label(scene, frame.panel.transform(), "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {500.0f, 60.0f},
                                 "Rewards", 34.0f, true);
    title.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    engine::GameObject& group = widgets::Element(scene, frame.panel.transform(), "RewardGroup", {0.5f, 0.5f},
                                                 {0.0f, 10.0f}, {520.0f, 120.0f});
    auto& layout = group.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 12.0f;
    layout.childAlignment = engine::ui::TextAnchor::MiddleCenter;
    // The handler captures the popup by reference, which stays valid beyond this function because
    // the component belongs to frame.root and not to the local scope.
    widgets::TextButton(scene, frame.panel.transform(), "BtnClaim", {0.5f, 0.0f}, {0.0f, 50.0f}, {220.0f, 70.0f},
                        "ui_button_green", "Claim", 28.0f)
        .onClick.Subscribe(popup, [&popup] { popup.Disappear(); });
    popup.rewardGroup = group.ref();
    popup.reward = RewardItem::MakeTemplate();
    return frame.root;
  }};
}

void PopupReceiveReward::SetRewardData(const std::vector<GameItem>& rewards) {
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Collect_Item, GameConstants::CLAIM_REWARD_VOLUME);
  // Clearing first lets one window be filled more than once: two rewards followed by three leave
  // three cells, not five.
  ClearData();
  ClaimReward(rewards);
}

// Does not empty the row itself; SetRewardData calls ClearData first for that.
void PopupReceiveReward::ClaimReward(const std::vector<GameItem>& rewards) {
  AddRewardCells(scene(), reward, *rewardGroup, rewards);
}

void PopupReceiveReward::ClearData() {
  scene().DestroyChildren(rewardGroup->transform());
}

// Names the two members that MakeTemplate has to fill before the window is used.
void PopupReceiveReward::RequiredLinks(engine::LinkList& links) {
  links.Add("rewardGroup", rewardGroup);
  links.Add("reward", reward);
}
