/*
 * Lists the campaign's chapters as scrolling rows and keeps each finished row's two claim states
 * in step with the record. Start copies the campaign settings and SetRewardData makes a row per
 * chapter. After that UpdateStatus recomputes the states when the stage changes, and UnlockReward
 * does so when the pass is granted. The rows are not stored; Rows finds them afresh among the
 * children of rewardGroup.
 */
#include "home/popup_reward_preview.h"

#include <string>

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_constants.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/chapter_reward_item.h"
#include "home/popup_purchase_bp.h"

namespace ui = engine::ui;

engine::Template PopupRewardPreview::MakeTemplate() {
  return engine::Template{"PopupRewardPreview", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupRewardPreview", {520.0f, 920.0f});
    auto& popup = frame.root.AddComponent<PopupRewardPreview>();
    LinkPopup(popup, frame);
    engine::Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", {0.5f, 1.0f}, {0.0f, -22.0f}, {380.0f, 50.0f}, "Chapter Rewards", 32.0f, true);
    ui::Button& pass = widgets::TextButton(scene, panel, "BtnPurchaseBP", {0.5f, 1.0f}, {0.0f, -78.0f}, {240.0f, 56.0f},
                                           "ui_button_yellow", "Battle Pass", 26.0f);

    // The rows scroll inside a clipped view.
    engine::GameObject& list = widgets::Element(scene, panel, "RewardList", {0.5f, 1.0f}, {0.0f, -146.0f}, {500.0f, 760.0f});
    widgets::AddImage(list, "ui_panel_dark");  // takes the drags that scroll the rows
    list.AddComponent<ui::RectMask2D>();
    auto& scroll = list.AddComponent<ui::ScrollRect>();
    engine::GameObject& rows = scene.CreateObject("RewardGroup", &list.transform());
    auto& rowsRect = rows.AddComponent<ui::RectTransform>();
    // The rows stretch across the view and hang from its top edge: with a width delta of 0 they
    // are as wide as the view, 500, and the top pivot makes added height grow downwards.
    rowsRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rowsRect.SetPivot({0.5f, 1.0f});
    rowsRect.SetSizeDelta({0.0f, 760.0f});
    auto& column = rows.AddComponent<ui::VerticalLayoutGroup>();
    column.spacing = 10.0f;
    column.padding = {5.0f, 5.0f, 4.0f, 4.0f};
    // The 760 set above is only a starting height; the fitter replaces it with the height the rows
    // need, which gives the scroll its range.
    rows.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&rowsRect);
    AddCloseButton(scene, frame.panel, popup);

    popup.rewardGroup = rows.ref();
    popup.chapterRewardItemPrefab = ChapterRewardItem::MakeTemplate();
    pass.onClick.Subscribe(&popup, &PopupRewardPreview::OnClickPurchaseBP);
    return frame.root;
  }};
}

void PopupRewardPreview::Start() {
  auto& configs = Singleton<GameConfigManager>::Instance();
  auto& data = Singleton<UserDataManager>::Instance();
  if (!configs.IsLoaded() || !data.IsLoaded()) {
    engine::LogError("PopupRewardPreview: opened before the configuration and the record were loaded; it stays empty");
    return;
  }
  mCampaignConfig = configs.CampaignConfig();
  SetRewardData();
  // Subscribed after the rows exist, so an update has something to work on.
  data.GetUserData().OnStageOrTowerChange.Subscribe(this, &PopupRewardPreview::UpdateStatus);
  started_ = true;
}

void PopupRewardPreview::SetRewardData() {
  ClearData();
  const bool pass = Singleton<UserDataManager>::Instance().GetUserData().battlePass;
  for (const ChapterConfig& chapter : mCampaignConfig.chapterConfigs) {
    engine::GameObject& made = engine::Instantiate(scene(), chapterRewardItemPrefab, &rewardGroup->transform());
    made.SetName("Chapter" + std::to_string(chapter.chapterName));
    auto* row = made.GetComponent<ChapterRewardItem>();
    if (!row) continue;
    row->SetData(chapter, pass);
    // A chapter not finished has nothing to claim, so both states are set off here. UpdateStatus
    // skips such rows and leaves them that way.
    if (!row->IsFinished()) row->UpdateStatus(false, false);
  }
}

void PopupRewardPreview::UpdateStatus() {
  const UserData& record = Singleton<UserDataManager>::Instance().GetUserData();
  for (ChapterRewardItem* row : Rows()) {
    if (!row->IsFinished()) continue;
    const ClaimRewardProcess& claims = record.claimProcess;
    // The first state is the chapter's own reward, the second the pass reward, which also needs
    // the pass. A finished chapter with its own reward claimed, the pass owned and the bonus
    // unclaimed gets (false, true).
    row->UpdateStatus(!claims.IsChapterRewardClaimed(row->chapterId),
                      record.battlePass && !claims.IsChapterBonusRewardClaimed(row->chapterId));
  }
}

// Call this once the pass is in the record: UpdateStatus reads battlePass from there, so before
// that the bonus claims would stay off. All rows are unlocked, finished or not, and then the claim
// states are worked out again.
void PopupRewardPreview::UnlockReward() {
  for (ChapterRewardItem* row : Rows()) row->UpdateRewardStatus(true);
  UpdateStatus();
}

void PopupRewardPreview::ClearData() {
  scene().DestroyChildren(rewardGroup->transform());
}

void PopupRewardPreview::OnClickPurchaseBP() {
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
  Singleton<UIManager>::Instance().ShowPopup<PopupPurchaseBp>();
}

// The pointers are for immediate use, since SetRewardData destroys the rows and makes new ones.
// Children already marked destroyed are left out.
std::vector<ChapterRewardItem*> PopupRewardPreview::Rows() const {
  std::vector<ChapterRewardItem*> rows;
  for (engine::Transform* child : rewardGroup->transform().children()) {
    if (child->gameObject().IsDestroyed()) continue;
    if (auto* row = child->gameObject().GetComponent<ChapterRewardItem>()) rows.push_back(row);
  }
  return rows;
}

void PopupRewardPreview::RequiredLinks(engine::LinkList& links) {
  links.Add("rewardGroup", rewardGroup);
  links.Add("chapterRewardItemPrefab", chapterRewardItemPrefab);
}
