#pragma once
// The chapter-reward window: one row per campaign chapter with its standard and battle-pass
// rewards. A finished chapter offers what it still owes; the pass's rewards need the pass, which
// the window's pass button offers.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_config.h"
#include "foundation/ui/popup.h"

class ChapterRewardItem;

class PopupRewardPreview : public Popup {
 public:
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::GameObject> rewardGroup;  // the rows' container
  engine::Template chapterRewardItemPrefab;
  CampaignConfig mCampaignConfig;

  void SetRewardData();
  // Refreshes every finished chapter's claim buttons from the record (on every stage change).
  void UpdateStatus();
  // After the pass is bought: the pass's cells lose their locks and the finished chapters offer
  // their pass rewards.
  void UnlockReward();
  void ClearData();
  void OnClickPurchaseBP();

  // The rows, in chapter order.
  std::vector<ChapterRewardItem*> Rows() const;
  bool started() const { return started_; }

 protected:
  void Start() override;

 private:
  bool started_ = false;
};
