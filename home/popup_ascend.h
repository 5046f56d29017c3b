#pragma once
// The ascension window: the hero rises one level once the dummy and the campaign have reached
// the next level's requirements and the experience is there. The two requirements are missions,
// each with a reward that can be claimed once per hero level, and a shortcut to the window that
// advances it.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/attribute.h"
#include "foundation/data/game_config.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class UserData;

class PopupAscend : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr const char* kNotReady = "Please complete all Upgrade missions and obtain enough exp before!";
  static constexpr const char* kMissionNotDone = "Please finish the mission before";
  static constexpr int kStatLineCount = 4;

  // One mission's widgets.
  struct Mission {
    engine::Ref<engine::ui::Text> questDescription;
    engine::Ref<engine::GameObject> rewardGroup;
    engine::Ref<engine::ui::Image> questBg;
    engine::Ref<engine::ui::Image> questBanner;
    engine::Ref<engine::ui::Slider> questProcess;
    engine::Ref<engine::ui::Button> questReward;
    engine::Ref<engine::ui::Button> goTo;
  };

  engine::Template rewardPrefab;  // the RewardItem cell
  engine::Ref<engine::ui::Button> upgradeBtn;
  MissionRewardConfig mMissionRewardConfig;
  engine::Ref<engine::ui::Text> currentLevel;
  engine::Ref<engine::ui::Text> nextLevel;
  std::vector<engine::Ref<engine::ui::Text>> currentStats;
  std::vector<engine::Ref<engine::ui::Text>> nextLevelStats;
  Mission mission1;  // the dummy's level
  Mission mission2;  // the campaign's stage
  engine::Ref<engine::ui::Text> requiredExp;
  engine::Ref<engine::ui::Slider> expBar;
  std::string btnBgConpleteQuest = "ascend_mission_bg_done";
  std::string btnIconCompleteQuest = "ascend_mission_banner_done";
  std::string questBg = "ascend_mission_bg";
  std::string questBanner = "ascend_mission_banner";
  bool isReset = false;
  bool canUpgrade = false;
  Attribute attributeChange;
  int requiredDummy = 0;
  int currentDummyLevel = 0;
  int requiredCampaign = 0;
  int currentCampaignLevel = 0;
  int expRequired = 0;
  int expCurrent = 0;

  void OnClickUpgrade();
  void OnClickClaimMissionReward1() { ClaimMission(1); }
  void OnClickClaimMissionReward2() { ClaimMission(2); }
  void OnClickGoTo1();
  void OnClickGoTo2();
  void SetMissionData();
  void SetRewardData();
  void SetStatChange();
  void CheckCondition();

 protected:
  void Start() override;

 private:
  void ClaimMission(int number);
  // The buttons, the banner and the reward cells of a mission, claimed or open.
  void ShowMissionState(Mission& mission, bool claimed);
  static void ShowToast(const char* text);

  UserData* userData_ = nullptr;
};
