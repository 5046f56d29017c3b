/*
 * Weighs a new piece against the filter first and the two powers second; equal powers never count
 * as stronger.
 */
#include "home/auto_gear_choice.h"

#include "foundation/data/user_data.h"

bool AutoKeepsNewGear(const UserDataSaveAuto& filter, const Gear& newGear, int64_t currentPower, int64_t newPower) {
  const bool complete = filter.rarityAuto != -1 && filter.attributeAuto11 != IAttribute::NONE &&
                        filter.attributeAuto12 != IAttribute::NONE;
  if (!complete) return currentPower < newPower;
  // Tiers count from 1 and rarityAuto from 0: with rarityAuto 2, tier 2 is dropped and tier 3 goes
  // on.
  if (newGear.tier - 1 < filter.rarityAuto) return false;
  for (const IAttributeItem& entry : newGear.itemAttribute.Data())
    if (entry.attributeID == filter.attributeAuto11 || entry.attributeID == filter.attributeAuto12) return true;
  return currentPower < newPower;
}
