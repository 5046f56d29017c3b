#pragma once
// Whether an automatic dummy run equips a new piece over the equipped one.
#include <cstdint>

#include "foundation/data/gear.h"

class UserDataSaveAuto;

// `currentPower` and `newPower` are the two pieces' powers. With a complete filter (a minimum
// rarity and two wanted attributes), a piece below the rarity is dropped and one at or above it
// is equipped when it carries a wanted attribute or is stronger; otherwise only a stronger piece.
bool AutoKeepsNewGear(const UserDataSaveAuto& filter, const Gear& newGear, int64_t currentPower, int64_t newPower);
