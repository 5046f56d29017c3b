#pragma once
// An agent's mind: its agent type, the goals asked of it, and the action it runs. The scene's
// runner steps it once a frame: with no action running it senses, searches and starts the first
// action of the plan; otherwise it performs the running action until it stops. A goal request
// takes effect at the next step, never inside the request.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/planning/agent_type.h"
#include "engine/planning/component_lookup.h"
#include "engine/planning/planner.h"

namespace engine::planning {

class GoapRunner;

class ActionProvider : public Component {
 public:
  // Setting the type already held changes nothing.
  void SetAgentType(const AgentType* type);
  const AgentType* agentType() const { return agentType_; }

  // Asks for the goal. With `resolve`, a running action of another goal is ended at the next step
  // so the agent plans for this one at once; asking for the goal it already pursues does not
  // interrupt it. A goal the agent type does not hold is refused (with a warning, the first time).
  template <typename G>
  void RequestGoal(bool resolve = true) {
    RequestGoals({typeid(G)}, resolve);
  }
  // Of several goals the agent pursues the cheapest (goal cost plus plan cost).
  using GoalTypes = std::vector<std::reference_wrapper<const std::type_info>>;
  void RequestGoals(GoalTypes goals, bool resolve = true);

  // The goal now pursued and the running action (null when none).
  const Goal* CurrentGoal() const;
  const Action* CurrentAction() const;
  // The plan found at the last planning pass, first action first.
  const std::optional<Plan>& LastPlan() const { return lastPlan_; }

  // One step of the runner.
  void Run(float deltaTime);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlanAndStart(float deltaTime);
  void Sense(WorldState& world);
  void StartAction(int actionIndex, const WorldState& world);
  void PerformAction(float deltaTime);
  void EndAction();

  // The requested goals this agent type holds; false (with a warning) when it holds none.
  bool KeepKnownGoals(GoalTypes& goals) const;

  const AgentType* agentType_ = nullptr;
  Ref<AgentBehaviour> agent_;
  std::unique_ptr<ComponentLookup> refs_;
  Ref<GoapRunner> runner_;
  GoalTypes requestedGoals_;
  bool interruptPending_ = false;
  int currentGoal_ = -1;
  int currentAction_ = -1;
  std::unique_ptr<ActionData> currentData_;
  bool targetInRange_ = false;
  std::optional<Plan> lastPlan_;
  bool reportedNoPlan_ = false;
  mutable std::vector<std::type_index> refusedGoals_;  // warned of once each
};

}  // namespace engine::planning
