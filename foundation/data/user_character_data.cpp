/*
 * Builds a fighter's current attribute set, caches it and computes the combat power from it. A
 * blank currentAttribute means nothing is built yet: CurrentAttribute then makes the base set from
 * the starting set and the configured growth for the level, and CalculateCurrentAttribute adds the
 * gear to a copy and applies OutPut. An opponent's generated set fills the same cache, so it is
 * returned without any configuration.
 */
#include "foundation/data/user_character_data.h"

#include <cstdint>
#include <stdexcept>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/game_config.h"

void UserCharacterData::SetConfig(const CharacterConfig& config, const RandomGearConfig& gearConfig) {
  mConfig = &config;
  mGearConfig = &gearConfig;
}

const Attribute& UserCharacterData::CurrentAttribute() {
  if (!currentAttribute.isBlank()) return currentAttribute;
  if (!mConfig) {
    const char* what = "UserCharacterData: the hero's attributes were asked for before SetConfig";
    engine::LogError(what);
    throw std::logic_error(what);
  }
  attribute = Attribute(viewAttribute, mConfig->upgradeConfig.GetCurrentAttribute(level));
  currentAttribute = Attribute();
  CalculateCurrentAttribute();
  return currentAttribute;
}

void UserCharacterData::CalculateCurrentAttribute() {
  // Starts again from the base set, so the gear and the effect of OutPut are not counted twice
  // when Upgrade or ChangeGear rebuilds.
  currentAttribute = attribute;
  for (const auto& gear : gears) currentAttribute.AddValue(gear.itemAttribute);
  currentAttribute.OutPut();
}

void UserCharacterData::EnsureBuilt() {
  // Upgrade and ChangeGear extend the base set, which exists once the set has been built.
  if (currentAttribute.isBlank()) CurrentAttribute();
}

Attribute UserCharacterData::GetNextAttribute() const {
  if (!mConfig) {
    const char* what = "UserCharacterData: the next level's attributes were asked for before SetConfig";
    engine::LogError(what);
    throw std::logic_error(what);
  }
  const int nextLevel = level < INT32_MAX ? level + 1 : level;
  Attribute next(viewAttribute, mConfig->upgradeConfig.GetCurrentAttribute(nextLevel));
  for (const auto& gear : gears) next.AddValue(gear.itemAttribute);
  next.OutPut();
  return next;
}

Attribute UserCharacterData::ViewAttribute() const {
  Attribute view = attribute;
  for (const auto& gear : gears) view.AddValue(gear.itemAttribute);
  return view;
}

int32_t UserCharacterData::CombatPower() {
  return CombatPowerWith(Singleton<GameConfigManager>::Instance().PowerConfig().attributeFactor);
}

int32_t UserCharacterData::CombatPowerWith(const Attribute& attributeFactor) {
  return engine::mathf::ClampCast<int32_t>(CurrentAttribute().GetPower(attributeFactor));
}

void UserCharacterData::Upgrade(const Attribute& attributeIncrease) {
  // Must run before the level rises: a first build at the new level would already include its
  // growth, and attributeIncrease would come on top.
  EnsureBuilt();
  if (level < INT32_MAX) level = level + 1;
  exp = 0;
  attribute.AddValue(attributeIncrease);
  CalculateCurrentAttribute();
  OnValueChange.Invoke();
}

void UserCharacterData::ChangeGear(const Gear& newGear) {
  EnsureBuilt();
  // newGear must not be an element of gears, since the erase would destroy it before it is
  // appended. The new piece goes to the end, which can shift the positions GetGearByIndex uses.
  std::erase_if(gears, [&](const Gear& g) { return g.id == newGear.id; });
  gears.push_back(newGear);
  CalculateCurrentAttribute();
  OnValueChange.Invoke();
}

const Gear* UserCharacterData::GetGearByIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= gears.size()) return nullptr;
  return &gears[static_cast<size_t>(index)];
}
