/*
 * Covers the parts of an object that need the whole Scene type: activity changes and new
 * components are passed to the scene, which decides what callbacks run.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Handles share this flag and may outlive the object, so it must be cleared before the memory
  // goes.
  lifetime_->alive = false;
  for (auto& c : components_) c->lifetime_->alive = false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  scene_->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before the scene is told, because Awake may run inside that call and use the object.
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->OnComponentAttached(*this, c);
}

void GameObject::OnHierarchyChanged() { scene_->RefreshActive(*this); }

}  // namespace engine
