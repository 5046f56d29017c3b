/*
 * Maps each kind of statistic to its name, title and display format through one table. The three
 * public lookups go through Find, which returns null for values outside the table, and each then
 * supplies its own fallback.
 */
#include "foundation/data/attribute_kind.h"

namespace {

struct KindInfo {
  const char* name;
  const char* title;
  AttributeShownAs shownAs;
};

// Rows are found by the enumerator's number, so their order must match IAttribute: CRIT_DMG is 10
// and takes the eleventh row. A kind added to the enum needs its row at the same position and a
// matching kAttributeKindCount, or Find would return the wrong row or read past the end.
constexpr KindInfo kKinds[] = {
    {"ATK", "ATK", AttributeShownAs::Flat},
    {"ATK_INCREASED", "ATK INCREASE", AttributeShownAs::Percent},
    {"DEF", "DEF", AttributeShownAs::Flat},
    {"DEF_INCREASED", "DEF INCREASE", AttributeShownAs::Percent},
    {"HP", "HP", AttributeShownAs::Flat},
    {"HP_INCREASED", "HP INCREASE", AttributeShownAs::Percent},
    {"ASPEED", "ATKSPD", AttributeShownAs::TwoDecimals},
    {"MSPEED", "MSPEED", AttributeShownAs::TwoDecimals},
    {"CRIT_RATE", "CRIT RATE", AttributeShownAs::Percent},
    {"CRIT_BLOCK", "CRIT BLOCK", AttributeShownAs::Percent},
    {"CRIT_DMG", "CRIT DMG", AttributeShownAs::Percent},
    {"EVADE", "EVADE", AttributeShownAs::Percent},
    {"ACCURACY", "ACCURACY", AttributeShownAs::Percent},
    {"PEN_ARMOR", "PENERTATION", AttributeShownAs::Percent},
    {"LIFE_STEEL", "LIFE STEAL", AttributeShownAs::Percent},
    {"DMG_INCREASED", "DMG INCREASE", AttributeShownAs::Percent},
    {"DMG_REDUCTION", "DMG REDUCTION", AttributeShownAs::Percent},
    {"STUN_CHANCE", "STUN CHANCE", AttributeShownAs::Percent},
    {"STUN_RESIST", "STUN RESIST", AttributeShownAs::Percent},
};

const KindInfo* Find(IAttribute kind) {
  // The signed number lets the range check reject negative values as well as NONE, which equals
  // the count.
  const auto index = static_cast<int32_t>(kind);
  return index >= 0 && index < kAttributeKindCount ? &kKinds[index] : nullptr;
}

}  // namespace

AttributeShownAs ShownAs(IAttribute kind) {
  const KindInfo* info = Find(kind);
  return info ? info->shownAs : AttributeShownAs::Unknown;
}

const char* AttributeTitle(IAttribute kind) {
  const KindInfo* info = Find(kind);
  return info ? info->title : "Unknown Attribute";
}

const char* AttributeName(IAttribute kind) {
  // NONE has no row, so it is answered before the lookup.
  if (kind == IAttribute::NONE) return "NONE";
  const KindInfo* info = Find(kind);
  return info ? info->name : "(not an attribute kind)";
}
