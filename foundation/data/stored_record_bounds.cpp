/*
 * Brings the values of a stored player record into range, changing the record in place and adding
 * a "where: what" text for a value it bounds or leaves out. StoredRecordLimits::From works out the
 * ends first; a numeric end it cannot work out stays kNone, which no 32-bit value exceeds.
 * BoundStoredValues then passes one Bounder through the wallet, the hero, the claims and the plain
 * fields, so the texts land in the caller's list in the order of the checks. Fields are written
 * directly, not through their setters, so no change event is raised.
 */
#include "foundation/data/stored_record_bounds.h"

#include <algorithm>

#include "foundation/data/game_config.h"
#include "foundation/data/gear.h"
#include "foundation/data/number_text.h"

namespace {

// A name typed in the game is a few characters; one of millions is not a name but a broken file
// (and laying it out as a label would take gigabytes).
constexpr size_t kMaxUserNameBytes = 256;
// Rarities count from 0 and tiers from 1, so with tiers 1..6 the last rarity is 5.
constexpr int32_t kLastRarity = kGearTierCount - 1;

std::string At(const std::string& list, size_t i) { return list + "[" + FormatInt(static_cast<int64_t>(i)) + "]"; }

class Bounder {
 public:
  explicit Bounder(std::vector<std::string>& problems) : problems_(problems) {}

  // Puts `value` into lowest..highest, as a problem at `where` when it was outside.
  template <typename Int>
  void Range(Int& value, Int lowest, Int highest, const std::string& where) {
    // For hero level 0 with bounds 1..50 the text is "Character.level: 0 is below 1; 1 is used".
    // It is built before the assignment because it quotes the old value.
    if (value < lowest) {
      problems_.push_back(where + ": " + FormatInt(value) + " is below " + FormatInt(lowest) + "; " +
                          FormatInt(lowest) + " is used");
      value = lowest;
    } else if (value > highest) {
      problems_.push_back(where + ": " + FormatInt(value) + " is above " + FormatInt(highest) + "; " +
                          FormatInt(highest) + " is used");
      value = highest;
    }
  }
  template <typename Int>
  void AtLeast(Int& value, Int lowest, const std::string& where) {
    Range(value, lowest, std::numeric_limits<Int>::max(), where);
  }

  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  // Leaves out the attributes of kinds the game does not have.
  void KnownKinds(Attribute& set, const std::string& where) {
    auto& data = set.data;
    // Reports first and removes afterwards, so that the index in a text is the item's place in the
    // list before the removal.
    for (size_t i = 0; i < data.size(); ++i) {
      const int32_t kind = static_cast<int32_t>(data[i].attributeID);
      if (kind >= 0 && kind < kAttributeKindCount) continue;
      Problem(At(where, i) + ".atributeID: no attribute " + FormatInt(kind) + "; left out");
    }
    // This test must stay the exact opposite of the one in the loop; otherwise an item would
    // vanish without a text, or be reported and kept.
    std::erase_if(data, [](const IAttributeItem& item) {
      const int32_t kind = static_cast<int32_t>(item.attributeID);
      return kind < 0 || kind >= kAttributeKindCount;
    });
  }

 private:
  std::vector<std::string>& problems_;
};

void BoundWallet(UserInventory& wallet, const StoredRecordLimits& limits, Bounder& bound) {
  std::vector<GameItem> kept;
  // Builds the wallet anew in kept: the first entry of a kind stays, in its order, and the amounts
  // of later ones are not added to it. Gold 5 followed by Gold 7 leaves Gold 5.
  for (size_t i = 0; i < wallet.items.size(); ++i) {
    GameItem item = wallet.items[i];
    const std::string where = At("Inventory.items", i);
    const int32_t key = static_cast<int32_t>(item.key);
    if (key < 0 || key >= kItemKeyCount) {
      bound.Problem(where + ".key: no item kind " + FormatInt(key) + "; left out");
      continue;
    }
    if (std::any_of(kept.begin(), kept.end(), [&](const GameItem& k) { return k.key == item.key; })) {
      bound.Problem(where + ".key: a second entry of " + ItemKeyName(item.key) + "; left out");
      continue;
    }
    bound.AtLeast<int64_t>(item.amount, 0, where + ".amount");
    kept.push_back(item);
  }
  for (ItemKey kind : limits.walletKinds) {
    if (std::any_of(kept.begin(), kept.end(), [&](const GameItem& k) { return k.key == kind; })) continue;
    bound.Problem("Inventory.items: no " + ItemKeyName(kind) + "; 0 is held");
    kept.push_back(GameItem(kind, 0));
  }
  wallet.items = std::move(kept);
}

void BoundHero(UserCharacterData& hero, const StoredRecordLimits& limits, Bounder& bound) {
  bound.Range<int32_t>(hero.level, 1, limits.maxHeroLevel, "Character.level");
  bound.AtLeast<int32_t>(hero.exp, 0, "Character.exp");
  bound.AtLeast<int32_t>(hero.combatPower, 0, "Character.combatPower");
  bound.AtLeast<int32_t>(hero.pvpRank, 0, "Character.pvpRank");
  bound.KnownKinds(hero.viewAttribute, "Character.viewAtrribute.data");
  std::vector<Gear> kept;
  for (size_t i = 0; i < hero.gears.size(); ++i) {
    Gear& gear = hero.gears[i];
    const std::string where = At("Character.gears", i);
    // The first piece of a slot wins. Testing this before the ranges gives a left-out piece one
    // text instead of several.
    if (std::any_of(kept.begin(), kept.end(), [&](const Gear& k) { return k.id == gear.id; })) {
      bound.Problem(where + ".id: a second piece in slot " + FormatInt(gear.id) + "; left out");
      continue;
    }
    bound.Range<int32_t>(gear.level, 1, limits.maxHeroLevel, where + ".level");
    bound.Range<int32_t>(gear.tier, 1, kGearTierCount, where + ".tier");
    bound.KnownKinds(gear.itemAttribute, where + ".itemAttribute.data");
    kept.push_back(std::move(gear));
  }
  hero.gears = std::move(kept);
}

void BoundClaims(ClaimRewardProcess& claims, const StoredRecordLimits& limits, Bounder& bound) {
  bound.Range<int32_t>(claims.currentChapterRewardClaimed, 0, limits.chapterCount,
                       "claimProcess.currentChapterRewardCLaimed");
  bound.Range<int32_t>(claims.currentChapterBonusRewardClaimed, 0, limits.chapterCount,
                       "claimProcess.currentChapterBonusRewardCLaimed");
  // Tests the upper end; numbers below 1 in a stored list are already dropped by the JSON reader.
  // With chapterCount at kNone nothing is beyond.
  const auto beyond = [&](std::vector<int32_t>& chapters, const char* where) {
    for (size_t i = 0; i < chapters.size(); ++i)
      if (chapters[i] > limits.chapterCount)
        bound.Problem(At(where, i) + ": chapter " + FormatInt(chapters[i]) + " does not exist; left out");
    std::erase_if(chapters, [&](int32_t c) { return c > limits.chapterCount; });
  };
  beyond(claims.chapterRewardsClaimedAhead, "claimProcess.chapterRewardsClaimedAhead");
  beyond(claims.chapterBonusRewardsClaimedAhead, "claimProcess.chapterBonusRewardsClaimedAhead");
  // Comes last, so that it works on counters and lists already held to the chapter count.
  claims.Normalize();
}

}  // namespace

StoredRecordLimits StoredRecordLimits::From(const GameConfig* configOrNull, const UserData& defaultRecord) {
  StoredRecordLimits limits;
  // A count or level of 0 or less gives kNone, no limit, because a range such as 1..0 would hold
  // no value. 60 stays 60, and 0 or -1 becomes kNone.
  const auto positive = [](int64_t n) { return n > 0 ? static_cast<int32_t>(std::min<int64_t>(n, kNone)) : kNone; };
  limits.worstRank = positive(defaultRecord.rankTower);
  for (const GameItem& item : defaultRecord.Inventory.items)
    if (std::find(limits.walletKinds.begin(), limits.walletKinds.end(), item.key) == limits.walletKinds.end())
      limits.walletKinds.push_back(item.key);
  if (!configOrNull) return limits;
  const GameConfig& config = *configOrNull;
  limits.maxHeroLevel = positive(config.CharacterConfig().upgradeConfig.maxLevel);
  const size_t dummyLevels = config.DummyConfig().dummyConfig.size();
  // Levels count from 0: 20 entries make 19 the last. An empty list is ruled out first because
  // dummyLevels - 1 would wrap around to a huge number.
  if (dummyLevels > 0) limits.lastDummyLevel = static_cast<int32_t>(std::min<size_t>(dummyLevels - 1, kNone));
  // Here 0 is a real limit, no gifts at all, so positive() does not fit; a negative number means
  // no limit.
  limits.giftsPerDay = config.BonusGiftConfig().numPerDay >= 0 ? config.BonusGiftConfig().numPerDay : kNone;
  limits.chapterCount = positive(static_cast<int64_t>(config.CampaignConfig().chapterConfigs.size()));
  return limits;
}

void BoundStoredValues(UserData& record, const StoredRecordLimits& limits, std::vector<std::string>& problems) {
  Bounder bound(problems);
  BoundWallet(record.Inventory, limits, bound);
  BoundHero(record.Character, limits, bound);
  for (const MiniGameRecordRow& row : kMiniGameRecord)
    bound.Range<int32_t>(record.minigameData.*(row.level), 0, StoredRecordLimits::kMaxProgress,
                         std::string("minigameData.") + row.saveKey);
  bound.Range<int32_t>(record.currentStage, 0, StoredRecordLimits::kMaxProgress, "currentStage");
  BoundClaims(record.claimProcess, limits, bound);
  // A kind outside the enum is dropped, not moved to the nearest one; null is a state the record
  // has anyway. NONE itself is accepted.
  if (record.statSelect) {
    const int32_t kind = static_cast<int32_t>(record.statSelect->attributeID);
    if (kind < 0 || kind > static_cast<int32_t>(IAttribute::NONE)) {
      bound.Problem("statSelect.atributeID: no attribute " + FormatInt(kind) + "; null is used");
      record.statSelect.reset();
    }
  }
  bound.Range<int32_t>(record.rankTower, 1, limits.worstRank, "rankTower");
  bound.Range<int32_t>(record.npcRewardReceived, 0, limits.giftsPerDay, "npcRewardReceived");
  bound.AtLeast<int64_t>(record.combatPower, 0, "combatPower");
  bound.Range<int32_t>(record.dummyLevel, 0, limits.lastDummyLevel, "dummyLevel");
  UserDataSaveAuto& autoRun = record.userDataSaveAuto;
  bound.AtLeast<int32_t>(autoRun.foodAmount, 0, "userDataSaveAuto.foodAmount");
  bound.Range<int32_t>(autoRun.rarityAuto, -1, kLastRarity, "userDataSaveAuto.rarityAuto");
  // Range compares and prints integers, so the kind goes through n and back. A kind past NONE
  // becomes NONE, a negative one kind 0.
  const auto wanted = [&](IAttribute& kind, const char* where) {
    int32_t n = static_cast<int32_t>(kind);
    bound.Range<int32_t>(n, 0, static_cast<int32_t>(IAttribute::NONE), where);
    kind = static_cast<IAttribute>(n);
  };
  wanted(autoRun.attributeAuto11, "userDataSaveAuto.attributeAuto11");
  wanted(autoRun.attributeAuto12, "userDataSaveAuto.attributeAuto12");
  if (record.userName && record.userName->size() > kMaxUserNameBytes) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) until the cut is at the start of a
    // character. With a three-byte character at bytes 255 to 257, byte 256 is a continuation byte,
    // so the cut moves to 255 and the name keeps bytes 0 to 254. Index 256 exists because the size
    // is above 256.
    size_t cut = kMaxUserNameBytes;
    while (cut > 0 && (static_cast<unsigned char>((*record.userName)[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    problems.push_back("userName: " + FormatInt(static_cast<int64_t>(record.userName->size())) +
                       " bytes long; cut to its first " + FormatInt(static_cast<int64_t>(cut)));
    record.userName->resize(cut);
  }
}
