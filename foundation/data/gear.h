#pragma once
// Gear: the hero wears up to nine pieces, one per slot id (0 to 8), each with its own
// attributes. GearAsset is the catalogue entry of a slot: its name and one icon and name per tier.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/attribute.h"

enum class GearType : int32_t { ATK = 0, HP = 1, DEF = 2, SPEED = 3 };

// A gear's rarity is its tier - 1.
enum class ItemTier : int32_t { common = 0, rare = 1, epic = 2, legendary = 3, mythical = 4, ultimate = 5, none = -1 };

inline constexpr int kGearSlotCount = 9;
inline constexpr int kGearTierCount = 6;

struct Gear {
  int32_t id = 0;     // the slot, 0 to 8; also the key of its GearAsset
  int32_t level = 0;
  int32_t tier = 0;   // counted from 1
  Attribute itemAttribute;

  // `value` is not used.
  void Upgrade(const Attribute& a, float value);
  void Refine(const Attribute& a) { itemAttribute = a; }
  void Change(const Attribute& a) { itemAttribute = a; }

  bool operator==(const Gear&) const = default;
};

// One tier's look of a slot.
struct Item {
  std::string icon;  // sprite name
  std::string name;
};

class GearAsset {
 public:
  GearAsset() = default;
  GearAsset(int32_t id, std::string fullName, std::vector<Item> icons)
      : id_(id), fullName_(std::move(fullName)), icons_(std::move(icons)) {}

  int32_t ID() const { return id_; }
  const std::string& FullName() const { return fullName_; }
  const std::vector<Item>& icons() const { return icons_; }

  // Entry `level` (a tier; 0 is the empty slot). A tier the catalogue lacks logs an error and
  // gives the empty slot's entry, or "" when even that is missing.
  const std::string& GetIcon(int level) const;
  const std::string& GetName(int tier) const;

 private:
  const Item* Entry(int tier) const;

  int32_t id_ = 0;
  std::string fullName_;
  std::vector<Item> icons_;
};
