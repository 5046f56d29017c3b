/*
 * Turns requested goals into one running action at a time. Run either plans or performs: planning
 * senses a fresh world, searches once for each requested goal and starts the first action of the
 * cheapest plan, and performing repeats until the action stops or its target is lost. The rest of
 * a plan is not queued, because the next step senses and plans again. Goals and actions are held
 * as indices into the agent type, with -1 for none, so they mean something only together with
 * agentType_.
 */
#include "engine/planning/action_provider.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/planning/goap_runner.h"

namespace engine::planning {

void ActionProvider::Awake() {
  refs_ = std::make_unique<ComponentLookup>(gameObject());
  if (auto* agent = GetComponent<AgentBehaviour>()) agent_ = agent->RefAs<AgentBehaviour>();
  else LogError("ActionProvider on \"" + gameObject().name() + "\": no AgentBehaviour on the object; it cannot act");
}

void ActionProvider::OnEnable() {
  if (!runner_)
    if (auto* runner = scene().FindObjectOfType<GoapRunner>()) runner_ = runner->RefAs<GoapRunner>();
  if (runner_) runner_->Register(*this);
  else LogWarning("ActionProvider on \"" + gameObject().name() + "\": no planner runner in the scene; it will not act");
  // OnDisable has already ended the action, so an interrupt left from before has nothing to stop.
  interruptPending_ = false;
}

void ActionProvider::OnDisable() {
  // The goal and the agent type stay for the next activation; the running action does not.
  if (currentAction_ >= 0) EndAction();
  if (runner_) runner_->Unregister(*this);
}

void ActionProvider::SetAgentType(const AgentType* type) {
  if (type == agentType_) return;
  // Must come before agentType_ changes: EndAction looks currentAction_ up in the old type's
  // actions.
  if (currentAction_ >= 0) EndAction();
  agentType_ = type;
  lastPlan_.reset();
  currentGoal_ = -1;
  // Goals can be requested before there is a type to check them against, so they are filtered
  // here; those the new type lacks are dropped.
  if (agentType_ && !requestedGoals_.empty() && !KeepKnownGoals(requestedGoals_)) requestedGoals_.clear();
}

// Replaces the list with the goals the type holds, in the order requested. Each refused type is
// remembered in refusedGoals_, so a request repeated every frame logs one warning.
bool ActionProvider::KeepKnownGoals(GoalTypes& goals) const {
  GoalTypes known;
  for (const std::type_info& g : goals) {
    if (agentType_->FindGoal(g) >= 0) {
      known.push_back(g);
      continue;
    }
    const std::type_index type(g);
    if (std::find(refusedGoals_.begin(), refusedGoals_.end(), type) != refusedGoals_.end()) continue;
    refusedGoals_.push_back(type);
    LogWarning("Agent \"" + gameObject().name() + "\": its agent type \"" + agentType_->name() + "\" has no goal " +
               SimpleTypeName(g) + "; the request is ignored");
  }
  goals = std::move(known);
  return !goals.empty();
}

void ActionProvider::RequestGoals(GoalTypes goals, bool resolve) {
  if (agentType_ && !KeepKnownGoals(goals)) return;  // keeps what it pursued
  if (goals.empty()) return;
  // Compared before the move below overwrites the old list. Order counts: {A, B} after {B, A} is a
  // different request and can interrupt.
  const bool same = std::equal(goals.begin(), goals.end(), requestedGoals_.begin(), requestedGoals_.end(),
                               [](const std::type_info& a, const std::type_info& b) { return a == b; });
  requestedGoals_ = std::move(goals);
  // Only a flag is set, so an action may request goals from its own hook without being ended in
  // the middle of it. Without resolve, the new goals wait until the running action ends by itself.
  if (!same && resolve && currentAction_ >= 0) interruptPending_ = true;
}

const Goal* ActionProvider::CurrentGoal() const {
  if (!agentType_ || currentGoal_ < 0) return nullptr;
  return agentType_->goals()[static_cast<size_t>(currentGoal_)].goal.get();
}

const Action* ActionProvider::CurrentAction() const {
  if (!agentType_ || currentAction_ < 0) return nullptr;
  return agentType_->actions()[static_cast<size_t>(currentAction_)].action.get();
}

void ActionProvider::Run(float deltaTime) {
  if (!agentType_ || !agent_) return;
  // The interrupted action ends first, which leaves currentAction_ at -1, so the same step goes on
  // to plan for the new goals.
  if (interruptPending_) {
    interruptPending_ = false;
    if (currentAction_ >= 0) EndAction();
  }
  if (currentAction_ < 0) PlanAndStart(deltaTime);
  else PerformAction(deltaTime);
}

void ActionProvider::Sense(WorldState& world) {
  AgentBehaviour& agent = *agent_;
  for (const auto& entry : agentType_->worldSensors()) {
    entry.sensor->Update();
    world.values[static_cast<size_t>(entry.keyIndex)] = entry.sensor->Sense(agent, *refs_);
  }
  for (const auto& entry : agentType_->targetSensors()) {
    entry.sensor->Update();
    auto& slot = world.targets[static_cast<size_t>(entry.targetIndex)];
    // A target sensor is handed the slot's present value; when two sensors share a key, the later
    // one receives what the earlier one returned.
    slot = entry.sensor->Sense(agent, *refs_, slot);
  }
}

void ActionProvider::PlanAndStart(float deltaTime) {
  if (requestedGoals_.empty()) return;
  WorldState world(*agentType_);
  Sense(world);

  std::optional<Plan> best;
  float bestTotal = std::numeric_limits<float>::infinity();
  for (const std::type_info& type : requestedGoals_) {
    const int goal = agentType_->FindGoal(type);
    if (goal < 0) continue;
    std::optional<Plan> plan = FindPlan(*agentType_, goal, world);
    if (!plan) continue;
    const float total = agentType_->goals()[static_cast<size_t>(goal)].goal->GetCost(*agent_, *refs_) + plan->cost;
    // Strictly less, so on a tie the goal requested first wins: 2 + 5 and then 4 + 3 both total 7,
    // and the first stays.
    if (total < bestTotal) {
      bestTotal = total;
      best = std::move(plan);
    }
  }
  lastPlan_ = best;
  if (!best) {
    // Nothing to do now; the next step looks again.
    if (!reportedNoPlan_) LogInfo("Agent \"" + gameObject().name() + "\": no plan for its goals yet");
    reportedNoPlan_ = true;
    currentGoal_ = -1;
    return;
  }
  reportedNoPlan_ = false;
  currentGoal_ = best->goalIndex;
  // currentGoal_ stays set though nothing runs; the next step senses again and acts once the goal
  // no longer holds.
  if (best->actions.empty()) return;  // the goal holds already
  StartAction(best->actions.front(), world);
  // StartRun may already have ended the action, for example by disabling this component, so the
  // index is checked again.
  if (currentAction_ >= 0) PerformAction(deltaTime);
}

void ActionProvider::StartAction(int actionIndex, const WorldState& world) {
  const auto& entry = agentType_->actions()[static_cast<size_t>(actionIndex)];
  // Set before any hook or event runs, so that ending the action from inside one finds it.
  currentAction_ = actionIndex;
  currentData_ = entry.action->CreateData();
  currentData_->InjectComponents(*refs_);
  if (entry.targetIndex >= 0) currentData_->target = world.targets[static_cast<size_t>(entry.targetIndex)];
  targetInRange_ = false;
  AgentBehaviour& agent = *agent_;
  agent.currentTarget_ = currentData_->target;
  if (currentData_->target) agent.Events.OnTargetChanged.Invoke(*currentData_->target);
  entry.action->StartRun(agent, *currentData_);
}

void ActionProvider::PerformAction(float deltaTime) {
  const auto& entry = agentType_->actions()[static_cast<size_t>(currentAction_)];
  AgentBehaviour& agent = *agent_;
  if (const auto& target = currentData_->target) {
    // A lost target ends the action without performing it this step; a new plan waits for the next
    // step.
    if (!target->IsValid()) {
      agent.Events.OnTargetLost.Invoke();
      EndAction();
      return;
    }
    const bool inRange = Vector3::Distance(agent.position(), target->Position()) <= entry.action->stoppingDistance();
    // Fires on entering the range, not while staying in it. With a stopping distance of 0.5,
    // distances 0.8, 0.4, 0.3, 0.7, 0.5 fire at 0.4 and again at 0.5. The action is performed
    // whether or not it is in range.
    if (inRange && !targetInRange_) agent.Events.OnTargetInRange.Invoke(*target);
    targetInRange_ = inRange;
  }
  // Hooks may disable the agent, which ends the action from inside.
  const int running = currentAction_;
  const ActionRunState state = entry.action->PerformRun(agent, *currentData_, ActionContext{deltaTime});
  if (state != ActionRunState::Continue && currentAction_ == running) EndAction();
}

void ActionProvider::EndAction() {
  const auto& entry = agentType_->actions()[static_cast<size_t>(currentAction_)];
  // The data is moved out and the index cleared before EndRun, so a hook that disables this
  // component finds no action and cannot end it twice. The local owner keeps the data alive until
  // EndRun returns.
  std::unique_ptr<ActionData> data = std::move(currentData_);
  currentAction_ = -1;
  targetInRange_ = false;
  if (agent_) {
    agent_->currentTarget_.reset();
    entry.action->EndRun(*agent_, *data);
  }
}

}  // namespace engine::planning
