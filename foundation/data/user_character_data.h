#pragma once
// The record of one fighter: the hero (saved in the player record) or a generated opponent of
// the campaign or the arena. The battle reads every fighter's stats through CurrentAttribute().
//
// Hero: current set = OutPut(viewAttribute + gain per level x (level - 1) + ascension increases
// + every equipped gear), built at the first CurrentAttribute() (after SetConfig) and rebuilt by
// Upgrade and ChangeGear. Opponent: the set a generator made from a build and a target power.
#include <cstdint>
#include <vector>

#include "foundation/data/attribute.h"
#include "foundation/data/gear.h"
#include "foundation/data/record_event.h"

struct CharacterConfig;
struct RandomGearConfig;

class UserCharacterData {
 public:
  int32_t id = 0;
  int32_t level = 0;
  int32_t exp = 0;
  std::vector<Gear> gears;  // at most one per gear id
  int32_t combatPower = 0;  // the stored power: an opponent's target, the hero's saved value
  int32_t pvpRank = 0;
  Attribute viewAttribute;  // the hero's starting set
  // Raised when the level or the gear changes. Not copied with the record.
  RecordEvent<> OnValueChange;

  // Links the hero to its configuration; the records must outlive this one.
  void SetConfig(const CharacterConfig& config, const RandomGearConfig& gearConfig);
  bool HasConfig() const { return mConfig != nullptr; }

  const Attribute& BaseAttribute() const { return attribute; }
  void SetBaseAttribute(const Attribute& value) { attribute = value; }

  // The cached set when there is one; otherwise builds the hero's set. Building needs SetConfig
  // (std::logic_error, with an error log, without it).
  const Attribute& CurrentAttribute();
  void CalculateCurrentAttribute();
  // The current set one level higher.
  Attribute GetNextAttribute() const;
  // The base set with the gear merged in, without the increases applied.
  Attribute ViewAttribute() const;

  // The power of the current set with the configured weights, held at the 32-bit bounds.
  int32_t CombatPower();
  int32_t CombatPowerWith(const Attribute& attributeFactor);
  void SetCombatPower(int32_t value) { combatPower = value; }

  // One level up: exp back to 0, the increase added to the base set, the set rebuilt.
  void Upgrade(const Attribute& attributeIncrease);
  // Replaces the gear of the same id (appended at the end) and rebuilds the set.
  void ChangeGear(const Gear& newGear);
  // gears[index] (a type's number used as the index); none past the list.
  const Gear* GetGearByIndex(int index) const;
  const Gear* GetGearByType(GearType type) const { return GetGearByIndex(static_cast<int>(type)); }

  // Opponent generators: the current set becomes the build scaled to the target combat power
  // with the saturation formulas of the arena or the campaign. Nothing else changes.
  void SetAttributeWithFactor(const Attribute& build, int combatPower, const Attribute& attributefactor);
  void SetAttributeWithFactorPvE(const Attribute& build, int combatPower, const Attribute& attributefactor);

 private:
  void EnsureBuilt();

  Attribute attribute;         // base set: view set + level growth + ascension increases
  Attribute currentAttribute;  // cached current set, or an opponent's generated set
  const CharacterConfig* mConfig = nullptr;
  const RandomGearConfig* mGearConfig = nullptr;
};
