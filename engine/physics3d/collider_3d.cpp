/*
 * Ties a collider's lifecycle to the physics world, which gives it a creation number on awake and
 * takes it in or lets it go as it is enabled or disabled, and supplies the shapes with a world
 * center and unsigned scale.
 */
#include "engine/physics3d/collider_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics3d/physics_world_3d.h"

namespace engine::physics3d {

void Collider3D::Awake() { engine().Get<PhysicsWorld3D>().AssignCreationOrder(*this); }

void Collider3D::OnEnable() { engine().Get<PhysicsWorld3D>().Register(*this); }

void Collider3D::OnDisable() {
  if (PhysicsWorld3D* world = engine().Find<PhysicsWorld3D>()) world->Unregister(*this);
}

Vector3 Collider3D::WorldCenter() const { return transform().TransformPoint(center); }

Vector3 Collider3D::AbsScale() const {
  const Vector3 s = transform().lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace engine::physics3d
