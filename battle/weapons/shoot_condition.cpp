/*
 * Answers whether a shot may go now, from the unit's move state or from elapsed frame time. The
 * timer advances only when asked, so its owner must ask it every frame.
 */
#include "battle/weapons/shoot_condition.h"

#include <limits>

#include "battle/weapons/i_shoot_actor.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

bool MoveStateShootCondition::Available(IShootActor& actor) { return requiredState == actor.GetActorState(); }

std::shared_ptr<TimerShootCondition> TimerShootCondition::CreateInstance(float aSpeed) {
  auto condition = std::make_shared<TimerShootCondition>();
  // Speed 2 gives 0.5 s; infinity is never reached by the counter.
  condition->timeInterval = aSpeed > 0.0f ? 1.0f / aSpeed : std::numeric_limits<float>::infinity();
  condition->timeCounter = 0.0f;
  return condition;
}

bool TimerShootCondition::Available(IShootActor&) {
  // Tested before time is added, so the opening call adds none.
  if (timeInterval <= timeCounter) {
    timeCounter = 0.0f;
    return true;
  }
  engine::Engine* running = engine::Engine::Current();
  if (!running) {
    engine::LogError("TimerShootCondition.Available: no engine is running; the timer stands still");
    return false;
  }
  timeCounter += running->time().deltaTime();
  return false;
}
