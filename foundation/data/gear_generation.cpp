// The random roll of a gear piece's attributes.
#include <cmath>

#include "foundation/data/game_config.h"

Attribute RandomGearConfig::GetRandomBaseAttribute(int level, int tier) const {
  // Growth per level in double precision, then narrowed, as the platform's power function does.
  const float growth = static_cast<float>(std::pow(static_cast<double>(1.0f + upgradeConfig.attributeIncrease), level));
  Attribute result(baseAttribute, growth);
  result.AddValue(tierConfig.attributeIncrease * static_cast<float>(tier));
  result.AddValueRandom(-0.1f, 0.11f);
  // Empty lists add nothing; the configuration check refuses them.
  if (auto attack = attackAttribute.GetRandom()) {
    attack->value = attack->value * static_cast<float>(tier);
    result.AddValue(*attack);
  }
  if (auto defense = defenseAttribute.GetRandom()) {
    defense->value = defense->value * static_cast<float>(tier);
    result.AddValue(*defense);
  }
  return result;
}
