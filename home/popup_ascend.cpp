/*
 * Runs the ascension window. Start subscribes to the data events and the buttons, SetMissionData
 * copies the next level's requirements and the player's progress into the fields, and the click
 * handlers decide from those fields. A level-up redraws missions, rewards and stats, while a claim
 * updates just its own mission. If the record was not loaded at Start, userData_ stays null, no
 * button is wired, and the methods that read the record return at once.
 */
#include "home/popup_ascend.h"

#include <cstdint>
#include <string>

#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/popup_pve.h"
#include "home/reward_claim.h"
#include "home/reward_item.h"
#include "home/upgrade_manager.h"

namespace {

const CharacterConfig& Requirements() { return Singleton<GameConfigManager>::Instance().CharacterConfig(); }

// The maximum is set first so that the value meets the new range. Going from 10/10 to 12/20 the
// other way round, 12 would be set while the maximum was still 10.
void SetBar(const engine::Ref<engine::ui::Slider>& bar, int current, int required) {
  bar->SetMaxValue(static_cast<float>(required));
  bar->SetValue(static_cast<float>(current));
}

// Fills each label in turn and empties those left over, so no text stays from an earlier call.
// With four lines and three entries the fourth goes blank; with five entries the fifth is not
// shown.
void SetStatLines(std::vector<engine::Ref<engine::ui::Text>>& lines, const Attribute& set) {
  const auto& entries = set.Data();
  for (size_t i = 0; i < lines.size(); ++i)
    lines[i]->SetText(i < entries.size() ? entries[i].GetText(false) : std::string());
}

}  // namespace

void PopupAscend::ShowToast(const char* text) {
  Singleton<UIManager>::Instance().ShowPopup<Toast>([text](Toast& toast) { toast.ShowNoti(text); });
}

void PopupAscend::Start() {
  auto& data = Singleton<UserDataManager>::Instance();
  if (!data.IsLoaded()) {
    engine::LogError("PopupAscend: opened before the record was loaded; the window stays inert");
    return;
  }
  userData_ = &data.GetUserData();
  // The reward list is copied once here, and must be in place before SetRewardData builds cells
  // from it.
  mMissionRewardConfig = Singleton<GameConfigManager>::Instance().MissionRewardConfig();
  // Dummy level, campaign progress and experience are the three inputs of the level-up check, so a
  // change in one of them refreshes the bars and canUpgrade while the window is open.
  userData_->OnDummyLevelChange.Subscribe(this, &PopupAscend::SetMissionData);
  userData_->OnStageOrTowerChange.Subscribe(this, &PopupAscend::SetMissionData);
  data.OnExpChange.Subscribe(this, &PopupAscend::SetMissionData);
  auto wire = [this](const engine::Ref<engine::ui::Button>& button, void (PopupAscend::*action)()) {
    button->onClick.Subscribe(this, action);
  };
  wire(upgradeBtn, &PopupAscend::OnClickUpgrade);
  wire(mission1.questReward, &PopupAscend::OnClickClaimMissionReward1);
  wire(mission2.questReward, &PopupAscend::OnClickClaimMissionReward2);
  wire(mission1.goTo, &PopupAscend::OnClickGoTo1);
  wire(mission2.goTo, &PopupAscend::OnClickGoTo2);
  SetMissionData();
  SetRewardData();
  SetStatChange();
}

void PopupAscend::SetMissionData() {
  if (!userData_) return;
  const CharacterConfig& need = Requirements();
  const UserCharacterData& hero = userData_->Character;
  // At the highest int the level stays as it is, since adding one would overflow.
  const int next = hero.level < INT32_MAX ? hero.level + 1 : hero.level;
  requiredDummy = need.RequiredDummyLevel(next);
  // Progress counts one above the stored level: a stored 4 counts as 5 and meets a requirement of
  // 5. The highest int is again left unchanged.
  currentDummyLevel = userData_->DummyLevel() < INT32_MAX ? userData_->DummyLevel() + 1 : INT32_MAX;
  mission1.questDescription->SetText("Traning Dummy reach level " + std::to_string(requiredDummy));
  SetBar(mission1.questProcess, currentDummyLevel, requiredDummy);

  requiredCampaign = need.RequiredCampaign(next);
  currentCampaignLevel = userData_->CurrentStage();
  mission2.questDescription->SetText("Pass Stage " + std::to_string(requiredCampaign));
  SetBar(mission2.questProcess, currentCampaignLevel, requiredCampaign);

  expRequired = need.RequiredExp(next);
  expCurrent = hero.exp;
  SetBar(expBar, expCurrent, expRequired);
  requiredExp->SetText(std::to_string(expCurrent) + "/" + std::to_string(expRequired));
  // Must come last, as it compares the fields that were filled in above.
  CheckCondition();
}

void PopupAscend::CheckCondition() {
  // Reaching a requirement exactly is enough: 100 of 100 experience passes, 99 does not. All three
  // conditions must hold together.
  canUpgrade = currentDummyLevel >= requiredDummy && currentCampaignLevel >= requiredCampaign && expCurrent >= expRequired;
}

void PopupAscend::ShowMissionState(Mission& mission, bool claimed) {
  mission.questReward->SetInteractable(!claimed);
  mission.goTo->SetInteractable(!claimed);
  mission.questBanner->SetSprite(claimed ? btnIconCompleteQuest : questBanner);
  mission.questBg->SetSprite(claimed ? btnBgConpleteQuest : questBg);
  for (engine::Transform* child : mission.rewardGroup->transform().children())
    if (auto* cell = child->gameObject().GetComponent<RewardItem>(); cell && !child->gameObject().IsDestroyed())
      cell->UpdateStatus(false, claimed);
}

void PopupAscend::SetRewardData() {
  if (!userData_) return;
  const ClaimRewardProcess& claims = userData_->claimProcess;
  isReset = true;
  for (auto [mission, claimed] : {std::pair{&mission1, claims.isClaimQuestUpgrade1}, std::pair{&mission2, claims.isClaimQuestUpgrade2}}) {
    engine::GameObject& group = *mission->rewardGroup;
    // The old cells go first, because AddRewardCells would otherwise add a second set beside them
    // on each refresh.
    scene().DestroyChildren(group.transform());
    // The cells show what a claim pays: the whole list.
    AddRewardCells(scene(), rewardPrefab, group, mMissionRewardConfig.missionRewards);
    // Runs after the new cells are added, since it also marks those cells as claimed or open.
    ShowMissionState(*mission, claimed);
  }
}

// Shows the stats at the current level beside those of the next one. The next attribute is also
// kept in attributeChange.
void PopupAscend::SetStatChange() {
  if (!userData_) return;
  UserCharacterData& hero = userData_->Character;
  currentLevel->SetText("Level " + std::to_string(hero.level));
  nextLevel->SetText("Level " + std::to_string(hero.level < INT32_MAX ? hero.level + 1 : hero.level));
  SetStatLines(currentStats, hero.CurrentAttribute());
  attributeChange = hero.GetNextAttribute();
  SetStatLines(nextLevelStats, attributeChange);
}

void PopupAscend::OnClickUpgrade() {
  if (!userData_) return;
  SetMissionData();  // the requirements as they stand at the press
  if (!canUpgrade) {
    ShowToast(kNotReady);
    return;
  }
  // The cleared claims ride along with the save the level-up makes.
  userData_->claimProcess.isClaimQuestUpgrade1 = false;
  userData_->claimProcess.isClaimQuestUpgrade2 = false;
  userData_->Character.Upgrade(Requirements().upgradeConfig.attribute);
  // The hero has a new level now, so the requirements move on by one, the cleared claims open both
  // rewards again, and both stat columns change.
  SetMissionData();
  SetRewardData();
  SetStatChange();
}

void PopupAscend::ClaimMission(int number) {
  if (!userData_) return;
  Mission& mission = number == 1 ? mission1 : mission2;
  // Compares the fields from the latest SetMissionData; mission 1 looks at the dummy and any other
  // number at the campaign.
  const bool met = number == 1 ? currentDummyLevel >= requiredDummy : currentCampaignLevel >= requiredCampaign;
  if (!met) {
    ShowToast(kMissionNotDone);
    return;
  }
  // The claim and the rewards reach the store in one save: a kill can neither keep the rewards
  // without the claim (a second claim) nor the claim without the rewards.
  const bool paid = ClaimOnce(mMissionRewardConfig.missionRewards, [number] {
    ClaimRewardProcess& claims = Singleton<UserDataManager>::Instance().GetUserData().claimProcess;
    bool& flag = number == 1 ? claims.isClaimQuestUpgrade1 : claims.isClaimQuestUpgrade2;
    // The flag is tested and set in the same callback, so a second press finds it set and gets
    // false.
    if (flag) return false;  // one claim per mission and hero level
    flag = true;
    return true;
  });
  // With nothing paid, the mission's widgets stay as they are.
  if (!paid) return;
  ShowMissionState(mission, true);
}

void PopupAscend::OnClickGoTo1() {
  // Once the goal is reached there is nowhere to send the player, so the shortcut only turns
  // itself off. Otherwise it opens the window that advances the mission and closes this one.
  if (currentDummyLevel >= requiredDummy) {
    mission1.goTo->SetInteractable(false);
    return;
  }
  Singleton<UIManager>::Instance().ShowPopup<UpgradeManager>();
  Disappear();
}

void PopupAscend::OnClickGoTo2() {
  if (currentCampaignLevel >= requiredCampaign) {
    mission2.goTo->SetInteractable(false);
    return;
  }
  Singleton<UIManager>::Instance().ShowPopup<PopupPvE>();
  Disappear();
}

void PopupAscend::RequiredLinks(engine::LinkList& links) {
  links.Add("rewardPrefab", rewardPrefab);
  links.Add("upgradeBtn", upgradeBtn);
  links.Add("currentLevel", currentLevel);
  links.Add("nextLevel", nextLevel);
  links.Add("currentStats", currentStats);
  links.Add("nextLevelStats", nextLevelStats);
  links.Add("requiredExp", requiredExp);
  links.Add("expBar", expBar);
  // Both missions share one set of names, told apart by a prefix such as "mission1.goTo", so a
  // link can be traced to its mission.
  for (auto [name, mission] : {std::pair{"mission1", &mission1}, std::pair{"mission2", &mission2}}) {
    const std::string prefix = std::string(name) + ".";
    links.Add(prefix + "questDescription", mission->questDescription);
    links.Add(prefix + "rewardGroup", mission->rewardGroup);
    links.Add(prefix + "questBg", mission->questBg);
    links.Add(prefix + "questBanner", mission->questBanner);
    links.Add(prefix + "questProcess", mission->questProcess);
    links.Add(prefix + "questReward", mission->questReward);
    links.Add(prefix + "goTo", mission->goTo);
  }
}
