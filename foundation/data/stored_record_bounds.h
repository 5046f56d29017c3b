#pragma once
// The bounds of a stored record's values: what no play can make is read as the game bounds it.
#include <string>
#include <vector>

#include "foundation/data/user_data.h"

// Raises, lowers or cuts into bounds, one problem ("where: what") each: a negative amount held,
// stage or dummy level (to 0), a hero, gear level or tier below 1 (to 1), a tier past the last, a
// name of more than 256 bytes (cut at a whole character).
void BoundStoredValues(UserData& record, std::vector<std::string>& problems);
