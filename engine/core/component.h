#pragma once
// Base of every behaviour attached to a scene object. A component runs only while it is enabled
// and its object is active in the hierarchy. The callbacks, in the order they come:
//   Awake (creation step) -> OnEnable -> Start (once, before the first Update, after the code that
//   created it has returned) -> FixedUpdate / Update / LateUpdate -> OnDisable -> OnDestroy.
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class Engine;
class GameObject;
class LinkList;
class Routine;
class Scene;
class Transform;

using RoutineId = unsigned long long;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return !lifetime_->alive; }

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Timed routines run on the main thread and stop when this component's object is deactivated
  // or destroyed. Starting one runs it at once up to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  template <typename T>
  Ref<T> RefAs() {
    return Ref<T>(static_cast<T*>(this), lifetime_);
  }
  Ref<Component> ref() { return Ref<Component>(this, lifetime_); }

  // The links this component's builder always sets, checked when the build that made it ends
  // (engine/core/links.h). Optional links are not listed.
  virtual void RequiredLinks(LinkList& links) { (void)links; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  int updateSlot_ = -1;  // index in the scene's list of running components
  int routineCount_ = 0;
};

}  // namespace engine
