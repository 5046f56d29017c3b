#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/data/game_item.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One reward cell of the reward windows: the item's icon and amount, with lock and tick marks.
class RewardItem : public engine::Component {
 public:
  // The cell the reward windows copy into their containers: "Icon", "Amount", "Lock", "Tick".
  static engine::Template MakeTemplate();
  void RequiredLinks(engine::LinkList& links) override;

  engine::Ref<engine::ui::Image> rewardIcon;
  engine::Ref<engine::ui::Text> amount;
  engine::Ref<engine::GameObject> itemLock;
  engine::Ref<engine::GameObject> itemTick;
  bool isLock = false;

  void SetData(const GameItem& item);
  void UpdateStatus(bool isLock, bool isTick);
};

// Copies `cell` under the container once per item, in order, each showing its item.
void AddRewardCells(engine::Scene& scene, const engine::Template& cell, engine::GameObject& container,
                    const std::vector<GameItem>& items);
