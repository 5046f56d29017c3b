#pragma once
// The campaign window: the current stage, the rewards of its chapter and the power of the stage's
// opponent, which it generates from the stage number; the challenge button fights it.
// A battle's outcome is written by RecordBattleOutcome (home/battle_outcome.h).
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/character_assets.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_item.h"
#include "foundation/data/user_character_data.h"
#include "foundation/ui/popup.h"

namespace engine::ui {
class Text;
}
class UserData;

class PopupPvE : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  // The stage opponent's combat power: ln(s + 1) x 50 + sqrt(s) x K + 5000 + s x 300, with K 7000
  // on every fifth stage and 5000 otherwise, in single precision.
  static int32_t StageCombatPower(int stage);

  engine::Ref<engine::ui::Text> chapterName;
  engine::Ref<engine::ui::Text> pveCombatPower;
  engine::Ref<engine::GameObject> rewardContent;
  engine::Template reward;  // the RewardItem cell
  PowerConfig powerConfig;
  UserCharacterData pveUserCharacterData;  // the stage's opponent
  std::vector<PvpBuild> pvpBuilds;               // the campaign opponents' builds
  CampaignConfig mCampaignConfig;
  UserData* userData = nullptr;
  int userCurrentStage = 0;
  int userCurrentChapterIndex = 0;

  void OnClickChallenge();
  void OnClickRewardPreview();

  void GetUserData();
  void SetChapterData();
  void GeneratePvEMob();
  void UserDataChange();
  void UpdateChapterData();
  // The chapter whose rewards a stage pays: stages 1-10 are 0, 11-20 are 1, ... Past the last
  // authored chapter the last one's rewards repeat; a stage below 1 counts as stage 1.
  int ChapterIndex(int stage) const;
  void SetRewardData(int index);
  void SetChapterName(int value);
  void ClearData();
  void InitUI() {}

  bool started() const { return userData != nullptr; }  // Start found the configuration and the record

 protected:
  void Start() override;

 private:
  // What the result callback does with the battle's one result.
  void HandleResult(bool isWin);

  bool opponentReady_ = false;  // the stage's opponent was built from its catalogue entry
};
