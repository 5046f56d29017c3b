/*
 * Keeps an icon and a number in step with one wallet entry. Start subscribes first and then draws
 * the present amount, so the counter is right before any change arrives.
 */
#include "home/currency_ui.h"

#include <string>

#include "engine/core/links.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/data/user_data_manager.h"

void CurrencyUI::Start() {
  auto& data = Singleton<UserDataManager>::Instance();
  data.GetUserData().Inventory.OnItemChange.Subscribe(*this, [this](const GameItem& item) { UpdateValue(item); });
  // The stored wallet replaces the default one without a change event: read it again then.
  data.OnDataLoaded.Subscribe(*this, [this] {
    UpdateValue(Singleton<UserDataManager>::Instance().GetUserData().Inventory.GetValue(itemKey));
  });
  Init(itemKey);
  UpdateValue(data.GetUserData().Inventory.GetValue(itemKey));
}

void CurrencyUI::Init(ItemKey key) {
  itemKey = key;
  // An unknown key leaves the icon as it was, but the key is still taken over.
  const InventoryItem* entry = Singleton<GameDataManager>::Instance().Inventory().GetInventoryItem(key);
  if (entry) icon->SetSprite(entry->icon);
}

void CurrencyUI::UpdateValue(int64_t value) {
  amount->SetText(std::to_string(value));
}

// The item's amount is shown as it stands, so the event must carry the new balance, not the
// difference.
void CurrencyUI::UpdateValue(const GameItem& item) {
  if (item.key != itemKey) return;
  Init(item.key);
  UpdateValue(item.amount);
}

void CurrencyUI::RequiredLinks(engine::LinkList& links) {
  links.Add("icon", icon);
  links.Add("amount", amount);
}
