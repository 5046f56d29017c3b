#pragma once
// The default record's starting hero, with the shipped configuration, for battle tests.
#include "foundation/data/attribute.h"
#include "foundation/data/game_config.h"
#include "foundation/data/user_character_data.h"

namespace battle_test {

// Fills `hero` in place: a copied record does not keep its configuration link.
inline void MakeStartingHero(UserCharacterData& hero, const GameConfig& config) {
  hero.SetConfig(config.CharacterConfig(), config.GearConfig());
  hero.level = 1;
  hero.viewAttribute = Attribute({{IAttribute::ATK, 100}, {IAttribute::HP, 1000}, {IAttribute::DEF, 10},
                                  {IAttribute::ASPEED, 1.5f}, {IAttribute::CRIT_RATE, 0.05f},
                                  {IAttribute::CRIT_DMG, 1.5f}, {IAttribute::ACCURACY, 0.05f},
                                  {IAttribute::MSPEED, 10}});
}

}  // namespace battle_test
