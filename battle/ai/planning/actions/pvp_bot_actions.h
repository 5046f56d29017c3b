#pragma once
// Not reached by the game, but part of the arena opponent as designed (built and tested): the
// actions of the fuller capability, which no agent type uses: timed melee and ranged attacks,
// a side step, a flight while the bot's health is below its threshold, and a short wander.
#include <memory>

#include "battle/ai/planning/actions/action_data.h"
#include "battle/ai/planning/goap_injectable.h"

struct AttackConfig;
struct DifficultyConfig;

using PlanningRun = engine::planning::ActionRunState;

// Goes on for the attack config's delay.
template <typename TData>
class TimedAttackAction : public engine::planning::ActionOf<TData>, public IGoapInjectable {
 public:
  std::shared_ptr<AttackConfig> attackConfig;
  void Inject(GoapDependencyInjector& injector) override;

 protected:
  void Start(engine::planning::AgentBehaviour& agent, TData& data) override;
  PlanningRun Perform(engine::planning::AgentBehaviour& agent, TData& data,
                      const engine::planning::ActionContext& context) override;
};

class MeleeAttackAction : public TimedAttackAction<MeleeAttackData> {};
class RangedAttackAction : public TimedAttackAction<RangedAttackData> {};

// Until the bot is within 0.1 of its side step.
class DodgeAction : public engine::planning::ActionOf<DodgeData>, public IGoapInjectable {
 public:
  std::shared_ptr<DifficultyConfig> difficulty;  // nothing reads it
  void Inject(GoapDependencyInjector& injector) override;

 protected:
  void Start(engine::planning::AgentBehaviour&, DodgeData& data) override { data.Timer = 1.0f; }
  PlanningRun Perform(engine::planning::AgentBehaviour& agent, DodgeData& data,
                      const engine::planning::ActionContext& context) override;
};

// While the bot's health is below its flee threshold and it is more than 2 from its target.
class FleeAction : public engine::planning::ActionOf<FleeData> {
 protected:
  void Start(engine::planning::AgentBehaviour&, FleeData& data) override { data.Timer = 1.0f; }
  PlanningRun Perform(engine::planning::AgentBehaviour& agent, FleeData& data,
                      const engine::planning::ActionContext& context) override;
};

// For one second.
class WanderAction : public engine::planning::ActionOf<CommonData> {
 protected:
  void Start(engine::planning::AgentBehaviour& agent, CommonData& data) override;
  PlanningRun Perform(engine::planning::AgentBehaviour& agent, CommonData& data,
                      const engine::planning::ActionContext& context) override;
};
