/*
 * Grows a single statistic and turns it into display text. GetText picks its format by trying the
 * flat prefixes, then the two speeds, then the percent prefixes, while GetNumber asks ShownAs for
 * the kind's format. A new kind therefore needs both a prefix here and a row in the kind table to
 * be shown in both places.
 */
#include "foundation/data/attribute_item.h"

#include "engine/math/mathf.h"
#include "foundation/data/number_text.h"

namespace {

// Stat-line prefixes of the percent kinds, as the screens show them.
const char* PercentPrefix(IAttribute kind) {
  switch (kind) {
    case IAttribute::ATK_INCREASED: return "ATK INCREASE: ";
    case IAttribute::DEF_INCREASED: return "DEF INCREASE: ";
    case IAttribute::HP_INCREASED: return "HP INCREASE: ";
    case IAttribute::CRIT_RATE: return "CRIT RATE: ";
    case IAttribute::CRIT_BLOCK: return "Crit BLCCK: ";
    case IAttribute::CRIT_DMG: return "CRIT DMG: ";
    case IAttribute::EVADE: return "EVADE: ";
    case IAttribute::ACCURACY: return "ACCURACY: ";
    case IAttribute::PEN_ARMOR: return "PENERTATION: ";
    case IAttribute::LIFE_STEAL: return "LIFE STEAL: ";
    case IAttribute::DMG_INCREASED: return "DMG INCREASE: ";
    case IAttribute::DMG_REDUCTION: return "DMG REDCUTION: ";
    case IAttribute::STUN_CHANCE: return "STUN CHANCE: ";
    case IAttribute::STUN_RESIST: return "STUN RESIST: ";
    default: return nullptr;
  }
}

// Null means that the kind is not flat, which sends GetText on to its next group.
const char* FlatPrefix(IAttribute kind) {
  switch (kind) {
    case IAttribute::ATK: return "ATK: ";
    case IAttribute::DEF: return "DEF: ";
    case IAttribute::HP: return "HP: ";
    default: return nullptr;
  }
}

// A flat value as "{0:F0}": the value itself, or its integer part when isInt.
std::string FlatNumber(float value, bool isInt) {
  if (isInt) return FormatInt(engine::mathf::TruncToInt(value));
  return FormatFixed(value, 0);
}

}  // namespace

void IAttributeItem::AddValue(float v) {
  // The smallest step replaces a gain that would be too small: ATK 20 grown by 0.02 would gain
  // 0.4, so it becomes 21, while ATK 200 gains 4 and becomes 204. For ASPEED, 0.5 grown by 0.01
  // becomes 0.51.
  const float least = attributeID == IAttribute::ASPEED ? 0.01f : 1.0f;
  if (value * v < least)
    value = value + least;
  else
    value = value * (1.0f + v);
}

std::string IAttributeItem::GetText(bool isInt) const {
  if (const char* prefix = FlatPrefix(attributeID)) return prefix + FlatNumber(value, isInt);
  if (attributeID == IAttribute::ASPEED) return "A.SPEED: " + FormatFixed(value, 2);
  if (attributeID == IAttribute::MSPEED) return "MOVEMENT SPEED: " + FormatFixed(value, 2);
  if (const char* prefix = PercentPrefix(attributeID)) {
    // Cut, not rounded: the product is taken in single precision (0.29f * 100 is 29 there).
    const float percent = value * 100.0f;
    // With isInt the stored value is itself taken as the percentage, so 25 shows as "25%"; without
    // it, the fraction 0.25 does.
    const int32_t n = engine::mathf::TruncToInt(isInt ? value : percent);
    return prefix + FormatInt(n) + "%";
  }
  return "Unknown Attribute";
}

std::string IAttributeItem::GetNumber(bool isInt) const {
  switch (ShownAs(attributeID)) {
    case AttributeShownAs::Flat: return FlatNumber(value, isInt);
    case AttributeShownAs::TwoDecimals: return FormatFixed(value, 2);
    case AttributeShownAs::Percent: {
      const float percent = value * 100.0f;
      // As in GetText, isInt takes the stored value as the percentage. Otherwise the product goes
      // to FormatFixed uncut, so the two texts can differ for fractions of a percent.
      const float shown = isInt ? static_cast<float>(engine::mathf::TruncToInt(value)) : percent;
      return FormatFixed(shown, 0) + "%";
    }
    case AttributeShownAs::Unknown: break;
  }
  return "Unknown Attribute";
}
