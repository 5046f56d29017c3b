/*
 * Fills a shot's numbers from the shooter's attributes once, as the shot is made.
 */
#include "battle/units/hit.h"

#include "foundation/data/attribute.h"

Hit::Hit(const Attribute& attribute, int32_t multiAttack) {
  // Counts of 1 or less leave the damage whole; ATK 100, four projectiles and DMG_INCREASED 0.2
  // give 100 / 4 * 1.2 = 30.
  const float divisor = multiAttack > 1 ? static_cast<float>(multiAttack) : 1.0f;
  dmg = attribute.GetValue(IAttribute::ATK) / divisor;
  dmg = dmg * (1.0f + attribute.GetValue(IAttribute::DMG_INCREASED));
  critChange = attribute.GetValue(IAttribute::CRIT_RATE);
  critDamage = attribute.GetValue(IAttribute::CRIT_DMG);
  accuracy = attribute.GetValue(IAttribute::ACCURACY) + 1.0f;
  stunChance = attribute.GetValue(IAttribute::STUN_CHANCE);
  penArmor = attribute.GetValue(IAttribute::PEN_ARMOR);
  hitBound = false;
}
