/*
 * Looks up, adds and spends wallet entries by a linear search for the item kind. CollectItem and
 * SpentItem change the entry first, then pass a copy of it to the listeners and to
 * TrackingManager, so both see the new total and not the amount added or taken.
 */
#include "foundation/data/user_inventory.h"

#include <string>

#include "engine/log/log.h"
#include "foundation/services/tracking_manager.h"

int64_t UserInventory::GetValue(ItemKey key) const {
  const GameItem* entry = GetItemByKey(key);
  return entry ? entry->amount : 0;
}

// The pointer leads into the items vector: collecting a new kind may reallocate it, so do not keep
// the pointer across a collect.
GameItem* UserInventory::GetItemByKey(ItemKey key) {
  for (auto& entry : items)
    if (entry.key == key) return &entry;
  return nullptr;
}

const GameItem* UserInventory::GetItemByKey(ItemKey key) const {
  for (const auto& entry : items)
    if (entry.key == key) return &entry;
  return nullptr;
}

// A kind without an entry fails even for a value of 0, although GetValue reports 0 for it.
bool UserInventory::CheckingValue(ItemKey key, int value) const {
  const GameItem* entry = GetItemByKey(key);
  return entry && entry->amount >= value;
}

void UserInventory::CollectItem(const GameItem& item) {
  GameItem* entry = GetItemByKey(item.key);
  if (entry) {
    entry->amount = SaturatingAdd(entry->amount, item.amount);
  } else {
    items.push_back(GameItem(item.key, item.amount));
    entry = &items.back();
  }
  // Listeners may change the wallet; report what this collect left.
  const GameItem changed = *entry;
  OnItemChange.Invoke(changed);
  Singleton<TrackingManager>::Instance().CollectItem(changed);
}

void UserInventory::CollectItem(const std::vector<GameItem>& list) {
  const auto copy = list;  // the list may be a view of this wallet
  for (const auto& item : copy) CollectItem(item);
}

bool UserInventory::SpentItem(const GameItem& item) {
  if (item.amount < 0) {  // would pay the player: a price gone wrong, never a spend
    engine::LogError("Wallet: refused to spend a negative amount (" + std::to_string(item.amount) + ") of item " +
                     std::to_string(static_cast<int>(item.key)));
    return false;
  }
  GameItem* entry = GetItemByKey(item.key);
  // Spending the exact amount is allowed: 5 held and 5 spent leaves an entry of 0, which stays in
  // the list.
  if (!entry || entry->amount < item.amount) return false;
  entry->amount = SaturatingSub(entry->amount, item.amount);
  const GameItem changed = *entry;
  Singleton<TrackingManager>::Instance().SpentItem(changed);
  OnItemChange.Invoke(changed);
  return true;
}

bool UserInventory::SpentItem(ItemKey key, int value) { return SpentItem(GameItem(key, value)); }
