/*
 * Forwards a component's calls to its object, scene and engine. The accessors and routine calls
 * need an attached object, while SetEnabled and IsActiveAndEnabled also work without one.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

// The lifetime record is shared with the Refs handed out, so it outlives the component and can
// tell them it is gone.
Component::~Component() { lifetime_->alive = false; }

Transform& Component::transform() const { return gameObject_->transform(); }
Scene& Component::scene() const { return gameObject_->scene(); }
Engine& Component::engine() const { return gameObject_->scene().engine(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before attachment only the flag changes; there is no scene to tell.
  if (gameObject_) gameObject_->scene().SetComponentEnabled(*this, value);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroyed();
}

RoutineId Component::StartRoutine(Routine routine) { return engine().routines().Start(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { engine().routines().Stop(id); }

void Component::StopAllRoutines() { engine().routines().StopAllOwnedBy(*this); }

}  // namespace engine
