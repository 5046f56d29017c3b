#pragma once
// The opponent's move to its strafing point. It ends near the point, at a wall, or when the
// planner stops it; its end clears the counts that earned it and marks the bot as moved.
#include "battle/ai/planning/actions/action_data.h"
#include "battle/ai/planning/goap_injectable.h"

class MoveAction : public engine::planning::ActionOf<MoveActionData>, public IGoapInjectable {
 public:
  static constexpr float kArrivedDistance = 2.0f;

  void Inject(GoapDependencyInjector&) override {}

 protected:
  void Start(engine::planning::AgentBehaviour& agent, MoveActionData& data) override;
  engine::planning::ActionRunState Perform(engine::planning::AgentBehaviour& agent, MoveActionData& data,
                                           const engine::planning::ActionContext& context) override;
  void End(engine::planning::AgentBehaviour& agent, MoveActionData& data) override;
};

// The stand: done at once. The bot's weapon fires on its own; the plan only ends with it still.
class StandAttackAction : public engine::planning::ActionOf<StandAttackData> {
 protected:
  engine::planning::ActionRunState Perform(engine::planning::AgentBehaviour&, StandAttackData&,
                                           const engine::planning::ActionContext&) override {
    return engine::planning::ActionRunState::Completed;
  }
};
