#pragma once
// Small builders and readers shared by the foundation's tests.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "foundation/data/attribute.h"
#include "tests/support/shipped_file.h"

using test_support::ShippedFile;

inline Attribute Set(std::initializer_list<std::pair<IAttribute, float>> items) {
  Attribute out;
  for (const auto& [kind, value] : items) out.data.emplace_back(kind, value);
  return out;
}

// gtest's printer for attribute sets: "{ATK 15, HP 100}".
inline void PrintTo(const Attribute& set, std::ostream* os) {
  *os << "{";
  for (size_t i = 0; i < set.data.size(); ++i)
    *os << (i ? ", " : "") << AttributeName(set.data[i].attributeID) << " " << set.data[i].value;
  *os << "}";
}

// Same kinds in the same order, values equal to within 4 units in the last place.
inline ::testing::AssertionResult SetsNear(const Attribute& actual, const Attribute& expected) {
  bool same = actual.data.size() == expected.data.size();
  for (size_t i = 0; same && i < actual.data.size(); ++i) {
    same = actual.data[i].attributeID == expected.data[i].attributeID &&
           ::testing::internal::FloatingPoint<float>(actual.data[i].value)
               .AlmostEquals(::testing::internal::FloatingPoint<float>(expected.data[i].value));
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not "
                                       << ::testing::PrintToString(expected);
}

// An engine configuration with only the seed chosen.
inline engine::EngineConfig SeededConfig(uint64_t seed) {
  engine::EngineConfig config;
  config.seed = seed;
  return config;
}
