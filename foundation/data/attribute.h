#pragma once
// A set of combat statistics: (kind, value) items in the order their kinds were first added.
// A kind may in principle appear more than once; every lookup takes the first item of a kind.
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/data/attribute_item.h"

class Attribute {
 public:
  std::vector<IAttributeItem> data;

  Attribute() = default;
  explicit Attribute(std::vector<IAttributeItem> items) : data(std::move(items)) {}
  // A copy of base with every item of commit merged in by addition.
  Attribute(const Attribute& base, const Attribute& commit);
  // A copy of base with every value multiplied.
  Attribute(const Attribute& base, int n);
  Attribute(const Attribute& base, float f);

  Attribute(const Attribute&) = default;
  Attribute& operator=(const Attribute&) = default;
  Attribute(Attribute&&) = default;
  Attribute& operator=(Attribute&&) = default;

  std::vector<IAttributeItem>& Data() { return data; }
  const std::vector<IAttributeItem>& Data() const { return data; }

  IAttributeItem* GetAttribute(IAttribute kind);
  const IAttributeItem* GetAttribute(IAttribute kind) const;
  // 0 when the set has no item of the kind.
  float GetValue(IAttribute kind) const;
  // A copy of one item chosen uniformly (one integer draw); none for an empty set.
  std::optional<IAttributeItem> GetRandom() const;

  void Reset() { data.clear(); }
  bool isBlank() const { return data.empty(); }
  void Clone(const Attribute& base) { data = base.data; }
  std::vector<IAttributeItem> CloneData() const { return data; }

  // Merge by addition: an existing kind gains the value, a new kind is appended.
  void AddValue(const Attribute& other);
  void AddValue(const IAttributeItem& item);
  // Merge by assignment: an existing kind takes the value, a new kind is appended.
  void SetValue(const Attribute& other);
  // Multiplies every value (a scaling, whatever the name says).
  void AddValue(float f);
  // Multiplies every value by (1 + r), r drawn for each item in list order from [min, max].
  void AddValueRandom(float min, float max);

  // Applies ATK_INCREASED, DEF_INCREASED and HP_INCREASED, in that order, to their base kinds;
  // the increase items stay. An increase whose base kind is missing is left unapplied.
  void OutPut();
  void OutPut(const Attribute& base) { data = base.data; }

  // Sum over the items of value x weight, each product cut toward zero before summing; a kind
  // without a weight counts 0. Saturates instead of overflowing.
  int64_t GetPower(const Attribute& attributeFactor) const;

  bool operator==(const Attribute&) const = default;
};
