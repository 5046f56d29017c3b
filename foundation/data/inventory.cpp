/*
 * Keeps the item entries in a list and finds one by scanning it, so the earliest of several
 * duplicates wins.
 */
#include "foundation/data/inventory.h"

const InventoryItem* Inventory::GetInventoryItem(ItemKey id) const {
  for (const auto& entry : items_)
    if (entry.item.key == id) return &entry;
  return nullptr;
}

void Inventory::AddInventoryItem(const InventoryItem& item) {
  itemsByKey_.try_emplace(item.item.key, item);
  items_.push_back(item);
}
