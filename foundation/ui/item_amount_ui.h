#pragma once
// Not reached by the game, but part of the wallet's views as designed (built and tested): an
// item's icon and amount, with a button asking for more of it. No screen of the game shows one.
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/game_item.h"

class ItemAmountUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> btnAdd;
  engine::Ref<engine::ui::Image> icon;
  ItemKey itemKey = ItemKey::Gold;
  engine::Ref<engine::ui::Text> txtAmount;

  // Raised with itemKey when btnAdd is clicked.
  engine::Event<ItemKey> OnAddItem;

  // Shows the amount when the item is of this view's kind.
  void OnItemChange(const GameItem& item);

 protected:
  // First enable: binds the button.
  void Start() override;

 private:
  void RaiseAddItem() { OnAddItem.Invoke(itemKey); }
};
