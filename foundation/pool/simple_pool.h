#pragma once
// Reusable scene objects per template, so that bullets, hit effects and damage numbers are not
// made and destroyed on every shot. One pool per template, made on first use; each pool keeps
// its inactive copies in a stack and names new copies "<template> (n)".
//
// Pools are keyed by the template's name: templates are values (a name and a builder) that get
// copied around, so the name is what stays the same between two calls for one template. Two
// different templates must therefore not share a name.
//
// The functions are static, but pools hold scene objects, so they belong to one engine: they
// live in that engine's SimplePool::Pools module, reached through Engine::Current(). A fresh
// engine starts with no pools. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class SimplePool {
 public:
  // Initial stack capacity of a pool made by a spawn.
  static constexpr int32_t DEFAULT_POOL_SIZE = 3;

  class Pool {
   public:
    Pool(engine::Scene& scene, engine::Template tmpl, int32_t initialQty);

    engine::GameObject& Spawn(engine::Vector3 position, engine::Quaternion rotation);
    // Deactivates and stacks the copy; a copy already in the stack is refused with an error,
    // so one object is never handed out twice.
    void Despawn(engine::GameObject& obj);

    const engine::Template& source() const { return template_; }
    int32_t nextId() const { return nextId_; }

   private:
    engine::Scene& scene_;
    engine::Template template_;
    int32_t nextId_ = 1;
    std::vector<engine::Ref<engine::GameObject>> inactive_;  // a stack: the back is the top
  };

  // The pools of one engine.
  class Pools : public engine::EngineSystem {
   public:
    explicit Pools(engine::Engine& engine) : engine_(engine) {}
    Pool* Find(const std::string& templateName);
    Pool& Add(const engine::Template& tmpl, int32_t qty);

   private:
    engine::Engine& engine_;
    std::unordered_map<std::string, std::unique_ptr<Pool>> byTemplateName_;
  };

  // Makes the template's pool with an initial capacity of qty, if it has none yet. A template
  // without a builder gets no pool.
  static void Init(const engine::Template& tmpl, int32_t qty);
  // Leaves qty copies waiting in the pool, made at the origin and returned at once.
  static void Preload(const engine::Template& tmpl, int32_t qty);

  // A copy from the pool (reused, or made when none waits), placed and active. Null, with an
  // error, only for a template without a builder or when no engine runs.
  static engine::GameObject* Spawn(const engine::Template& tmpl, engine::Vector3 position,
                                   engine::Quaternion rotation);
  static engine::GameObject* Spawn(const engine::Template& tmpl, engine::Vector3 position,
                                   engine::Quaternion rotation, engine::Transform* parent);
  // The same, for a template whose root carries a T: returns the copy's T (null, with an error,
  // when the copy has none).
  template <typename T>
  static T* Spawn(const engine::Template& tmpl, engine::Vector3 position, engine::Quaternion rotation) {
    return ComponentOf<T>(Spawn(tmpl, position, rotation), tmpl);
  }
  template <typename T>
  static T* Spawn(const engine::Template& tmpl, engine::Vector3 position, engine::Quaternion rotation,
                  engine::Transform* parent) {
    return ComponentOf<T>(Spawn(tmpl, position, rotation, parent), tmpl);
  }

  // Returns a copy to its pool; an object that came from no pool is destroyed after an error.
  // With resetParent an already inactive copy is left alone. The parent is never changed.
  static void Despawn(engine::GameObject& obj, bool resetParent = true);
  // Returns a copy to its pool whatever its state.
  static void ForceDespawn(engine::GameObject& obj);

 private:
  static Pools* CurrentPools();
  static Pool* PoolOf(const engine::Template& tmpl);
  static void DestroyForeign(engine::GameObject& obj);

  template <typename T>
  static T* ComponentOf(engine::GameObject* copy, const engine::Template& tmpl) {
    if (!copy) return nullptr;
    T* component = copy->GetComponent<T>();
    if (!component) engine::LogError("SimplePool: a copy of '" + tmpl.name + "' has no component of the asked type");
    return component;
  }
};

// Added to every copy a pool makes: the pool it goes back to.
class PoolMember : public engine::Component {
 public:
  SimplePool::Pool* myPool = nullptr;
  bool inPool = false;  // waiting in myPool's stack
};
