/*
 * Moves a capsule through the 3D world by hand, without a physics solver. Move gathers the
 * colliders within reach once, then advances an offset in short steps; after each one ResolveAt
 * pushes the capsule out of what it entered and RecordHit notes the touch. The transform is
 * written once, at the end, and listeners are told only after that. Touches are also gathered
 * across moves in a separate list.
 */
#include "engine/core/notify_listeners.h"
#include "engine/physics3d/character_controller_3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/core/transform.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/physics3d/shape_colliders.h"

namespace engine::physics3d {
namespace {

constexpr int kMaxSubsteps = 256;
// Pushing out of one surface can push into another, as in a corner, so the blockers are gone
// through several times.
constexpr int kResolvePasses = 4;
// About 45.6 degrees from vertical: a 40 degree slope has a normal y of 0.77 and counts as below,
// a 50 degree one has 0.64 and counts as sides.
constexpr float kFlagNormalY = 0.7f;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

WorldShape CharacterController3D::GetWorldShape() const {
  return VerticalCapsuleShape(transform(), center, radius, height);
}

void CharacterController3D::Teleport(Vector3 position) {
  transform().SetPosition(position);
  lastHits_.clear();
  collisionFlags_ = kCollidedNone;
}

std::vector<ControllerColliderHit3D> CharacterController3D::lastHits() const {
  std::vector<ControllerColliderHit3D> out;
  for (const KeptHit& k : lastHits_)
    if (k.collider) out.push_back(k.hit);
  return out;
}

void CharacterController3D::OnUnregistered() {
  lastHits_.clear();
  touchedThisStep_.clear();
  contactsLastStep_.clear();
}

uint8_t CharacterController3D::Move(Vector3 displacement) {
  // Cleared before the checks, so a refused or zero move reports no touches instead of those of
  // the move before.
  lastHits_.clear();
  collisionFlags_ = kCollidedNone;
  if (!registered()) {
    LogError("CharacterController3D.Move: '" + gameObject().name() + "' is not active; it does not move");
    return collisionFlags_;
  }
  if (!IsFinite(displacement)) {
    LogError("CharacterController3D.Move: '" + gameObject().name() + "' was given a displacement that is not finite");
    return collisionFlags_;
  }
  const float length = displacement.Magnitude();
  if (length <= 0.0f) return collisionFlags_;
  const Vector3 direction = displacement / length;

  const Vector3 start = transform().position();
  const WorldShape startShape = GetWorldShape();
  // Only what the capsule can reach on its way is looked at. Sliding keeps it within the length
  // of the move from where it starts; twice that leaves room for being pushed back.
  const float reach = startShape.BoundingRadius() + contactOffset + 2.0f * length;
  PhysicsWorld3D& world = engine().Get<PhysicsWorld3D>();
  std::vector<Blocker> blockers;
  for (Collider3D* c : world.Colliders()) {
    if (c == this || c->isTrigger || &c->gameObject() == &gameObject() || !world.LayersCollide(*this, *c)) continue;
    WorldShape shape = c->GetWorldShape();
    const float limit = reach + shape.BoundingRadius();
    // Compares squares to save a root. With a reach of 3 and a shape of radius 1 the limit is 4,
    // so a centre 3.5 away is kept, 12.25 being under 16.
    if ((startShape.center - shape.center).SqrMagnitude() <= limit * limit) blockers.push_back({c, shape});
  }

  // The floor keeps the division below defined for a tiny radius. With radius 0.5 a step is at
  // most 0.25, so a move of 1.1 takes 5 steps of 0.22.
  const float stepLength = std::max(startShape.radius * 0.5f, 0.01f);
  const int steps = std::clamp(static_cast<int>(std::ceil(length / stepLength)), 1, kMaxSubsteps);
  const Vector3 step = displacement / static_cast<float>(steps);
  Vector3 offset;
  for (int i = 0; i < steps; ++i) {
    offset += step;
    // The push stays in the offset, so the next step starts from the corrected place; this is what
    // makes the capsule slide.
    ResolveAt(offset, step, startShape, blockers, direction, length);
  }
  transform().SetPosition(start + offset);

  for (const KeptHit& k : lastHits_) {
    // The registration tells a collider that was removed and registered again from its earlier
    // self, so it counts as a new touch.
    const uint64_t reg = k.hit.collider->registration_;
    const bool known = std::any_of(touchedThisStep_.begin(), touchedThisStep_.end(), [&](const StepTouch& t) {
      return t.collider.Get() == k.hit.collider && t.registration == reg;
    });
    if (!known) touchedThisStep_.push_back({k.collider, reg, k.hit.point, k.hit.normal});
  }

  // Listeners may change the world; report from a copy and stop once either side is gone.
  const std::vector<KeptHit> hits = lastHits_;
  for (const KeptHit& k : hits) {
    NotifyListeners<ControllerHitListener3D>(
        gameObject(), "OnControllerColliderHit",
        [&] { return registered() && k.collider && k.collider->registered(); },
        [&](ControllerHitListener3D& l) { l.OnControllerColliderHit(k.hit); });
  }
  return collisionFlags_;
}

void CharacterController3D::ResolveAt(Vector3& offset, Vector3 stepDisplacement, const WorldShape& startShape,
                                      const std::vector<Blocker>& blockers, Vector3 moveDirection, float moveLength) {
  const WorldShape* me = &startShape;
  auto gapTo = [&](const Blocker& b) {
    // The offset is read at each call, so a blocker is measured after the pushes of those before
    // it. A core distance of 0.3 with radius 0.5 gives a gap of -0.2 and a push of 0.2.
    SegmentDistance sd = SegmentToShape(b.shape, me->coreA + offset, me->coreB + offset);
    return std::pair{sd, sd.surface.distance - me->radius};
  };
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    bool pushed = false;
    for (const Blocker& b : blockers) {
      const auto [sd, gap] = gapTo(b);
      if (gap >= 0.0f) continue;
      offset += sd.surface.normal * (-gap);
      RecordHit(*b.collider, sd.point - sd.surface.normal * sd.surface.distance, sd.surface.normal, moveDirection,
                moveLength);
      pushed = true;
    }
    if (!pushed) break;
  }
  // Surfaces that are close but not entered count as touched only if the step heads into them, so
  // moving along or away from a wall reports nothing here.
  for (const Blocker& b : blockers) {
    const auto [sd, gap] = gapTo(b);
    if (gap >= 0.0f && gap <= contactOffset && Vector3::Dot(stepDisplacement, sd.surface.normal) < 0.0f)
      RecordHit(*b.collider, sd.point - sd.surface.normal * sd.surface.distance, sd.surface.normal, moveDirection,
                moveLength);
  }
}

void CharacterController3D::RecordHit(Collider3D& other, Vector3 point, Vector3 normal, Vector3 moveDirection,
                                      float moveLength) {
  if (normal.y > kFlagNormalY)
    collisionFlags_ |= kCollidedBelow;
  else if (normal.y < -kFlagNormalY)
    collisionFlags_ |= kCollidedAbove;
  else
    collisionFlags_ |= kCollidedSides;
  // The flags above add up over all touches, but each collider keeps only its first point and
  // normal.
  for (const KeptHit& k : lastHits_)
    if (k.hit.collider == &other) return;
  lastHits_.push_back({{this, &other, point, normal, moveDirection, moveLength}, other.RefAs<Collider3D>()});
}

}  // namespace engine::physics3d
