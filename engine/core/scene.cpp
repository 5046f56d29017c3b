/*
 * Owns the objects and runs their components' callbacks. Outside a build scope, a component added
 * to an active object gets Awake and OnEnable at once; inside one, they wait for the outermost
 * EndBuild. Enabling gives a component a slot in running_ and queues its Start, and the update
 * loops skip it until RunPendingStarts has run that. Destroy marks things dead at once, but their
 * last callbacks and the release of memory wait for FlushDestroys. Callbacks may re-enter the
 * scene, so flags change before a callback and are read again after it.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/core/type_name.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(&engine) {}

Scene::~Scene() {
  // Tear down without callbacks: the engine is going away.
  tearingDown_ = true;
  for (auto& o : objects_) {
    o->lifetime_->alive = false;
    for (auto& c : o->components_) c->lifetime_->alive = false;
  }
  objects_.clear();
}

// Keeps one failing callback from stopping the rest. The component is read for the message after
// fn has thrown, so it must still be in memory; Destroy only queues it, which keeps that true.
void Scene::SafeCall(Component& component, const char* callback, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogError("Exception in " + SimpleTypeName(typeid(component)) + "." + callback + " on '" +
             component.gameObject().name() + "': " + e.what());
  } catch (...) {
    LogError("Unknown exception in " + SimpleTypeName(typeid(component)) + "." + callback + " on '" +
             component.gameObject().name() + "'");
  }
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& go = *owned;
  // Taken before the push, so it is the index the object is about to get.
  go.sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  // The object is linked into the tree at once; only its component callbacks are held back.
  if (buildDepth_ > 0) {
    go.pendingCreation_ = true;
    buildList_.push_back(go.ref());
  }
  if (parent) {
    go.transform_.parent_ = parent;
    parent->children_.push_back(&go.transform_);
    // A new object's own flag is on, so its effective state is simply its parent's.
    go.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(&go.transform_);
  }
  return go;
}

// Scopes nest: only the EndBuild that brings the depth back to 0 does the work.
void Scene::BeginBuild() { ++buildDepth_; }

void Scene::EndBuild() {
  if (buildDepth_ <= 0 || --buildDepth_ > 0) return;
  std::vector<Ref<GameObject>> built;
  // Swapped out so that a build begun by one of the callbacks below collects into a fresh list.
  built.swap(buildList_);
  // Cleared on all objects before any callback runs, so that a component added from a callback
  // gets its own callbacks at once.
  for (auto& r : built)
    if (r) r->pendingCreation_ = false;
  // The builders have set every link by now: each always-set one is checked once, here.
  for (auto& r : built)
    for (size_t i = 0; r && i < r->components_.size(); ++i)
      if (!r->components_[i]->IsDestroyed()) CheckRequiredLinks(*r->components_[i]);
  // All creation steps first, then all enable steps, both in creation order.
  for (auto& r : built) {
    // The handle, the active state and the size are checked on each pass, because an Awake may
    // destroy or deactivate the object or add components to it.
    for (size_t i = 0; r && r->activeInHierarchy_ && i < r->components_.size(); ++i) {
      Component& c = *r->components_[i];
      if (!c.awoken_ && !c.IsDestroyed()) Awaken(c);
    }
  }
  for (auto& r : built) {
    for (size_t i = 0; r && r->activeInHierarchy_ && i < r->components_.size(); ++i) {
      Component& c = *r->components_[i];
      // Skips components that a callback in the meantime has already enabled.
      if (c.awoken_ && c.enabled_ && !c.enableCalled_ && !c.IsDestroyed()) EnableComponent(c);
    }
  }
}

void Scene::OnComponentAttached(GameObject& object, Component& c) {
  // An inactive object's components get Awake later, from ActivateCallbacks.
  if (object.pendingCreation_ || !object.activeInHierarchy_) return;
  Awaken(c);
  // Awake may have disabled or destroyed the component or deactivated its object, so everything is
  // tested again.
  if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy_ && !c.IsDestroyed()) EnableComponent(c);
}

void Scene::Awaken(Component& c) {
  // Set before the call so that an Awake that toggles its own object is not run a second time.
  c.awoken_ = true;
  SafeCall(c, "Awake", [&] { c.Awake(); });
}

void Scene::EnableComponent(Component& c) {
  c.enableCalled_ = true;
  // The slot exists before OnEnable runs, so a component that disables itself there has a slot to
  // clear.
  c.updateSlot_ = static_cast<int>(running_.size());
  running_.push_back(&c);
  // Start runs once in a component's life, so enabling it again queues nothing after that.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(c.ref());
  }
  SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
}

void Scene::DisableComponent(Component& c) {
  c.enableCalled_ = false;
  if (c.updateSlot_ >= 0) {
    // Emptied, not erased: an update loop may be walking running_, and erasing would shift entries
    // under it. CompactRunning closes the gap later.
    running_[static_cast<size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    runningHasHoles_ = true;
  }
  SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::SetComponentEnabled(Component& c, bool value) {
  GameObject& go = c.gameObject();
  // Nothing to run yet in these states; activation or the end of the build reads enabled_ when its
  // turn comes.
  if (go.pendingCreation_ || !go.activeInHierarchy_ || c.IsDestroyed()) return;
  if (value && !c.enableCalled_) {
    if (!c.awoken_) Awaken(c);
    if (c.enabled_ && !c.enableCalled_ && go.activeInHierarchy_) EnableComponent(c);
  } else if (!value && c.enableCalled_) {
    DisableComponent(c);
  }
}

void Scene::StopRoutinesOf(Component& c) {
  if (c.routineCount_ > 0) engine_->routines().StopAllOwnedBy(c);
}

// Invariant: an object is active in the hierarchy when its own flag is on and its parent is
// active. If the result has not changed, the subtree already agrees with it and is not walked.
void Scene::RefreshActive(GameObject& object) {
  Transform* parent = object.transform_.parent_;
  bool shouldBeActive = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (shouldBeActive == object.activeInHierarchy_) return;
  // Stored before the callbacks, so they see the new state and a nested change is compared with
  // it.
  object.activeInHierarchy_ = shouldBeActive;
  if (!object.pendingCreation_ && !object.IsDestroyed()) {
    if (shouldBeActive)
      ActivateCallbacks(object);
    else
      DeactivateCallbacks(object);
  }
  // A callback may have changed this object's state again; children follow whatever holds now.
  std::vector<Ref<GameObject>> children;
  // Copied as handles because the callbacks below may move or destroy children; one that has left
  // this parent is skipped.
  for (Transform* t : object.transform_.children_) children.push_back(t->gameObject().ref());
  for (auto& child : children)
    if (child && child->transform_.parent_ == &object.transform_) RefreshActive(*child);
}

void Scene::ActivateCallbacks(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    // A callback has switched the object off again, and the nested refresh has already done the
    // disabling.
    if (!object.activeInHierarchy_) return;
    Component& c = *object.components_[i];
    if (c.IsDestroyed()) continue;
    if (!c.awoken_) Awaken(c);
    if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy_ && !c.IsDestroyed()) EnableComponent(c);
  }
}

void Scene::DeactivateCallbacks(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (object.activeInHierarchy_) return;
    Component& c = *object.components_[i];
    // Stops routines of disabled components as well; SetComponentEnabled has no such step.
    StopRoutinesOf(c);
    if (c.enableCalled_) DisableComponent(c);
  }
}

// Makes every handle into the subtree read as empty at once. The callbacks still come later, so
// the memory has to stay.
void Scene::MarkDestroyed(GameObject& object) {
  object.lifetime_->alive = false;
  for (auto& c : object.components_) {
    c->lifetime_->alive = false;
    StopRoutinesOf(*c);
  }
  for (Transform* child : object.transform_.children_) MarkDestroyed(child->gameObject());
}

void Scene::Destroy(GameObject& object) {
  // A child of a destroyed object can still be queued by itself; FlushDestroys then drops it in
  // favour of its ancestor.
  if (object.destroyQueued_ || tearingDown_) return;
  object.destroyQueued_ = true;
  MarkDestroyed(object);
  destroyObjects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyQueued_ || tearingDown_) return;
  component.destroyQueued_ = true;
  component.lifetime_->alive = false;
  StopRoutinesOf(component);
  destroyComponents_.push_back(&component);
}

void Scene::DestroyChildren(Transform& parent) {
  // Destroy detaches nothing, so children_ can be walked directly.
  for (Transform* child : parent.children_) Destroy(child->gameObject());
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  // Only root objects can survive on their own; a child goes with its root.
  object.transform_.root()->gameObject().dontDestroyOnLoad_ = true;
}

void Scene::UnloadNonPersistent() {
  std::vector<Transform*> roots = roots_;
  for (Transform* t : roots)
    if (!t->gameObject().dontDestroyOnLoad_) Destroy(t->gameObject());
}

// Depth first, parents before children, inactive objects included. A visitor that returns false
// ends the whole walk.
void Scene::Visit(const std::function<bool(GameObject&)>& visitor) const {
  for (Transform* t : roots_)
    if (!VisitFrom(*t, visitor)) return;
}

bool Scene::VisitFrom(Transform& t, const std::function<bool(GameObject&)>& visitor) const {
  GameObject& go = t.gameObject();
  // Returns true to skip only this subtree and let the walk go on.
  if (go.IsDestroyed()) return true;
  if (!visitor(go)) return false;
  for (Transform* child : t.children_)
    if (!VisitFrom(*child, visitor)) return false;
  return true;
}

// A plain name matches an object at any depth, but a path must begin at a root:
// "Canvas/Panel/Title" tries each root named Canvas and looks up "Panel/Title" below it. Either
// way only an active object is returned.
GameObject* Scene::Find(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view head = nameOrPath.substr(0, slash);
    for (Transform* t : roots_) {
      GameObject& go = t->gameObject();
      if (go.IsDestroyed() || go.name() != head) continue;
      Transform* found = t->Find(nameOrPath.substr(slash + 1));
      if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  Visit([&](GameObject& go) {
    if (go.activeInHierarchy() && go.name() == nameOrPath) found = &go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  Visit([&](GameObject& go) {
    if (go.activeInHierarchy() && go.CompareTag(tag)) out.push_back(&go);
    return true;
  });
  return out;
}

void Scene::RunPendingStarts() {
  // Starts may create objects whose starts come in this same pass.
  for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
    std::vector<Ref<Component>> queue;
    // New starts go into the emptied queue and are taken by the next pass. After 64 passes the
    // rest stays queued for the next call, so starts that keep creating starts cannot hang the
    // frame.
    queue.swap(startQueue_);
    for (auto& r : queue) {
      Component* c = r.Get();
      if (!c) continue;
      // Cleared even if Start is not run now, so that a component disabled before its Start is
      // queued again by its next enable.
      c->startQueued_ = false;
      if (c->started_ || !c->IsActiveAndEnabled() || !c->enableCalled_) continue;
      c->started_ = true;
      SafeCall(*c, "Start", [c] { c->Start(); });
    }
  }
}

// Closes the gaps in place and keeps the order: A, empty, C becomes A, C, and C's slot changes
// from 2 to 1. The slot must follow the move, or DisableComponent would clear another component's
// entry.
void Scene::CompactRunning() {
  if (!runningHasHoles_) return;
  size_t out = 0;
  for (Component* c : running_) {
    if (!c) continue;
    c->updateSlot_ = static_cast<int>(out);
    running_[out++] = c;
  }
  running_.resize(out);
  runningHasHoles_ = false;
}

// The three loops differ only in the callback; components enabled during a loop run from the next one.
#define HT_RUN_LOOP(method, label)                                     \
  CompactRunning();                                                    \
  const size_t count = running_.size();                                \
  for (size_t i = 0; i < count; ++i) {                                 \
    Component* c = running_[i];                                        \
    if (!c || !c->started_ || !c->lifetime_->alive) continue;          \
    try {                                                              \
      c->method();                                                     \
    } catch (...) {                                                    \
      SafeCall(*c, label, [] { throw; });                              \
    }                                                                  \
  }

// The loops must not be started from inside a callback, since compaction would shift entries under
// the outer loop. Entries are read by index because enabling a component may reallocate running_.
// A thrown exception is rethrown inside SafeCall, which logs it, and the loop goes on.
void Scene::RunFixedUpdate() { HT_RUN_LOOP(FixedUpdate, "FixedUpdate") }
void Scene::RunUpdate() { HT_RUN_LOOP(Update, "Update") }
void Scene::RunLateUpdate() { HT_RUN_LOOP(LateUpdate, "LateUpdate") }
#undef HT_RUN_LOOP

// Frees children before their parent, without callbacks, which must have run by now.
void Scene::Release(GameObject& object) {
  for (Transform* child : object.transform_.children_) Release(child->gameObject());
  object.transform_.children_.clear();
  size_t index = object.sceneIndex_;
  if (index < objects_.size() && objects_[index].get() == &object) {
    if (index != objects_.size() - 1) {
      // The last entry fills the gap, so nothing else moves, but objects_ does not stay in
      // creation order. Without the new index the moved object would fail the test above and not
      // be released.
      std::swap(objects_[index], objects_.back());
      objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();  // frees the object and its components
  }
}

void Scene::FlushDestroys() {
  // Callbacks may destroy more, so rounds repeat until both queues are empty; after 64 the rest
  // waits for the next call.
  for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
    std::vector<Component*> comps;
    comps.swap(destroyComponents_);
    for (Component* c : comps) {
      if (c->gameObject().destroyQueued_) continue;  // goes with its object below
      // Also empties the slot in running_, which would otherwise point to freed memory after the
      // erase below.
      if (c->enableCalled_) DisableComponent(*c);
      // OnDestroy is paired with Awake: a component that never woke gets neither.
      if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
      auto& list = c->gameObject().components_;
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    std::vector<GameObject*> objects;
    objects.swap(destroyObjects_);
    // An object whose ancestor is destroyed too goes with that ancestor.
    std::erase_if(objects, [](GameObject* go) {
      for (Transform* t = go->transform_.parent_; t; t = t->parent_)
        if (t->gameObject().destroyQueued_) return true;
      return false;
    });
    for (GameObject* go : objects) {
      // Disable and destroy callbacks for the whole subtree, parents first.
      std::function<void(GameObject&)> finish = [&](GameObject& o) {
        // All of an object's components are disabled before the first of them gets OnDestroy.
        for (auto& c : o.components_)
          if (c->enableCalled_) DisableComponent(*c);
        for (auto& c : o.components_)
          if (c->awoken_) {
            c->awoken_ = false;
            SafeCall(*c, "OnDestroy", [&c] { c->OnDestroy(); });
          }
        for (size_t i = 0; i < o.transform_.children_.size(); ++i) finish(o.transform_.children_[i]->gameObject());
      };
      finish(*go);
    }
    // A separate loop, so that no object of this round is freed while another's OnDestroy may
    // still reach it.
    for (GameObject* go : objects) {
      // Detached first so that a surviving parent keeps no pointer to the freed transform.
      go->transform_.DetachFromParent();
      Release(*go);
    }
  }
  CompactRunning();
}

}  // namespace engine
