/*
 * Runs AutoKeepsNewGear over a table of filters, pieces and power pairs, and compares each answer
 * with the expected one. Two small builders make the inputs, so a row differs from its neighbours
 * only in what it is about. The rows cover a filter that is unset, half set and complete, with the
 * new power above, equal to and below the current one.
 */
#include "home/auto_gear_choice.h"

#include <gtest/gtest.h>

#include "foundation/data/user_data.h"

namespace {

using K = IAttribute;

// Id and level are fixed, so tier and attributes are the only things that tell two pieces apart.
Gear Piece(int tier, std::vector<IAttributeItem> entries) {
  Gear gear;
  gear.id = 2;
  gear.level = 3;
  gear.tier = tier;
  gear.itemAttribute = Attribute(std::move(entries));
  return gear;
}

UserDataSaveAuto Filter(int rarity, K first, K second) {
  UserDataSaveAuto filter;
  filter.rarityAuto = rarity;
  filter.attributeAuto11 = first;
  filter.attributeAuto12 = second;
  return filter;
}

struct KeepCase {
  const char* what;
  UserDataSaveAuto filter;
  Gear piece;
  int64_t currentPower, newPower;
  bool kept;
};

TEST(HomeAutoGearChoice, AnIncompleteFilterKeepsOnlyAStrongerPieceAndACompleteOneAlsoWeighsRarityAndWants) {
  // The filter's rarity counts one below the tier: against rarity 2, tier 2 falls short and tier 3
  // just meets it.
  const Gear plainRare = Piece(2, {{K::DEF, 5.0f}});
  const Gear plainEpic = Piece(3, {{K::DEF, 5.0f}});
  const Gear epicWithAtk = Piece(3, {{K::DEF, 5.0f}, {K::ATK, 1.0f}});
  const Gear epicWithHp = Piece(3, {{K::HP, 9.0f}});
  const UserDataSaveAuto none = Filter(-1, K::NONE, K::NONE);
  // Rarity and first want are set, yet the missing second want leaves only power to decide: the
  // wanted ATK piece loses at 50 against 100.
  const UserDataSaveAuto noSecondWant = Filter(2, K::ATK, K::NONE);
  const UserDataSaveAuto epicAtkOrHp = Filter(2, K::ATK, K::HP);
  const KeepCase cases[] = {
      {"no filter, stronger", none, plainRare, 100, 101, true},
      {"no filter, equal power keeps the old piece", none, plainRare, 100, 100, false},
      {"no filter, weaker", none, epicWithAtk, 100, 99, false},
      {"half a filter is no filter: the wanted kind does not count", noSecondWant, epicWithAtk, 100, 50, false},
      {"half a filter is no filter: a low rarity does not count", noSecondWant, plainRare, 100, 200, true},
      {"below the rarity, even when stronger", epicAtkOrHp, Piece(2, {{K::ATK, 1.0f}}), 100, 500, false},
      {"at the rarity with the first wanted kind, even when weaker", epicAtkOrHp, epicWithAtk, 100, 10, true},
      {"at the rarity with the second wanted kind, even when weaker", epicAtkOrHp, epicWithHp, 100, 10, true},
      {"at the rarity without a wanted kind but stronger", epicAtkOrHp, plainEpic, 100, 101, true},
      {"at the rarity without a wanted kind, equal power", epicAtkOrHp, plainEpic, 100, 100, false},
      {"above the rarity without a wanted kind, weaker", epicAtkOrHp, Piece(6, {{K::DEF, 5.0f}}), 100, 99, false},
  };
  for (const KeepCase& c : cases)
    EXPECT_EQ(AutoKeepsNewGear(c.filter, c.piece, c.currentPower, c.newPower), c.kept) << c.what;
}

}  // namespace
