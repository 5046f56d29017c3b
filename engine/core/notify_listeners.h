#pragma once
// Calling listeners on an object: the contact events of both physics worlds and the 3D character
// mover's hits.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// Calls `call(listener)` on each enabled component of `object` that implements Listener, in
// component order, for as long as `stillValid()` holds.
template <typename Listener, typename Valid, typename Call>
void NotifyListeners(GameObject& object, const char* what, Valid&& stillValid, Call&& call) {
  std::vector<Ref<Component>> targets;
  for (const auto& c : object.components())
    if (!c->IsDestroyed() && dynamic_cast<Listener*>(c.get())) targets.push_back(c->ref());
  for (const Ref<Component>& ref : targets) {
    if (!stillValid()) return;
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    Scene::SafeCall(*c, what, [&] { call(*dynamic_cast<Listener*>(c)); });
  }
}

}  // namespace engine
