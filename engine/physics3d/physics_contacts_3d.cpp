// The world's contact pass after each physics step: trigger enters and exits, then the character
// movers' collision enters.
#include <algorithm>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/notify_listeners.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/physics_world_3d.h"

namespace engine::physics3d {

// Pairs the collider with an activation count chosen by the caller, so that a later Current() can
// tell that activation from a newer one.
PhysicsWorld3D::Seen PhysicsWorld3D::Seen::Of(Collider3D& c, uint64_t registration) {
  return {c.RefAs<Collider3D>(), registration};
}

// False once the collider is gone, has left the world or was activated again. A collider seen at
// registration 3 that a callback disables and re-enables has registration 4, so the old sighting
// no longer counts.
bool PhysicsWorld3D::Seen::Current() const {
  return collider && collider->registered_ && collider->registration_ == registration;
}

// Works in phases: it gathers the touches from one snapshot of shapes, then sends exits, then
// enters. No callback runs while touches are gathered, so a listener that moves a collider cannot
// change what this pass found.
void PhysicsWorld3D::EvaluateTriggers() {
  const std::vector<Collider3D*> live = Colliders();
  std::vector<WorldShape> shapes;
  shapes.reserve(live.size());
  for (Collider3D* c : live) shapes.push_back(c->GetWorldShape());

  struct Touch {
    float time;
    PairKey key;
    size_t trigger;
    size_t other;
  };
  std::vector<Touch> touches;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      Collider3D& a = *live[i];
      Collider3D& b = *live[j];
      // Exactly one of the two is a trigger beyond this point, so a.isTrigger alone tells which.
      if (a.isTrigger == b.isTrigger) continue;
      if (&a.gameObject() == &b.gameObject()) continue;
      if (!LayersCollide(a, b)) continue;
      const size_t t = a.isTrigger ? i : j;
      const size_t o = a.isTrigger ? j : i;
      const Collider3D& trigger = *live[t];
      const bool swept = trigger.kind() == ShapeKind::Sphere && trigger.sweepPrimed_;
      // Without a sweep the path starts and ends at the current center, so the distance test below
      // serves both cases.
      const Vector3 from = swept ? trigger.sweepFrom_ : shapes[t].center;
      const float reach = shapes[t].BoundingRadius() + shapes[o].BoundingRadius();
      // Compares squares to spare a root: with bounding radii 1 and 2, a center up to 3 from the
      // path goes on to the exact test.
      if ((ClosestPointOnSegment(from, shapes[t].center, shapes[o].center) - shapes[o].center).SqrMagnitude() >
          reach * reach)
        continue;  // too far apart to touch
      std::optional<float> when;
      // The time is a fraction of the trigger's path; a shape tested where it stands gets 0 and so
      // sorts among the earliest.
      if (swept)
        when = SweepSphere(shapes[o], trigger.sweepFrom_, shapes[t].center, shapes[t].radius);
      else if (Overlaps(shapes[t], shapes[o]))
        when = 0.0f;
      // The list is in creation order and i < j, so the lower serial comes first in the key
      // whichever of the two is the trigger.
      if (when) touches.push_back({*when, {a.serial_, b.serial_}, t, o});
    }
  }
  // Must come before the callbacks: Register clears sweepPrimed_, and priming later would undo
  // that for a collider that a listener re-activated.
  for (size_t i = 0; i < live.size(); ++i) {
    live[i]->sweepFrom_ = shapes[i].center;
    live[i]->sweepPrimed_ = true;
  }

  std::set<PairKey> touching;
  for (const Touch& t : touches) touching.insert(t.key);

  // Exits: pairs that no longer touch, while both colliders are still here.
  std::vector<TriggerPair> exits;
  // Ended pairs leave the map before their callbacks run, because a callback that disables a
  // collider makes Unregister erase from this same map.
  for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
    if (touching.count(it->first)) {
      ++it;
      continue;
    }
    exits.push_back(it->second);
    it = triggerPairs_.erase(it);
  }
  for (const TriggerPair& pair : exits) {
    Collider3D* trigger = pair.trigger.Get();
    Collider3D* other = pair.other.Get();
    if (!trigger || !other) continue;
    const Seen st = Seen::Of(*trigger, trigger->registration_);
    const Seen so = Seen::Of(*other, other->registration_);
    auto valid = [&] { return st.Current() && so.Current(); };
    if (!valid()) continue;
    NotifyListeners<TriggerListener3D>(trigger->gameObject(), "OnTriggerExit", valid,
                                       [&](TriggerListener3D& l) { l.OnTriggerExit(*other); });
    NotifyListeners<TriggerListener3D>(other->gameObject(), "OnTriggerExit", valid,
                                       [&](TriggerListener3D& l) { l.OnTriggerExit(*trigger); });
  }

  // Enters: the earliest contact first (a bullet meets the wall before the unit behind it).
  std::vector<Touch> enters;
  // Looked up after the exit callbacks: if one of them re-activated a collider, its pairs are gone
  // and a touch found above counts as an enter again.
  for (const Touch& t : touches)
    if (!triggerPairs_.count(t.key)) enters.push_back(t);
  // Equal times fall back to the key, which keeps the order repeatable: at the same time, {1, 4}
  // comes before {2, 3}.
  std::sort(enters.begin(), enters.end(),
            [](const Touch& x, const Touch& y) { return std::tie(x.time, x.key) < std::tie(y.time, y.key); });
  // Activations are noted for all enters up front, so a collider that one callback disables and
  // re-enables is skipped for the rest of this pass.
  std::vector<std::pair<Seen, Seen>> seen;
  seen.reserve(enters.size());
  for (const Touch& t : enters)
    seen.emplace_back(Seen::Of(*live[t.trigger], live[t.trigger]->registration_),
                      Seen::Of(*live[t.other], live[t.other]->registration_));
  for (size_t k = 0; k < enters.size(); ++k) {
    const Seen& st = seen[k].first;
    const Seen& so = seen[k].second;
    auto valid = [&] { return st.Current() && so.Current(); };
    if (!valid()) continue;
    Collider3D& trigger = *st.collider;
    Collider3D& other = *so.collider;
    // Stored before the callbacks so that Unregister can remove it if one of them disables a
    // collider. Stored afterwards, the stale pair would hide the next enter.
    triggerPairs_[enters[k].key] = TriggerPair{st.collider, so.collider};
    NotifyListeners<TriggerListener3D>(trigger.gameObject(), "OnTriggerEnter", valid,
                                       [&](TriggerListener3D& l) { l.OnTriggerEnter(other); });
    NotifyListeners<TriggerListener3D>(other.gameObject(), "OnTriggerEnter", valid,
                                       [&](TriggerListener3D& l) { l.OnTriggerEnter(trigger); });
  }
}

// Reports the contacts a mover has in this step but did not have in the last. Enters are collected
// for all movers before the first callback runs.
void PhysicsWorld3D::EvaluateMoverCollisions() {
  struct Enter {
    Seen mover;
    Seen other;
    Vector3 point;
    Vector3 normal;
  };
  std::vector<Enter> enters;
  for (Collider3D* c : Colliders()) {
    auto* mover = dynamic_cast<CharacterController3D*>(c);
    if (!mover) continue;
    std::vector<CharacterController3D::StepTouch> touched;
    // Swapping leaves the mover an empty list, so touches added from here on count for the next
    // pass.
    touched.swap(mover->touchedThisStep_);
    std::vector<std::pair<uint64_t, uint64_t>> now;
    for (const auto& t : touched) {
      const Seen other{t.collider, t.registration};
      if (!other.Current()) continue;
      // The activation count is part of the key, so {7, 1} and {7, 2} are different contacts with
      // the same collider.
      const std::pair<uint64_t, uint64_t> key{other.collider->serial_, t.registration};
      // When a collider was touched several times in the step, the first touch supplies the point
      // and normal.
      if (std::find(now.begin(), now.end(), key) != now.end()) continue;
      now.push_back(key);
      if (std::find(mover->contactsLastStep_.begin(), mover->contactsLastStep_.end(), key) ==
          mover->contactsLastStep_.end())
        enters.push_back({Seen::Of(*mover, mover->registration_), other, t.point, t.normal});
    }
    // Replaced even when nothing was touched, so a collider left for one step and met again
    // reports a new enter.
    mover->contactsLastStep_ = std::move(now);
  }
  for (const Enter& e : enters) {
    auto valid = [&] { return e.mover.Current() && e.other.Current(); };
    if (!valid()) continue;
    Collider3D& mover = *e.mover.collider;
    Collider3D& other = *e.other.collider;
    const Collision3D toMover{&other, e.point, e.normal};
    const Collision3D toOther{&mover, e.point, -e.normal};
    NotifyListeners<CollisionListener3D>(mover.gameObject(), "OnCollisionEnter", valid,
                                         [&](CollisionListener3D& l) { l.OnCollisionEnter(toMover); });
    NotifyListeners<CollisionListener3D>(other.gameObject(), "OnCollisionEnter", valid,
                                         [&](CollisionListener3D& l) { l.OnCollisionEnter(toOther); });
  }
}

}  // namespace engine::physics3d
