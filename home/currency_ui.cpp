#include "home/currency_ui.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data_manager.h"

void CurrencyUI::Start() {
  auto& data = Singleton<UserDataManager>::Instance();
  auto self = RefAs<CurrencyUI>();
  data.GetUserData().Inventory.OnItemChange.Subscribe([self](const GameItem& item) {
    if (self) self->UpdateValue(item);
  });
  // The stored wallet replaces the default one without a change event: read it again then.
  data.OnDataLoaded.Subscribe([self] {
    if (self) self->UpdateValue(Singleton<UserDataManager>::Instance().GetUserData().Inventory.GetValue(self->itemKey));
  });
  Init(itemKey);
  UpdateValue(data.GetUserData().Inventory.GetValue(itemKey));
}

void CurrencyUI::Init(ItemKey key) {
  itemKey = key;
  const InventoryItem* entry = Singleton<GameDataManager>::Instance().Inventory().GetInventoryItem(key);
  if (icon && entry) icon->SetSprite(entry->icon);
}

void CurrencyUI::UpdateValue(int64_t value) {
  if (amount) amount->SetText(std::to_string(value));
}

void CurrencyUI::UpdateValue(const GameItem& item) {
  if (item.key != itemKey) return;
  Init(item.key);
  UpdateValue(item.amount);
}
