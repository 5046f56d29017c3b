/*
 * Names item kinds and does 64-bit arithmetic on amounts that stops at the bounds instead of
 * wrapping.
 */
#include "foundation/data/game_item.h"

#include <limits>

#include "foundation/data/number_text.h"

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
}  // namespace

std::string ItemKeyName(ItemKey key) {
  switch (key) {
    case ItemKey::Gold: return "Gold";
    case ItemKey::Stone: return "Stone";
    case ItemKey::Ruby: return "Ruby";
    case ItemKey::Gem: return "Gem";
    case ItemKey::Food: return "Food";
    case ItemKey::ArenaTicket: return "ArenaTicket";
  }
  return FormatInt(static_cast<int32_t>(key));
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out;
  // Addition overflows only when both operands have the same sign, so the sign of b tells which
  // bound was passed: kMax + 1 gives kMax.
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? kMax : kMin;
  return out;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t out;
  // Here overflow needs opposite signs, so a negative b means the result was too large: 0 - kMin
  // gives kMax.
  if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? kMax : kMin;
  return out;
}

GameItem GameItem::AddValue(int levelEnhance) const {
  int64_t out;
  // An overflowing product has no zero factor, so comparing signs is enough: kMin times -1 gives
  // kMax.
  if (__builtin_mul_overflow(amount, static_cast<int64_t>(levelEnhance), &out))
    out = (amount < 0) == (levelEnhance < 0) ? kMax : kMin;
  return GameItem(key, out);
}
