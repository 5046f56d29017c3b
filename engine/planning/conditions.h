#pragma once
// The facts a goal or an action asks for, and what an action does to them. Amounts of effects
// are not simulated: an effect only says which way it moves its key.
#include "engine/planning/keys.h"

namespace engine::planning {

enum class Comparison { GreaterThan, GreaterThanOrEqual, SmallerThan, SmallerThanOrEqual };
enum class EffectType { Increase, Decrease };

struct Condition {
  KeyRef key;
  Comparison comparison = Comparison::GreaterThanOrEqual;
  int amount = 0;

  bool operator==(const Condition& o) const {
    return key == o.key && comparison == o.comparison && amount == o.amount;
  }
};

struct Effect {
  KeyRef key;
  EffectType type = EffectType::Increase;
};

constexpr bool Holds(Comparison comparison, int value, int amount) {
  switch (comparison) {
    case Comparison::GreaterThan: return value > amount;
    case Comparison::GreaterThanOrEqual: return value >= amount;
    case Comparison::SmallerThan: return value < amount;
    case Comparison::SmallerThanOrEqual: return value <= amount;
  }
  return false;
}

// An increase can bring a key up to a lower bound, a decrease down to an upper one.
constexpr bool MovesTowards(EffectType effect, Comparison comparison) {
  const bool wantsMore = comparison == Comparison::GreaterThan || comparison == Comparison::GreaterThanOrEqual;
  return wantsMore == (effect == EffectType::Increase);
}

}  // namespace engine::planning
