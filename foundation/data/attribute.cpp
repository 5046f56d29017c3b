/*
 * Merges, scales and weighs sets of combat statistics. The merging constructor and the whole-set
 * AddValue both pass through the single-item AddValue, which finds a kind with GetAttribute and
 * appends it when absent. OutPut then turns the increase fractions into larger base values, and
 * GetPower reduces a set to one number using a second set as weights. Random picks and random
 * scaling draw from SharedRandom, so they need a running engine.
 */
#include "foundation/data/attribute.h"

#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/math/mathf.h"
#include "foundation/core/shared_random.h"

// With ATK 100 in base, and ATK 20 and HP 50 in commit, the result is ATK 120 and HP 50.
Attribute::Attribute(const Attribute& base, const Attribute& commit) : data(base.data) { AddValue(commit); }

Attribute::Attribute(const Attribute& base, int n) : data(base.data) {
  for (auto& item : data) item.value = item.value * static_cast<float>(n);
}

Attribute::Attribute(const Attribute& base, float f) : data(base.data) {
  for (auto& item : data) item.value = item.value * f;
}

IAttributeItem* Attribute::GetAttribute(IAttribute kind) {
  for (auto& item : data)
    if (item.attributeID == kind) return &item;
  return nullptr;
}

const IAttributeItem* Attribute::GetAttribute(IAttribute kind) const {
  for (const auto& item : data)
    if (item.attributeID == kind) return &item;
  return nullptr;
}

float Attribute::GetValue(IAttribute kind) const {
  const IAttributeItem* item = GetAttribute(kind);
  return item ? item->value : 0.0f;
}

std::optional<IAttributeItem> Attribute::GetRandom() const {
  // Returns before the draw, so an empty set does not use up a random number.
  if (data.empty()) return std::nullopt;
  const int count = engine::mathf::ClampCast<int>(data.size());
  const int index = SharedRandom().Range(0, count);
  return data[static_cast<size_t>(index)];
}

void Attribute::AddValue(const Attribute& other) {
  // `other` may be this very set; walk a copy of its items.
  if (&other == this) {
    const auto items = other.data;
    for (const auto& item : items) AddValue(item);
    return;
  }
  for (const auto& item : other.data) AddValue(item);
}

void Attribute::AddValue(const IAttributeItem& item) {
  if (IAttributeItem* own = GetAttribute(item.attributeID))
    own->value = own->value + item.value;
  else
    data.push_back(item);
}

void Attribute::SetValue(const Attribute& other) {
  // Walking a copy keeps the loop independent of data, even when other is this same set.
  const auto items = other.data;
  for (const auto& item : items) {
    if (IAttributeItem* own = GetAttribute(item.attributeID))
      own->value = item.value;
    else
      data.push_back(item);
  }
}

void Attribute::AddValue(float f) {
  for (auto& item : data) item.value = item.value * f;
}

void Attribute::AddValueRandom(float min, float max) {
  engine::Random& random = SharedRandom();
  // Each item gets its own draw: a draw of 0.05 turns 200 into 210, while the next item may shrink
  // if min is negative.
  for (auto& item : data) item.value = item.value * (1.0f + random.Range(min, max));
}

// Call it once per merged set. The increase items stay in place, so a second call compounds them:
// ATK 100 with an increase of 0.2 becomes 120, then 144.
void Attribute::OutPut() {
  const std::pair<IAttribute, IAttribute> pairs[] = {
      {IAttribute::ATK, IAttribute::ATK_INCREASED},
      {IAttribute::DEF, IAttribute::DEF_INCREASED},
      {IAttribute::HP, IAttribute::HP_INCREASED},
  };
  for (const auto& [baseKind, increaseKind] : pairs) {
    const IAttributeItem* increase = GetAttribute(increaseKind);
    if (!increase || increase->value == 0.0f) continue;
    if (IAttributeItem* base = GetAttribute(baseKind)) base->value = base->value * (1.0f + increase->value);
  }
}

int64_t Attribute::GetPower(const Attribute& attributeFactor) const {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  int64_t sum = 0;
  for (const auto& item : data) {
    // Each product is cut separately: 10.5 x 3 gives 31 and 2.5 x 1 gives 2, so the sum is 33,
    // although the exact total is 34.
    const float product = item.value * attributeFactor.GetValue(item.attributeID);
    // A product past the float range is a power beyond any bound, not an unknown one: it
    // saturates by its sign, where the conversion would give the lowest value for infinity.
    const int64_t part = std::isinf(product) ? (product > 0.0f ? kMax : kMin)
                                             : engine::mathf::SaturatingCast<int64_t>(product);
    // The limit is compared with part moved to the other side, because computing sum + part first
    // could itself overflow. A sum held at a limit can still move back when a later part has the
    // opposite sign.
    if (part > 0 && sum > kMax - part)
      sum = kMax;
    else if (part < 0 && sum < kMin - part)
      sum = kMin;
    else
      sum += part;
  }
  return sum;
}
