#pragma once
// What a plan talks about. A world key is an integer fact about the agent's world; a target key
// names a place an action goes to. Both are empty classes the game derives; a key is known to
// the planner by its type.
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/type_name.h"

namespace engine::planning {

class WorldKey {};
class TargetKey {};

struct KeyRef {
  std::type_index type = typeid(void);
  std::string name;

  template <typename K>
  static KeyRef Of() {
    return {std::type_index(typeid(K)), SimpleTypeName(typeid(K))};
  }
  bool operator==(const KeyRef& other) const { return type == other.type; }
};

}  // namespace engine::planning
