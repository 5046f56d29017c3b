#pragma once
// One combat statistic: a kind and its value.
#include <string>

#include "foundation/data/attribute_kind.h"

struct IAttributeItem {
  IAttribute attributeID;
  float value;

  IAttributeItem(IAttribute kind, float v) : attributeID(kind), value(v) {}

  IAttributeItem Clone() const { return *this; }
  // Grows the value by the fraction v, by at least 0.01 for ASPEED and 1 for the other kinds.
  void AddValue(float v);

  const char* GetTitle() const { return AttributeTitle(attributeID); }
  // The stat line ("ATK: 120", "CRIT RATE: 25%").
  std::string GetText(bool isInt) const;
  // The number alone, for the gear views ("120", "25%").
  std::string GetNumber(bool isInt) const;

  bool operator==(const IAttributeItem&) const = default;
};
