#include "foundation/data/stored_record_bounds.h"

#include "foundation/data/gear.h"
#include "foundation/data/number_text.h"

namespace {

// A name typed in the game is a few characters; one of millions is not a name but a broken file
// (and laying it out as a label would take gigabytes).
constexpr size_t kMaxUserNameBytes = 256;

// Raises `value` to `lowest` when below it, as a problem at `where`.
template <typename Int>
void AtLeast(Int& value, Int lowest, const std::string& where, std::vector<std::string>& problems) {
  if (value >= lowest) return;
  problems.push_back(where + ": " + FormatInt(value) + " is below " + FormatInt(lowest) + "; " + FormatInt(lowest) +
                     " is used");
  value = lowest;
}

}  // namespace

void BoundStoredValues(UserData& record, std::vector<std::string>& problems) {
  for (size_t i = 0; i < record.Inventory.items.size(); ++i)
    AtLeast<int64_t>(record.Inventory.items[i].amount, 0,
                     "Inventory.items[" + FormatInt(static_cast<int64_t>(i)) + "].amount", problems);
  UserCharacterData& hero = record.Character;
  AtLeast<int32_t>(hero.level, 1, "Character.level", problems);
  AtLeast<int32_t>(hero.exp, 0, "Character.exp", problems);
  for (size_t i = 0; i < hero.gears.size(); ++i) {
    Gear& gear = hero.gears[i];
    const std::string where = "Character.gears[" + FormatInt(static_cast<int64_t>(i)) + "]";
    AtLeast<int32_t>(gear.level, 1, where + ".level", problems);
    AtLeast<int32_t>(gear.tier, 1, where + ".tier", problems);
    if (gear.tier > kGearTierCount) {
      problems.push_back(where + ".tier: " + FormatInt(gear.tier) + " is above the last tier; " +
                         FormatInt(kGearTierCount) + " is used");
      gear.tier = kGearTierCount;
    }
  }
  AtLeast<int32_t>(record.currentStage, 0, "currentStage", problems);
  AtLeast<int32_t>(record.dummyLevel, 0, "dummyLevel", problems);
  if (record.userName && record.userName->size() > kMaxUserNameBytes) {
    size_t cut = kMaxUserNameBytes;
    while (cut > 0 && (static_cast<unsigned char>((*record.userName)[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    problems.push_back("userName: " + FormatInt(static_cast<int64_t>(record.userName->size())) +
                       " bytes long; cut to its first " + FormatInt(static_cast<int64_t>(cut)));
    record.userName->resize(cut);
  }
}

