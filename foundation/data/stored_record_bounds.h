#pragma once
// The bounds of a stored record's values: what no play can make is read as the game bounds it.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/data/game_item.h"
#include "foundation/data/user_data.h"

class GameConfig;

// Where the configuration and the default record put the ends of the ranges. Without them
// (StoredRecordLimits{}) only the ends that hold for any configuration apply.
struct StoredRecordLimits {
  static constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
  // A stage or mini-game level no play reaches in a lifetime; past it the formulas that grow with
  // the stage would leave their ranges.
  static constexpr int32_t kMaxProgress = 1'000'000;

  int32_t maxHeroLevel = kNone;   // the last level an ascension reaches; also a gear's last level
  int32_t lastDummyLevel = kNone;
  int32_t giftsPerDay = kNone;
  int32_t chapterCount = kNone;
  int32_t worstRank = kNone;      // the rank a new player starts at; wins only make it smaller
  std::vector<ItemKey> walletKinds;  // every kind the default record's wallet holds, in its order

  // Without a configuration (null) only the default record's ends apply.
  static StoredRecordLimits From(const GameConfig* config, const UserData& defaultRecord);
};

// Raises, lowers, cuts or leaves out into bounds, one problem ("where: what") each:
// - the wallet: an unknown kind or a second entry of one kind is left out (lookups only ever saw
//   the first), an amount below 0 is 0, and each kind of the default record's wallet that is
//   missing is added with 0;
// - the hero: level 1..last level, experience, power and rank from 0, gear level 1..last level
//   and tier 1..6, a second piece in one slot left out, attributes of unknown kinds left out;
// - the stage and each mini-game level 0..kMaxProgress, the chapter claims 0..chapters, the arena
//   rank 1..the starting rank, the daily gifts left 0..the gifts of a day, the stored power from
//   0, the dummy level 0..its last level;
// - the auto settings: food from 0, rarity -1 (none)..5, the wanted kinds ATK..NONE; a statSelect
//   of an unknown kind is dropped; a name of more than 256 bytes is cut at a whole character.
void BoundStoredValues(UserData& record, const StoredRecordLimits& limits, std::vector<std::string>& problems);
