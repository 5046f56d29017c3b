#pragma once
// The kinds of combat statistic. Percent kinds hold fractions (0.25 is 25 %); flat kinds hold
// absolute numbers; the two speeds are shown with two decimals.
#include <cstdint>

enum class IAttribute : int32_t {
  ATK = 0,
  ATK_INCREASED = 1,
  DEF = 2,
  DEF_INCREASED = 3,
  HP = 4,
  HP_INCREASED = 5,
  ASPEED = 6,
  MSPEED = 7,
  CRIT_RATE = 8,
  CRIT_BLOCK = 9,
  CRIT_DMG = 10,
  EVADE = 11,
  ACCURACY = 12,
  PEN_ARMOR = 13,
  LIFE_STEAL = 14,
  DMG_INCREASED = 15,
  DMG_REDUCTION = 16,
  STUN_CHANCE = 17,
  STUN_RESIST = 18,
  NONE = 19,
};

// The nineteen real kinds, ATK to STUN_RESIST.
inline constexpr int kAttributeKindCount = 19;

enum class AttributeShownAs { Flat, Percent, TwoDecimals, Unknown };

AttributeShownAs ShownAs(IAttribute kind);
// The title shown for the kind; "Unknown Attribute" outside ATK..STUN_RESIST.
const char* AttributeTitle(IAttribute kind);
// The enumerator's name ("CRIT_DMG"), for messages; the number for a value outside the enum.
const char* AttributeName(IAttribute kind);
