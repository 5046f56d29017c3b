/*
 * Carries a shot from launch to its single end. InitUpdateMove takes the heading from the target,
 * so SetTarget has to come first. Update then moves the bullet and sweeps the stretch just
 * covered; the sweep and the trigger callback both lead to HandleContact. CompleteMove closes the
 * flight, lets the target work out the damage and passes the result to the subscribers of
 * OnTakeHitEnd.
 */
#include "battle/weapons/bullet.h"

#include "battle/units/character_controller.h"
#include "battle/weapons/bullet_holder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/render/world_drawable.h"

void Bullet::SetTarget(CharacterController* target) {
  mTarget = target ? target->RefAs<CharacterController>() : engine::Ref<CharacterController>();
}

void Bullet::InitUpdateMove(float speed, const Hit& hit, bool lookTarget) {
  // Where this flight began (a reused bullet starts somewhere new).
  source = transform().position();
  mHit = hit;
  mSpeed = speed;
  direction = engine::Vector3::Zero();
  if (mTarget) {
    const engine::Vector3 toTarget = mTarget->transform().position() - transform().position();
    const float distance = toTarget.Magnitude();
    // A target at the same spot gives no heading: direction stays zero, which avoids dividing by
    // zero.
    if (distance > 1e-5f) direction = toTarget / distance;
    if (lookTarget && distance > 1e-5f) transform().SetRotation(engine::Quaternion::LookRotation(direction));
  }
  isUpdateMove = true;
  live_ = true;
}

void Bullet::Update() {
  if (!isUpdateMove) return;
  const float dt = engine().time().deltaTime();
  const engine::Vector3 from = transform().position();
  if (!isHoming) {
    // A straight flight keeps its launch heading: speed 2 and a 0.02 s frame give 2 * 0.02 * 15 =
    // 0.6 units. Homing covers at most 2 * 0.02 = 0.04 and does not overshoot the target.
    transform().SetPosition(from + direction * (mSpeed * dt * 15.0f));
  } else if (mTarget) {
    transform().SetPosition(engine::Vector3::MoveTowards(from, mTarget->transform().position(), mSpeed * dt));
  }
  const engine::Vector3 step = transform().position() - from;
  const float length = step.Magnitude();
  if (length <= 0.0f) return;
  // What the flight passed through this frame, the nearest first; the physics step's trigger
  // check only sees where the bullet is, not where it has been.
  auto& world = engine().Get<engine::physics3d::PhysicsWorld3D>();
  if (auto hit = world.Raycast(from, step / length, length, engine::physics3d::kAllLayers, false)) {
    if (hit->collider && &hit->collider->gameObject() != &gameObject()) HandleContact(*hit->collider);
  }
}

void Bullet::OnTriggerEnter(engine::physics3d::Collider3D& other) { HandleContact(other); }

void Bullet::HandleContact(engine::physics3d::Collider3D& other) {
  // The sweep and the trigger check can both find the same collider; whichever comes first ends
  // the flight and the other stops here.
  if (!live_) return;
  const engine::GameObject& touched = other.gameObject();
  const bool aimsAtHero = mTarget && mTarget->isPlayer;
  // The touched unit only decides that the flight ends; the hit goes to mTarget, even if another
  // unit of its side was in the way.
  if ((touched.CompareTag("EnemyCharacter") && !aimsAtHero) || (touched.CompareTag("PlayerCharacter") && aimsAtHero)) {
    isHoming = false;
    CompleteMove(true);
  } else if (touched.CompareTag("Bound")) {
    CompleteMove(false);
  }
}

void Bullet::CompleteMove(bool hit) {
  // Cleared before the target and the subscribers run, so a contact raised from inside their code
  // finds the flight already over.
  live_ = false;
  isUpdateMove = false;
  if (liveBullets) liveBullets->Remove(this);
  if (!hit) {
    mHit.accuracy = 0.0f;
    mHit.hitBound = true;
  }
  if (mTarget && !OnTakeHitEnd.Empty()) {
    const float dealt = mTarget->TakeHit(*this);
    OnTakeHitEnd.Invoke(dealt, this, true);
  }
}

void Bullet::GatherRenderers() {
  for (auto* drawable : gameObject().GetComponentsInChildren<engine::render::WorldDrawable>(true))
    renderers.push_back(drawable->RefAs<engine::render::WorldDrawable>());
}

void Bullet::SetLayer(const std::string& layerName) {
  if (renderers.empty()) GatherRenderers();
  for (auto& drawable : renderers)
    if (drawable) drawable->sortingLayerName = layerName;
}
