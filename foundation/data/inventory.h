#pragma once
// The item catalogue: one entry per item kind with its icon (a sprite name).
#include <map>
#include <string>
#include <vector>

#include "foundation/data/game_item.h"

struct InventoryItem {
  GameItem item;  // its key names the kind
  std::string icon;
};

class Inventory {
 public:
  Inventory() = default;
  explicit Inventory(std::vector<InventoryItem> entries) : items_(std::move(entries)) {}

  // The first entry of the kind, or none.
  const InventoryItem* GetInventoryItem(ItemKey id) const;
  void AddInventoryItem(const InventoryItem& item);

  const std::vector<InventoryItem>& items() const { return items_; }

 private:
  std::vector<InventoryItem> items_;
  std::map<ItemKey, InventoryItem> itemsByKey_;
};
