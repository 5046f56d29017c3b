/*
 * Builds the battle result window and switches it between victory and defeat. The template creates
 * both panels up front, and Result shows one of them, empties the reward row and fills it again
 * after a win. Result can therefore be called again on the same window.
 */
#include "home/popup_battle_result.h"

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_widgets.h"
#include "home/reward_item.h"

namespace ui = engine::ui;

namespace {

// Both panels stretch over the same parent and so cover each other; only one may be active at a
// time.
engine::GameObject& Panel(engine::Scene& scene, engine::Transform& parent, const char* name, const char* title,
                          engine::Color color, const char* line) {
  engine::GameObject& panel = widgets::Stretched(scene, parent, name);
  widgets::Label(scene, panel.transform(), "Title", {0.5f, 1.0f}, {0.0f, -36.0f}, {440.0f, 80.0f}, title, 56.0f, true)
      .SetColor(color);
  widgets::Label(scene, panel.transform(), "Line", {0.5f, 1.0f}, {0.0f, -124.0f}, {440.0f, 40.0f}, line, 26.0f);
  return panel;
}

}  // namespace

engine::Template PopupBattleResult::MakeTemplate() {
  return engine::Template{"PopupBattleResult", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupBattleResult", {480.0f, 440.0f});
    auto& popup = frame.root.AddComponent<PopupBattleResult>();
    LinkPopup(popup, frame);
    engine::Transform& panel = frame.panel.transform();
    engine::GameObject& win = Panel(scene, panel, "PopupWin", "VICTORY", engine::Color::FromBytes(255, 214, 90), "Rewards");
    engine::GameObject& lose = Panel(scene, panel, "PopupLose", "DEFEAT", engine::Color::FromBytes(235, 90, 80),
                                     "Train your hero and try again");
    // The window starts in its victory form until Result sets both panels.
    lose.SetActive(false);
    // The row belongs to the frame's panel and not to the victory panel, so hiding that panel does
    // not hide the rewards.
    engine::GameObject& group = widgets::Element(scene, panel, "RewardGroup", {0.5f, 0.5f}, {0.0f, 10.0f}, {440.0f, 110.0f});
    auto& row = group.AddComponent<ui::HorizontalLayoutGroup>();
    row.spacing = 12.0f;
    row.childAlignment = ui::TextAnchor::MiddleCenter;
    widgets::TextButton(scene, panel, "BtnContinue", {0.5f, 0.0f}, {0.0f, 40.0f}, {240.0f, 76.0f}, "ui_button_green",
                        "Continue", 30.0f)
        .onClick.Subscribe(popup, [&popup] { popup.Disappear(); });
    popup.popupWin = win.ref();
    popup.popupLose = lose.ref();
    popup.rewardGroup = group.ref();
    popup.reward = RewardItem::MakeTemplate();
    return frame.root;
  }};
}

void PopupBattleResult::Result(bool isWin, const std::vector<GameItem>& rewards) {
  popupWin->SetActive(isWin);
  popupLose->SetActive(!isWin);
  // Runs on a defeat too, or cells from an earlier win would show under "DEFEAT".
  ClearData();
  if (isWin) ClaimReward(rewards);
}

// Only adds the cells to the row; this method itself changes no player data.
void PopupBattleResult::ClaimReward(const std::vector<GameItem>& rewards) {
  AddRewardCells(scene(), reward, *rewardGroup, rewards);
}

void PopupBattleResult::ClearData() {
  scene().DestroyChildren(rewardGroup->transform());
}

void PopupBattleResult::RequiredLinks(engine::LinkList& links) {
  links.Add("popupWin", popupWin);
  links.Add("popupLose", popupLose);
  links.Add("rewardGroup", rewardGroup);
  links.Add("reward", reward);
}
