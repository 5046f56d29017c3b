#pragma once
// The scene: owns every object, runs the lifecycle callbacks and the per-frame loops, and
// performs deferred destruction at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return *engine_; }

  // A new object at the root (or under parent), active, with local pose at the origin.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  // Destruction is deferred to the end of the frame; handles read empty at once.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyChildren(Transform& parent);

  void DontDestroyOnLoad(GameObject& object);
  // Destroys every root object not marked to survive scene loads.
  void UnloadNonPersistent();

  // Objects made while a build scope is open get their creation and enable steps only when the
  // outermost scope closes, so that every object of a template or scene exists (and can be
  // found) before any creation step runs.
  void BeginBuild();
  void EndBuild();
  bool IsBuilding() const { return buildDepth_ > 0; }

  // Lookup in scene order (roots in order, depth first). Objects whose creation step has not run
  // are included; destroyed ones are not.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    Visit([&](GameObject& go) {
      if (!includeInactive && !go.activeInHierarchy()) return true;
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    Visit([&](GameObject& go) {
      if (includeInactive || go.activeInHierarchy())
        for (T* t : go.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // An active object by name, or by "root/child/..." path.
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  const std::vector<Transform*>& RootOrder() const { return roots_; }
  std::vector<Transform*>& MutableRootOrder() { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }

  // Frame phases, called by the engine's frame loop.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();

  // Runs a callback of a component, catching and logging what escapes it.
  static void SafeCall(Component& component, const char* callback, const std::function<void()>& fn);

 private:
  friend class GameObject;
  friend class Component;

  // Visitor returns false to stop.
  void Visit(const std::function<bool(GameObject&)>& visitor) const;
  bool VisitFrom(Transform& t, const std::function<bool(GameObject&)>& visitor) const;

  void OnComponentAttached(GameObject& object, Component& component);
  void RefreshActive(GameObject& object);
  void ActivateCallbacks(GameObject& object);
  void DeactivateCallbacks(GameObject& object);
  void Awaken(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void SetComponentEnabled(Component& c, bool value);
  void MarkDestroyed(GameObject& object);
  void StopRoutinesOf(Component& c);
  void CompactRunning();
  void Release(GameObject& object);

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> running_;  // enabled components in enable order; holes until compaction
  bool runningHasHoles_ = false;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<GameObject>> buildList_;
  int buildDepth_ = 0;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  bool tearingDown_ = false;
};

// Opens a build scope for as long as it lives.
class BuildScope {
 public:
  explicit BuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
  ~BuildScope() { scene_.EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  Scene& scene_;
};

}  // namespace engine
