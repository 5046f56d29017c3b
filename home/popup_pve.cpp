/*
 * Runs the campaign window from the stored stage to the battle's result. Start copies the campaign
 * settings, points userData at the record, and then builds the reward cells and the stage's
 * opponent. A challenge hands the player's character and that opponent to the battle controller,
 * whose callback records the outcome and opens the result window. A change of stage comes back
 * through UserDataChange, which refreshes the chapter and makes the next opponent.
 */
#include "home/popup_pve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/flow/battle_controller.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_constants.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/battle_outcome.h"
#include "home/popup_battle_result.h"
#include "home/popup_reward_preview.h"
#include "home/reward_item.h"

namespace ui = engine::ui;

// The chapter and power texts are made empty and filled from Start, so a window that could not
// start shows them blank.
engine::Template PopupPvE::MakeTemplate() {
  return engine::Template{"PopupPvE", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
    PopupFrame frame = BuildPopupFrame(scene, parent, "PopupPvE", {500.0f, 720.0f});
    auto& popup = frame.root.AddComponent<PopupPvE>();
    LinkPopup(popup, frame);
    engine::Transform& panel = frame.panel.transform();
    widgets::Label(scene, panel, "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {400.0f, 50.0f}, "Campaign", 34.0f, true);
    auto& chapter = widgets::Label(scene, panel, "ChapterName", {0.5f, 1.0f}, {0.0f, -92.0f}, {440.0f, 56.0f}, "", 40.0f, true);
    chapter.SetColor(engine::Color::FromBytes(255, 214, 90));

    // The opponent: its look and its power.
    engine::GameObject& opponent = widgets::Element(scene, panel, "Opponent", {0.5f, 1.0f}, {0.0f, -160.0f}, {440.0f, 150.0f});
    widgets::AddImage(opponent, "home_card").SetRaycastTarget(false);
    widgets::AddImage(widgets::Element(scene, opponent.transform(), "Icon", {0.0f, 0.5f}, {20.0f, 0.0f}, {110.0f, 110.0f}),
                      "icon_power")
        .SetRaycastTarget(false);
    widgets::Label(scene, opponent.transform(), "Caption", {0.0f, 1.0f}, {146.0f, -22.0f}, {270.0f, 40.0f}, "Stage opponent", 24.0f)
        .SetAlignment(ui::TextAnchor::MiddleLeft);
    auto& power = widgets::Label(scene, opponent.transform(), "CombatPower", {0.0f, 0.0f}, {146.0f, 26.0f}, {280.0f, 48.0f}, "", 30.0f, true);
    power.SetAlignment(ui::TextAnchor::MiddleLeft);

    // What a win pays.
    widgets::Label(scene, panel, "RewardCaption", {0.5f, 1.0f}, {0.0f, -330.0f}, {400.0f, 40.0f}, "Rewards per win", 26.0f);
    engine::GameObject& rewards = widgets::Element(scene, panel, "RewardContent", {0.5f, 1.0f}, {0.0f, -376.0f}, {460.0f, 110.0f});
    auto& row = rewards.AddComponent<ui::HorizontalLayoutGroup>();
    row.spacing = 12.0f;
    row.childAlignment = ui::TextAnchor::MiddleCenter;

    ui::Button& challenge = widgets::TextButton(scene, panel, "BtnChallenge", {0.5f, 0.0f}, {0.0f, 30.0f}, {300.0f, 86.0f},
                                                "ui_button_red", "CHALLENGE", 34.0f);
    ui::Button& preview = widgets::TextButton(scene, panel, "BtnRewardPreview", {0.5f, 1.0f}, {0.0f, -500.0f},
                                              {260.0f, 60.0f}, "ui_button_yellow", "Chapter Rewards", 24.0f);
    AddCloseButton(scene, frame.panel, popup);

    popup.chapterName = chapter.RefAs<ui::Text>();
    popup.pveCombatPower = power.RefAs<ui::Text>();
    popup.rewardContent = rewards.ref();
    popup.reward = RewardItem::MakeTemplate();
    challenge.onClick.Subscribe(&popup, &PopupPvE::OnClickChallenge);
    preview.onClick.Subscribe(&popup, &PopupPvE::OnClickRewardPreview);
    return frame.root;
  }};
}

// Expects a stage of 1 or more, since a negative one would make the square root NaN. The fraction
// is cut off, not rounded: stage 4 gives 80.47 + 10000 + 5000 + 1200, so 16280. The larger factor
// makes every fifth stage a peak: stage 5 gives 22242, while stage 6 falls back to 19144.
int32_t PopupPvE::StageCombatPower(int stage) {
  const float s = static_cast<float>(stage);
  const float k = stage % 5 == 0 ? 7000.0f : 5000.0f;
  return engine::mathf::TruncToInt(std::log(s + 1.0f) * 50.0f + (std::sqrt(s) * k + 5000.0f + s * 300.0f));
}

namespace {
// A stored stage below 1 (a damaged save) plays as the first stage; the counter itself is kept.
int PlayedStage(int stored) { return std::max(stored, 1); }
}  // namespace

void PopupPvE::Start() {
  auto& configs = Singleton<GameConfigManager>::Instance();
  auto& data = Singleton<UserDataManager>::Instance();
  if (!configs.IsLoaded() || !data.IsLoaded()) {
    engine::LogError("PopupPvE: opened before the configuration and the record were loaded; the campaign stays empty");
    return;
  }
  mCampaignConfig = configs.CampaignConfig();
  // From here on started() is true. This is a pointer to the record, not a copy, so later reads
  // see the current stage.
  userData = &data.GetUserData();
  // Despite its name this loads the power settings and the opponents' builds, which GeneratePvEMob
  // needs below.
  GetUserData();
  userData->OnStageOrTowerChange.Subscribe(this, &PopupPvE::UserDataChange);
  SetChapterData();
  GeneratePvEMob();
}

void PopupPvE::GetUserData() {
  powerConfig = Singleton<GameConfigManager>::Instance().PowerConfig();
  pvpBuilds = Singleton<GameDataManager>::Instance().PveBuilds();
}

void PopupPvE::SetChapterData() {
  userCurrentStage = userData->CurrentStage();
  userCurrentChapterIndex = ChapterIndex(userCurrentStage);
  SetRewardData(userCurrentChapterIndex);
  SetChapterName(userCurrentStage);
}

void PopupPvE::GeneratePvEMob() {
  const int stage = PlayedStage(userData->CurrentStage());
  // The last digit of the stage picks the build, so the ids run from 0 to 9: stage 7 uses build 7,
  // and stages 10 and 20 both use build 0.
  pveUserCharacterData.id = stage % 10;
  const int32_t power = StageCombatPower(stage);
  pveUserCharacterData.combatPower = power;
  auto build = std::find_if(pvpBuilds.begin(), pvpBuilds.end(), [&](const PvpBuild& entry) { return entry.id == pveUserCharacterData.id; });
  if (build == pvpBuilds.end()) {
    engine::LogError("PopupPvE: the campaign opponents have no build with id " + std::to_string(pveUserCharacterData.id) +
                     "; stage " + std::to_string(stage) + " cannot be fought");
    // The flag makes OnClickChallenge refuse the fight; without it a click would send an opponent
    // whose attributes were not set for this stage.
    opponentReady_ = false;
  } else {
    pveUserCharacterData.SetAttributeWithFactorPvE(build->attributePercentageBuild, power, powerConfig.attributeFactor);
    opponentReady_ = true;
  }
  pveCombatPower->SetText("Power: <color=yellow>" + std::to_string(power) + "</color>");
}

void PopupPvE::UserDataChange() {
  UpdateChapterData();
  GeneratePvEMob();
}

void PopupPvE::UpdateChapterData() {
  const int stage = userData->CurrentStage();
  // The cells are rebuilt only when the stage enters a later chapter. Going from stage 10 to 11
  // moves the index from 0 to 1 and rebuilds; from 11 to 12 only the name text changes.
  if (ChapterIndex(stage) > userCurrentChapterIndex) SetChapterData();
  else SetChapterName(stage);
}

int PopupPvE::ChapterIndex(int stage) const {
  const int index = CampaignConfig::ChapterIndex(PlayedStage(stage));
  // With three chapters the last index is 2, so stage 45 (index 4) is brought down to 2. With no
  // chapters last is -1 and the upper bound is raised to 0, because std::clamp needs a range that
  // is not reversed; SetRewardData then rejects index 0.
  const int last = static_cast<int>(mCampaignConfig.chapterConfigs.size()) - 1;
  return std::clamp(index, 0, std::max(last, 0));
}

void PopupPvE::SetRewardData(int index) {
  ClearData();
  engine::GameObject* content = rewardContent.Get();
  // The old cells are already cleared at this point, so an index outside the list leaves the row
  // empty.
  if (!content || index < 0 || static_cast<size_t>(index) >= mCampaignConfig.chapterConfigs.size()) return;
  AddRewardCells(scene(), reward, *content, mCampaignConfig.chapterConfigs[static_cast<size_t>(index)].rewards);
}

void PopupPvE::SetChapterName(int value) {
  chapterName->SetText("Chapter " + std::to_string(value));
}

void PopupPvE::ClearData() {
  engine::LogInfo("Clear");
  scene().DestroyChildren(rewardContent->transform());
}

void PopupPvE::OnClickChallenge() {
  if (!started()) return;
  if (!opponentReady_) {
    engine::LogError("PopupPvE: the stage opponent could not be made; the challenge is refused");
    return;
  }
  BattleController& battle = Singleton<BattleController>::Instance();
  if (battle.IsRunning()) return;  // a second tap while the first battle is being set up
  // A Ref rather than this goes into the callback, because the window may be destroyed before the
  // battle ends; the callback tests it first.
  auto self = RefAs<PopupPvE>();
  battle.StartPve(userData->Character, pveUserCharacterData, [self](bool isWin) {
    if (self) self->HandleResult(isWin);
    else engine::LogError("PopupPvE: a campaign result came back after the window was gone; it is dropped");
  });
}

void PopupPvE::OnClickRewardPreview() {
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
  Singleton<UIManager>::Instance().ShowPopup<PopupRewardPreview>();
}

void PopupPvE::HandleResult(bool isWin) {
  // The rewards of the chapter just played, taken before the win moves the window on.
  const size_t index = static_cast<size_t>(userCurrentChapterIndex);
  // The list is copied because recording a win can raise the stage and, through UserDataChange,
  // change userCurrentChapterIndex. After a win on stage 10 the player is still shown the rewards
  // of index 0, not those of index 1.
  std::vector<GameItem> rewards;
  if (index < mCampaignConfig.chapterConfigs.size()) rewards = mCampaignConfig.chapterConfigs[index].rewards;
  RecordBattleOutcome({BattleKind::Campaign, isWin, 0, rewards});
  Singleton<UIManager>::Instance().ShowPopup<PopupBattleResult>(
      [isWin, rewards](PopupBattleResult& result) { result.Result(isWin, rewards); });
}

void PopupPvE::RequiredLinks(engine::LinkList& links) {
  links.Add("chapterName", chapterName);
  links.Add("pveCombatPower", pveCombatPower);
  links.Add("rewardContent", rewardContent);
  links.Add("reward", reward);
}
