#pragma once
// Not reached by the game, but part of the wallet's views as designed (built and tested): a price,
// the item's catalogue icon and an amount. No screen of the game shows one.
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/game_item.h"

class PriceUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  ItemKey itemKey = ItemKey::Gold;
  engine::Ref<engine::ui::Text> txtAmount;

  // The icon of the kind from the item catalogue (GameDataManager); a kind the catalogue lacks
  // shows no icon and logs an error.
  void Init(ItemKey key);
  void UpdateValue(int amount);
  // Both; the amount is held at the 32-bit bounds.
  void UpdateValue(const GameItem& item);
};
