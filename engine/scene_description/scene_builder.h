#pragma once
// Making the objects of a scene description: the object tree with names, tags, layers and active
// flags as authored, sprite renderers, 2D bodies and their fixtures (a child's colliders join the
// nearest body above it), revolute joints, and the game's components through its factories.
// Everything is made inside one build scope, so every object exists before any creation step.
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene_description/scene_description.h"

namespace engine::scene_description {

// On every object that has a body: the body's id in the engine's 2D world.
class BodyHandle : public Component {
 public:
  physics2d::BodyId id;
  physics2d::PhysicsWorld2D& world() const;
};

// Adds a game component for a block to its object.
using ComponentFactory = std::function<void(GameObject& object, const ComponentDesc& block)>;
using ComponentFactories = std::map<std::string, ComponentFactory>;

// The scene's objects under a new object `rootName` at `parent` (world pose: the parent's).
GameObject& BuildScene(Scene& scene, const SceneDesc& desc, const std::string& rootName, Transform* parent,
                       const ComponentFactories& factories);

// One object tree (a template) under `parent`, at `localPosition`.
GameObject& BuildObject(Scene& scene, const ObjectDesc& desc, Transform* parent, Vector2 localPosition,
                        const ComponentFactories& factories);

}  // namespace engine::scene_description
