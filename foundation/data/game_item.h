#pragma once
// Item kinds (currencies and consumables) and an amount of one kind.
#include <cstdint>
#include <string>

enum class ItemKey : int32_t {
  Gold = 0,
  Stone = 1,
  Ruby = 2,
  Gem = 3,
  Food = 4,
  ArenaTicket = 5,
};

inline constexpr int kItemKeyCount = 6;

// "Gold", "Stone", ...; the number in decimal for a value outside the enum.
std::string ItemKeyName(ItemKey key);

struct GameItem {
  ItemKey key;
  int64_t amount;

  GameItem(ItemKey k, int64_t a) : key(k), amount(a) {}

  // A new item of the same kind with amount x levelEnhance (a multiplication, whatever the name
  // says), saturating at the 64-bit bounds.
  GameItem AddValue(int levelEnhance) const;

  bool operator==(const GameItem&) const = default;
};

// a + b and a - b, held at the 64-bit bounds instead of overflowing.
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingSub(int64_t a, int64_t b);
