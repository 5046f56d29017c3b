#pragma once
// The wallet: one entry per item kind held. Every change raises OnItemChange with the changed
// entry (the record's save hook listens first, then the currency views) and is reported to
// analytics.
#include <cstdint>
#include <vector>

#include "foundation/data/game_item.h"
#include "foundation/data/record_event.h"

class UserInventory {
 public:
  // Saved. Lookups take the first entry of a kind.
  std::vector<GameItem> items;
  // Not saved, and not copied with the wallet: a copy starts without listeners.
  RecordEvent<const GameItem&> OnItemChange;

  UserInventory() = default;
  explicit UserInventory(std::vector<GameItem> startItems) : items(std::move(startItems)) {}

  // 0 when the kind is not held.
  int64_t GetValue(ItemKey key) const;
  GameItem* GetItemByKey(ItemKey key);
  const GameItem* GetItemByKey(ItemKey key) const;
  bool CheckingValue(ItemKey key, int value) const;

  // Adds to the entry of the kind (made when missing), raises OnItemChange, then sends the
  // collect to analytics. A negative amount lowers what is held. The sum saturates.
  void CollectItem(const GameItem& item);
  // One collect per element, in order: one change event each (the record's manager saves them
  // once, see UserDataManager::CreditReward).
  void CollectItem(const std::vector<GameItem>& list);
  // Spends when an entry of the kind holds at least the amount: sends the spend to analytics,
  // then raises OnItemChange, and returns true. Otherwise returns false and changes nothing.
  bool SpentItem(const GameItem& item);
  bool SpentItem(ItemKey key, int value);
};
