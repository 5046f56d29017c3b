#pragma once
// The window that ends a campaign or arena battle: the win panel with the rewards paid, or the
// lose panel. It only shows the outcome; RecordBattleOutcome (home/battle_outcome.h) has written it.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_item.h"
#include "foundation/ui/popup.h"

class PopupBattleResult : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::GameObject> popupWin;
  engine::Ref<engine::GameObject> popupLose;
  engine::Ref<engine::GameObject> rewardGroup;
  engine::Template reward;  // the RewardItem cell

  // Shows the panel of the result; a win lists the rewards it paid.
  void Result(bool isWin, const std::vector<GameItem>& rewards);
  // One cell per reward. The credit is RecordBattleOutcome's, before the window opens.
  void ClaimReward(const std::vector<GameItem>& rewards);
  void ClearData();
  void InitUI() {}
};
