#pragma once
// An agent's components by type, looked up on its object once and then kept (a handle, so a
// destroyed component reads as absent and is looked up again).
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::planning {

class ComponentLookup {
 public:
  explicit ComponentLookup(GameObject& owner) : owner_(&owner) {}

  template <typename T>
  T* Get() {
    auto it = cache_.find(std::type_index(typeid(T)));
    if (it != cache_.end())
      if (Component* c = it->second.Get()) return static_cast<T*>(c);
    T* found = owner_->GetComponent<T>();
    if (found) cache_[std::type_index(typeid(T))] = found->ref();
    return found;
  }

  GameObject& owner() const { return *owner_; }

 private:
  GameObject* owner_;
  std::unordered_map<std::type_index, Ref<Component>> cache_;
};

}  // namespace engine::planning
