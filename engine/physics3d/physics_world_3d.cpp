/*
 * Keeps the colliders of the world in one list sorted by creation number, which the queries and
 * contact passes walk in that order. Register adds a collider and Unregister removes it together
 * with its trigger pairs. Queries ask each collider for its shape at the time of the call, so they
 * see moves made since the last step.
 */
#include "engine/physics3d/physics_world_3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/collider_3d.h"

namespace engine::physics3d {
namespace {

// A collider in the world that a query with this layer mask and trigger choice looks at.
bool QuerySees(const Collider3D* c, uint32_t layerMask, bool includeTriggers) {
  // A layer outside 0..31 has LayerBit 0, so not even kAllLayers sees it.
  return c && c->registered() && (LayerBit(c->gameObject().layer()) & layerMask) != 0 &&
         (includeTriggers || !c->isTrigger);
}

}  // namespace

GameObject& RaycastHit3D::gameObject() const { return collider->gameObject(); }

PhysicsWorld3D::PhysicsWorld3D(Engine& engine) : engine_(engine) { layerMatrix_.fill(kAllLayers); }

void PhysicsWorld3D::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) {
    LogError("PhysicsWorld3D.SetLayerCollision: layers must be 0..31, got " + std::to_string(layerA) + " and " +
             std::to_string(layerB));
    return;
  }
  if (collide) {
    // Both rows change together to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3
    // and bit 3 of row 5.
    layerMatrix_[static_cast<size_t>(layerA)] |= LayerBit(layerB);
    layerMatrix_[static_cast<size_t>(layerB)] |= LayerBit(layerA);
  } else {
    layerMatrix_[static_cast<size_t>(layerA)] &= ~LayerBit(layerB);
    layerMatrix_[static_cast<size_t>(layerB)] &= ~LayerBit(layerA);
  }
}

bool PhysicsWorld3D::GetLayerCollision(int layerA, int layerB) const {
  if (!IsValidLayer(layerA) || !IsValidLayer(layerB)) return false;
  return (layerMatrix_[static_cast<size_t>(layerA)] & LayerBit(layerB)) != 0;
}

bool PhysicsWorld3D::LayersCollide(const Collider3D& a, const Collider3D& b) const {
  return GetLayerCollision(a.gameObject().layer(), b.gameObject().layer());
}

void PhysicsWorld3D::AssignCreationOrder(Collider3D& collider) {
  // Zero means no number yet, since nextSerial_ starts at 1. A number once given is kept, so a
  // re-enabled collider returns to its old place in the order.
  if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
}

void PhysicsWorld3D::Register(Collider3D& collider) {
  AssignCreationOrder(collider);
  if (collider.registered_) return;
  collider.registered_ = true;
  // The new count outdates what contact passes noted about the earlier activation.
  ++collider.registration_;
  collider.sweepPrimed_ = false;
  // Empty references must go before the search below, whose comparison reads serial_ through the
  // reference.
  std::erase_if(colliders_, [](const Ref<Collider3D>& r) { return !r; });
  auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                             [](uint64_t serial, const Ref<Collider3D>& r) { return serial < r->serial_; });
  colliders_.insert(at, collider.RefAs<Collider3D>());
  collider.OnRegistered();
}

void PhysicsWorld3D::Unregister(Collider3D& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  std::erase_if(colliders_, [&](const Ref<Collider3D>& r) { return !r || r.Get() == &collider; });
  const uint64_t serial = collider.serial_;
  // With its pairs forgotten the collider gets no exit, and an overlap after its return is a new
  // enter.
  std::erase_if(triggerPairs_, [serial](const auto& kv) { return kv.first.first == serial || kv.first.second == serial; });
  collider.OnUnregistered();
}

// Returns a separate list, so callbacks that enable or disable colliders do not disturb the loop
// of a pass.
std::vector<Collider3D*> PhysicsWorld3D::Colliders() const {
  std::vector<Collider3D*> out;
  out.reserve(colliders_.size());
  for (const Ref<Collider3D>& r : colliders_)
    if (Collider3D* c = r.Get(); c && c->registered_) out.push_back(c);
  return out;
}

std::optional<RaycastHit3D> PhysicsWorld3D::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                    uint32_t layerMask, bool includeTriggers) const {
  const Vector3 dir = direction.Normalized();
  // The negated comparison also turns away a NaN distance, which `maxDistance < 0` would let
  // through.
  if (dir == Vector3::Zero() || !(maxDistance >= 0.0f)) return std::nullopt;
  std::optional<RaycastHit3D> best;
  for (const Ref<Collider3D>& ref : colliders_) {
    Collider3D* c = ref.Get();
    if (!QuerySees(c, layerMask, includeTriggers)) continue;
    const float limit = best ? best->distance : maxDistance;
    std::optional<RayShapeHit> hit = RayCast(c->GetWorldShape(), origin, dir, limit);
    // RayCast accepts a hit exactly at the limit, so an equal distance is refused here and stays
    // with the earlier-created collider.
    if (!hit || (best && hit->distance >= best->distance)) continue;
    best = RaycastHit3D{c, origin + dir * hit->distance, hit->normal, hit->distance};
  }
  return best;
}

int PhysicsWorld3D::OverlapSphere(Vector3 center, float radius, std::span<Collider3D*> results, uint32_t layerMask,
                                  bool includeTriggers) const {
  // An empty buffer is turned away first, because the loop writes a result before it checks
  // whether the buffer is full.
  if (results.empty() || !(radius >= 0.0f)) return 0;
  const WorldShape probe = WorldShape::Sphere(center, radius);
  size_t count = 0;
  for (const Ref<Collider3D>& ref : colliders_) {
    Collider3D* c = ref.Get();
    if (!QuerySees(c, layerMask, includeTriggers)) continue;
    if (!Overlaps(probe, c->GetWorldShape())) continue;
    results[count++] = c;
    if (count == results.size()) break;
  }
  return static_cast<int>(count);
}

void PhysicsWorld3D::OnFixedStep() {
  // Triggers go first, so a collider disabled by a trigger callback is no longer current when
  // collision enters are evaluated.
  EvaluateTriggers();
  EvaluateMoverCollisions();
}

}  // namespace engine::physics3d
