/*
 * Applies upgrades to a worn piece and looks up a slot's icon and name by tier, falling back to
 * entry 0 for a tier out of range.
 */
#include "foundation/data/gear.h"

#include "engine/log/log.h"
#include "foundation/data/number_text.h"

void Gear::Upgrade(const Attribute& a, float) {
  // The new attributes replace the old ones, so the caller passes the full result, not an
  // increase.
  itemAttribute = a;
  level = level + 1;
}

const Item* GearAsset::Entry(int tier) const {
  if (tier >= 0 && static_cast<size_t>(tier) < icons_.size()) return &icons_[static_cast<size_t>(tier)];
  engine::LogError("GearAsset " + FormatInt(id_) + " (" + fullName_ + "): no icon entry for tier " + FormatInt(tier) +
                   "; showing the empty slot");
  return icons_.empty() ? nullptr : &icons_.front();
}

const std::string& GearAsset::GetIcon(int level) const {
  // The function returns a reference, so the fallback string must outlive the call; a plain local
  // would dangle.
  static const std::string none;
  const Item* entry = Entry(level);
  return entry ? entry->icon : none;
}

const std::string& GearAsset::GetName(int tier) const {
  static const std::string none;
  const Item* entry = Entry(tier);
  return entry ? entry->name : none;
}
