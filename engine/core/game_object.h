/*
 * Keeps an object's components and answers typed searches over them, upwards and downwards through
 * the transform tree. The searches compare by dynamic_cast, so a base class or an interface works
 * as the type asked for. Destroyed components stay in the list until the scene flushes them, and
 * the searches pass over them. The scene, as a friend, maintains the activity, destruction and
 * build flags.
 */
#pragma once
// A scene object: name, tag, layer, own active flag, transform and components. Owned by its scene.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // True when this object and its ancestors are all switched on. It is a stored copy that
  // Scene::RefreshActive updates, not worked out on each call.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  bool IsDestroyed() const { return !lifetime_->alive; }
  Ref<GameObject> ref() { return Ref<GameObject>(this, lifetime_); }

  // On an active object outside a build scope, Awake and OnEnable have already run when this
  // returns, so values the caller sets afterwards come too late for them. Inside a build scope
  // both wait for its end.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  // Gives the first match in the order of attachment, or null. Disabled components count as
  // matches.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object included, in sibling order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // An inactive object hides its whole subtree, as nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Starts at this object, then climbs to the root. Unlike the child searches it ignores whether
  // objects are active.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  // The raw list, which still holds destroyed components until the flush; callers check
  // IsDestroyed themselves.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void OnHierarchyChanged();
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
  // Set only on the object handed to Scene::Destroy, while lifetime_ goes dead for its whole
  // subtree. The flush needs the difference to find the topmost destroyed object.
  bool destroyQueued_ = false;
  // Position in the scene's objects_, which lets Release remove the object without a search. It
  // must be updated whenever the scene moves the entry.
  size_t sceneIndex_ = 0;
  bool pendingCreation_ = false;  // made inside a build scope; its creation steps come at the scope's end
  std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
  Transform transform_;
  // Declared after transform_ and lifetime_, so components are destroyed first and those two still
  // exist meanwhile. Owning pointers keep component addresses stable when the list grows.
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
