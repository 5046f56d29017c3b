/*
 * Builds one chapter's row in code and pays its two rewards. SetData empties both cell lists,
 * reads the claim flags from the player record, then sets the buttons and refills the cells with
 * their lock and tick. A click does not rely on what the row shows: it tests the record again
 * inside ClaimOnce, and only a paid claim hides its button and ticks its cells. The row holds its
 * own copy of the chapter's config, which the click handlers read, so SetData has to come before a
 * click can pay the right chapter.
 */
#include "home/chapter_reward_item.h"

#include <string>

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/reward_claim.h"
#include "home/reward_item.h"

namespace ui = engine::ui;

namespace {

constexpr engine::Vector2 kRowSize{490.0f, 236.0f};
constexpr float kCellScale = 0.8f;  // three reward cells and a claim button on one line

// A caption and a cell list on one line of the row.
engine::GameObject& RewardLine(engine::Scene& scene, engine::Transform& row, const char* caption, const char* groupName,
                               float y) {
  // The group below is 110 high but scaled by 0.8, so it shows 88 high with its middle 44 under y.
  // The caption is 36 high and starts 26 under y, which puts its middle at 26 + 18 = 44 as well.
  // Change the scale and this offset has to follow.
  widgets::Label(scene, row, std::string(groupName) + "Caption", {0.0f, 1.0f}, {10.0f, y - 26.0f}, {62.0f, 36.0f}, caption,
                 20.0f, true)
      .SetAlignment(ui::TextAnchor::MiddleLeft);
  engine::GameObject& group = widgets::Element(scene, row, groupName, {0.0f, 1.0f}, {72.0f, y}, {346.0f, 110.0f});
  group.GetComponent<ui::RectTransform>()->SetLocalScale({kCellScale, kCellScale, 1.0f});
  auto& layout = group.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 8.0f;
  layout.childAlignment = ui::TextAnchor::MiddleLeft;
  return group;
}

}  // namespace

engine::Template ChapterRewardItem::MakeTemplate() {
  return engine::Template{"ChapterRewardItem", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& row = scene.CreateObject("ChapterRewardItem", parent);
    row.AddComponent<ui::RectTransform>().SetSizeDelta(kRowSize);
    widgets::AddImage(row, "home_card").SetRaycastTarget(false);
    auto& name = widgets::Label(scene, row.transform(), "ChapterName", {0.0f, 1.0f}, {10.0f, -4.0f}, {300.0f, 40.0f}, "", 26.0f, true);
    name.SetAlignment(ui::TextAnchor::MiddleLeft);
    name.SetColor(engine::Color::FromBytes(255, 214, 90));
    // The two lines start 96 apart (-44 and -140), and the scaled cells are 88 high, so 8 units
    // stay free between them. Each claim button starts 14 below its line and is 60 high, so it is
    // centred on the cells too: 14 + 30 = 44.
    engine::GameObject& standard = RewardLine(scene, row.transform(), "Free", "StandardRewardGroup", -44.0f);
    engine::GameObject& premium = RewardLine(scene, row.transform(), "Pass", "PremiumRewardGroup", -140.0f);
    ui::Button& claim = widgets::TextButton(scene, row.transform(), "ClaimReward", {1.0f, 1.0f}, {-10.0f, -58.0f},
                                            {104.0f, 60.0f}, "ui_button_green", "Claim", 24.0f);
    ui::Button& claimBonus = widgets::TextButton(scene, row.transform(), "ClaimBonusReward", {1.0f, 1.0f}, {-10.0f, -154.0f},
                                                 {104.0f, 60.0f}, "ui_button_yellow", "Claim", 24.0f);
    auto& item = row.AddComponent<ChapterRewardItem>();
    item.chapterName = name.RefAs<ui::Text>();
    item.standardRewardGroup = standard.ref();
    item.premiumRewardGroup = premium.ref();
    item.rewardItemPrefab = RewardItem::MakeTemplate();
    item.claimRewardBtn = claim.gameObject().ref();
    item.claimBonusRewardBtn = claimBonus.gameObject().ref();
    claim.onClick.Subscribe(&item, &ChapterRewardItem::OnClickClaimReward);
    claimBonus.onClick.Subscribe(&item, &ChapterRewardItem::OnClickClaimBonusReward);
    return row;
  }};
}

UserData& ChapterRewardItem::Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }

// The comparison is strict, because the current stage is the one still to be won: with endStage 10
// the chapter is unfinished at stage 10 and finished at stage 11.
bool ChapterRewardItem::IsFinished() const { return chapterConfigData.endStage < Record().CurrentStage(); }

void ChapterRewardItem::SetData(const ChapterConfig& chapterData, bool isVip) {
  chapterConfigData = chapterData;
  chapterId = chapterData.chapterName;
  chapterName->SetText("Chapter " + std::to_string(chapterId));
  // Old cells go first, so that filling a row again does not add a second set beside the first.
  ClearData(*standardRewardGroup);
  ClearData(*premiumRewardGroup);

  const ClaimRewardProcess& claims = Record().claimProcess;
  const bool claimed = claims.IsChapterRewardClaimed(chapterId);
  const bool bonusClaimed = claims.IsChapterBonusRewardClaimed(chapterId);
  // The pass's button needs both the pass and an unclaimed bonus. Without the pass, and with
  // nothing claimed, the standard button shows, the bonus button is hidden and the premium cells
  // are locked. Whether the chapter is finished is not tested here; the click handlers do that.
  UpdateStatus(!claimed, isVip && !bonusClaimed);
  AddRewardCells(scene(), rewardItemPrefab, *standardRewardGroup, chapterData.standardRewards);
  // Has to follow AddRewardCells, since it marks only the cells that exist at this moment.
  ShowCells(standardRewardGroup.Get(), false, claimed);
  AddRewardCells(scene(), rewardItemPrefab, *premiumRewardGroup, chapterData.premiumRewards);
  ShowCells(premiumRewardGroup.Get(), !isVip, bonusClaimed);
}

void ChapterRewardItem::UpdateStatus(bool isComplete, bool isBp) {
  claimRewardBtn->SetActive(isComplete);
  claimBonusRewardBtn->SetActive(isBp);
}

void ChapterRewardItem::UpdateRewardStatus(bool isBp) { ShowCells(premiumRewardGroup.Get(), !isBp, false); }

void ChapterRewardItem::ClearData(engine::GameObject& container) { scene().DestroyChildren(container.transform()); }

void ChapterRewardItem::OnClickClaimReward() {
  // A row left over from before a change of the record offers nothing it does not owe.
  const int chapter = chapterId;
  const int endStage = chapterConfigData.endStage;
  // The condition reads the record at the time of the click and captures plain numbers, not the
  // row. The stage test stands before ClaimChapterReward, so an unfinished chapter never reaches
  // the claim call.
  const bool paid = ClaimOnce(chapterConfigData.standardRewards, [chapter, endStage] {
    UserData& record = Record();
    return endStage < record.CurrentStage() && record.claimProcess.ClaimChapterReward(chapter);
  });
  if (!paid) return;
  claimRewardBtn->SetActive(false);
  ShowCells(standardRewardGroup.Get(), false, true);
}

void ChapterRewardItem::OnClickClaimBonusReward() {
  const int chapter = chapterId;
  const int endStage = chapterConfigData.endStage;
  // Works as the standard claim does, with the pass tested first: without it the bonus claim is
  // not even tried, whatever the button showed.
  const bool paid = ClaimOnce(chapterConfigData.premiumRewards, [chapter, endStage] {
    UserData& record = Record();
    return record.battlePass && endStage < record.CurrentStage() && record.claimProcess.ClaimChapterBonusReward(chapter);
  });
  if (!paid) return;
  claimBonusRewardBtn->SetActive(false);
  ShowCells(premiumRewardGroup.Get(), false, true);
}

std::vector<RewardItem*> ChapterRewardItem::Cells(engine::GameObject* container) const {
  std::vector<RewardItem*> cells;
  // A group that is gone gives an empty list, so ShowCells then does nothing.
  if (!container) return cells;
  for (engine::Transform* child : container->transform().children()) {
    engine::GameObject& cell = child->gameObject();
    // A cell destroyed by ClearData may still be listed as a child; skipping it keeps the lock and
    // tick to the live cells.
    if (cell.IsDestroyed()) continue;
    if (auto* view = cell.GetComponent<RewardItem>()) cells.push_back(view);
  }
  return cells;
}

void ChapterRewardItem::ShowCells(engine::GameObject* container, bool lock, bool tick) {
  for (RewardItem* cell : Cells(container)) cell->UpdateStatus(lock, tick);
}

void ChapterRewardItem::RequiredLinks(engine::LinkList& links) {
  links.Add("chapterName", chapterName);
  links.Add("standardRewardGroup", standardRewardGroup);
  links.Add("premiumRewardGroup", premiumRewardGroup);
  links.Add("rewardItemPrefab", rewardItemPrefab);
  links.Add("claimRewardBtn", claimRewardBtn);
  links.Add("claimBonusRewardBtn", claimBonusRewardBtn);
}
