#pragma once
// The 3D physics world: our own small layer of boxes, spheres and capsules. There are no rigid
// bodies, gravity or joints: objects are moved by their components (character movers, bullets
// flying in their update), and the world reports contacts and answers queries.
//
// After each physics step it evaluates the trigger contacts (see contact_listeners_3d.h) and the
// character movers' collision enters, in this order: trigger exits, trigger enters (earliest
// contact first, then by creation order), collision enters. A trigger sphere is swept along the
// path it took since the previous pass, so a fast one cannot step over a thin wall or a unit;
// other shapes are tested where they stand.
//
// Every pair of layers collides unless the matrix says otherwise; the matrix filters contacts and
// the movers' collisions, while queries take a layer mask of their own.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/physics_layers.h"
#include "engine/render/ray.h"

namespace engine {
class GameObject;
}

namespace engine::physics3d {

class Collider3D;
class CharacterController3D;

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;

  GameObject& gameObject() const;
};

class PhysicsWorld3D : public EngineSystem {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld3D(Engine& engine);

  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // The nearest collider along the ray within maxDistance whose layer is in the mask. A collider
  // that contains the origin is not hit; equal distances go to the earlier-created collider.
  std::optional<RaycastHit3D> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                      uint32_t layerMask = kAllLayers, bool includeTriggers = true) const;
  std::optional<RaycastHit3D> Raycast(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                                      bool includeTriggers = true) const {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, includeTriggers);
  }

  // Colliders overlapping (or touching) the sphere, in creation order, written into `results`
  // until it is full; returns how many were written. A one-slot buffer gets the earliest one.
  int OverlapSphere(Vector3 center, float radius, std::span<Collider3D*> results, uint32_t layerMask = kAllLayers,
                    bool includeTriggers = true) const;

  // The colliders in the world now, in creation order.
  std::vector<Collider3D*> Colliders() const;

  void OnFixedStep() override;

 private:
  friend class Collider3D;
  friend class CharacterController3D;

  void AssignCreationOrder(Collider3D& collider);
  void Register(Collider3D& collider);
  void Unregister(Collider3D& collider);
  bool LayersCollide(const Collider3D& a, const Collider3D& b) const;

  void EvaluateTriggers();
  void EvaluateMoverCollisions();

  using PairKey = std::pair<uint64_t, uint64_t>;  // creation orders, lower first
  struct TriggerPair {
    Ref<Collider3D> trigger;
    Ref<Collider3D> other;
  };
  // A collider as a contact pass saw it: gone, or re-activated since, it no longer counts.
  struct Seen {
    Ref<Collider3D> collider;
    uint64_t registration = 0;

    static Seen Of(Collider3D& c, uint64_t registration);
    bool Current() const;
  };

  Engine& engine_;
  uint64_t nextSerial_ = 1;
  std::vector<Ref<Collider3D>> colliders_;  // sorted by creation order
  std::array<uint32_t, kLayerCount> layerMatrix_;
  std::map<PairKey, TriggerPair> triggerPairs_;
};

}  // namespace engine::physics3d
