#pragma once
// Templates: named builders that make a fresh object tree. Instantiate runs the builder inside a
// build scope, so the copy's creation and enable steps run at once, when the whole tree exists;
// its start steps come before its first update.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Scene;

struct Template {
  std::string name;
  // Builds the tree under `parent` (may be null) and returns its root.
  std::function<GameObject&(Scene& scene, Transform* parent)> build;

  bool Valid() const { return static_cast<bool>(build); }
};

// Under parent (or at the root), at the template's own local pose. The copy is named
// "<name>(Clone)" as the editor names copies.
GameObject& Instantiate(Scene& scene, const Template& tmpl, Transform* parent = nullptr);
GameObject& Instantiate(Scene& scene, const Template& tmpl, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
