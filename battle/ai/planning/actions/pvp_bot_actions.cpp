/*
 * Implements the bot's timed attacks, dodge, flee and wander as planner actions. Inject hands over
 * shared settings, Start sets the timer where the length of a run depends on it, and Perform
 * decides at each step whether to go on. State that belongs to a run lives in the data object.
 */
#include "battle/ai/planning/actions/pvp_bot_actions.h"

#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/goap_dependency_injector.h"
#include "battle/ai/planning/survive_behavior.h"
#include "engine/core/engine.h"
#include "engine/planning/agent_behaviour.h"

template <typename TData>
void TimedAttackAction<TData>::Inject(GoapDependencyInjector& injector) {
  attackConfig = injector.attackConfig;
}

template <typename TData>
void TimedAttackAction<TData>::Start(engine::planning::AgentBehaviour&, TData& data) {
  // Without a config the timer starts at zero, so the first Perform with any time passed stops the
  // attack. With a delay of 0.5 and steps of 0.2 it reads 0.3, 0.1, -0.1 and stops at the third.
  data.Timer = attackConfig ? attackConfig->attackDelay : 0.0f;
}

template <typename TData>
PlanningRun TimedAttackAction<TData>::Perform(engine::planning::AgentBehaviour&, TData& data,
                                              const engine::planning::ActionContext& context) {
  data.Timer -= context.deltaTime;
  return data.Timer > 0.0f ? PlanningRun::Continue : PlanningRun::Stop;
}

// The template bodies live in this source file, so the versions used elsewhere have to be
// instantiated here.
template class TimedAttackAction<MeleeAttackData>;
template class TimedAttackAction<RangedAttackData>;

void DodgeAction::Inject(GoapDependencyInjector& injector) { difficulty = injector.difficulty; }

PlanningRun DodgeAction::Perform(engine::planning::AgentBehaviour& agent, DodgeData& data,
                                 const engine::planning::ActionContext& context) {
  data.Timer -= context.deltaTime;
  // With no target the dodge keeps running; only coming within 0.1 of one ends it here.
  if (!data.target) return PlanningRun::Continue;
  return engine::Vector3::Distance(agent.position(), data.target->Position()) <= 0.1f ? PlanningRun::Stop
                                                                                      : PlanningRun::Continue;
}

PlanningRun FleeAction::Perform(engine::planning::AgentBehaviour& agent, FleeData& data,
                                const engine::planning::ActionContext& context) {
  data.Timer -= context.deltaTime;
  const SurviveBehavior* survive = data.surviveBehavior;
  // All conditions must hold to go on: health equal to the threshold, or a distance of exactly 2,
  // already ends the flight.
  const bool fleeing = data.target && survive && survive->currentHealth < survive->fleeThreshold &&
                       engine::Vector3::Distance(agent.position(), data.target->Position()) > 2.0f;
  return fleeing ? PlanningRun::Continue : PlanningRun::Stop;
}

void WanderAction::Start(engine::planning::AgentBehaviour& agent, CommonData& data) {
  data.Timer = static_cast<float>(agent.engine().random().Range(1, 2));
}

PlanningRun WanderAction::Perform(engine::planning::AgentBehaviour&, CommonData& data,
                                  const engine::planning::ActionContext& context) {
  data.Timer -= context.deltaTime;
  return data.Timer > 0.0f ? PlanningRun::Continue : PlanningRun::Stop;
}
