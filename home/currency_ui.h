#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data/game_item.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One wallet counter of the top bar; follows the wallet's changes of its own key.
class CurrencyUI : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  ItemKey itemKey = ItemKey::Gold;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> amount;

  void Init(ItemKey key);
  // Amounts are shown whole: a wallet above 2^31 must not read as negative.
  void UpdateValue(int64_t value);
  void UpdateValue(const GameItem& item);

 protected:
  void Start() override;
};
