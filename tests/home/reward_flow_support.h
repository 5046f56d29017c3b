#pragma once
// What the reward windows' tests share: the whole wallet as one value, and every record the store
// writes, as it reaches the disk (a game killed after any of those saves comes back with it).
#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/storage/prefs_store.h"
#include "foundation/data/game_item.h"
#include "foundation/data/user_data.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"

namespace reward_flow {

struct Wallet {
  std::array<int64_t, 6> amounts{};  // by ItemKey

  static Wallet Of(const UserData& record) {
    Wallet w;
    for (size_t k = 0; k < w.amounts.size(); ++k) w.amounts[k] = record.Inventory.GetValue(static_cast<ItemKey>(k));
    return w;
  }
  Wallet Plus(const std::vector<GameItem>& items, int times = 1) const {
    Wallet w = *this;
    for (const GameItem& item : items) w.amounts[static_cast<size_t>(item.key)] += item.amount * times;
    return w;
  }
  bool operator==(const Wallet&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Wallet& w) {
  out << "{";
  for (size_t k = 0; k < w.amounts.size(); ++k) out << (k ? " " : "") << ItemKeyName(static_cast<ItemKey>(k)) << " " << w.amounts[k];
  return out << "}";
}

// Records each stored record while it lives.
class WrittenRecords {
 public:
  explicit WrittenRecords(engine::PrefsStore& prefs) : prefs_(prefs) {
    prefs_.SetBeforeRenameHook([this] {
      if (auto record = UserDataFromJson(prefs_.GetString(UserDataManager::USER_DATA)).record) records.push_back(*record);
    });
  }
  ~WrittenRecords() { prefs_.SetBeforeRenameHook({}); }
  WrittenRecords(const WrittenRecords&) = delete;
  WrittenRecords& operator=(const WrittenRecords&) = delete;

  std::vector<UserData> records;

 private:
  engine::PrefsStore& prefs_;
};

}  // namespace reward_flow
