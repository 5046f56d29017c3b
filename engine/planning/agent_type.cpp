/*
 * Builds an agent type from its configuration, turning keys and conditions into small indices and
 * bits for the planner. Make works in passes: goals and actions register their conditions, effects
 * are matched against the full condition table, sensors are tied to key indices, and only then do
 * the Created hooks and the injector run. Indices come from append-only lists, so a number once
 * given stays valid for the life of the type.
 */
#include "engine/planning/agent_type.h"

#include <typeinfo>

#include "engine/log/log.h"
#include "engine/planning/injector.h"

namespace engine::planning {

namespace {

// Finds the key or appends it, so asking for an index can grow the list. The same key always gets
// the same index.
int IndexOf(std::vector<KeyRef>& keys, const KeyRef& key) {
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return static_cast<int>(i);
  keys.push_back(key);
  return static_cast<int>(keys.size() - 1);
}

}  // namespace

int AgentType::WorldKeyIndex(const KeyRef& key) { return IndexOf(worldKeys_, key); }
int AgentType::TargetKeyIndex(const KeyRef& key) { return IndexOf(targetKeys_, key); }

// Conditions are equal only when key, comparison and amount all match, so two amounts on one key
// take two bits. The third distinct condition has i = 2 and sets 1 << 2 = 4. A full table still
// accepts conditions it already holds.
bool AgentType::ConditionBit(const Condition& condition, ConditionSet& into) {
  const IndexedCondition indexed{WorldKeyIndex(condition.key), condition.comparison, condition.amount};
  for (size_t i = 0; i < conditions_.size(); ++i) {
    const IndexedCondition& c = conditions_[i];
    if (c.keyIndex == indexed.keyIndex && c.comparison == indexed.comparison && c.amount == indexed.amount) {
      into |= ConditionSet{1} << i;
      return true;
    }
  }
  if (conditions_.size() >= kMaxConditions) return false;
  conditions_.push_back(indexed);
  // The one being shifted is 64 bits wide; a plain int could not reach the bits above 31.
  into |= ConditionSet{1} << (conditions_.size() - 1);
  return true;
}

std::unique_ptr<AgentType> AgentType::Make(const AgentTypeConfig& config, Injector* injector) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<AgentType> type(new AgentType());
  type->name_ = config.name;
  auto tooMany = [&] {
    LogError("Agent type \"" + config.name + "\": more than " + std::to_string(kMaxConditions) +
             " distinct conditions; the planner cannot use it");
    return nullptr;
  };

  // Conditions first, so that every condition has its bit before effects are matched to them.
  for (const CapabilityConfig& capability : config.capabilities) {
    for (const GoalConfig& g : capability.goals) {
      GoalEntry entry;
      entry.goal = g.make();
      entry.type = g.type;
      entry.goal->name_ = g.name;
      entry.goal->baseCost_ = g.baseCost;
      entry.goal->conditions_ = g.conditions;
      for (const Condition& c : g.conditions)
        if (!type->ConditionBit(c, entry.conditions)) return tooMany();
      type->goals_.push_back(std::move(entry));
    }
    for (const ActionConfig& a : capability.actions) {
      ActionEntry entry;
      entry.action = a.make();
      Action& action = *entry.action;
      action.name_ = a.name;
      action.hasTarget_ = a.hasTarget;
      action.targetKey_ = a.targetKey;
      action.conditions_ = a.conditions;
      action.effects_ = a.effects;
      action.baseCost_ = a.baseCost;
      action.stoppingDistance_ = a.stoppingDistance;
      for (const Condition& c : a.conditions)
        if (!type->ConditionBit(c, entry.conditions)) return tooMany();
      // Without a target the index keeps its default of -1, which tells the provider to leave the
      // action's target empty.
      if (a.hasTarget) entry.targetIndex = type->TargetKeyIndex(a.targetKey);
      type->actions_.push_back(std::move(entry));
    }
  }
  for (ActionEntry& entry : type->actions_) {
    for (const Effect& effect : entry.action->effects()) {
      const int key = type->WorldKeyIndex(effect.key);
      for (size_t i = 0; i < type->conditions_.size(); ++i) {
        const IndexedCondition& c = type->conditions_[i];
        // Only the key and the direction of the effect are compared, not the amount. An effect
        // that moves towards conditions 0 and 3 gives satisfies = 1 | 8 = 9.
        if (c.keyIndex == key && MovesTowards(effect.type, c.comparison)) entry.satisfies |= ConditionSet{1} << i;
      }
    }
  }
  for (const CapabilityConfig& capability : config.capabilities) {
    for (const WorldSensorConfig& s : capability.worldSensors) {
      // A sensor without a key has no slot to write to, so it alone is skipped and the type stays
      // usable.
      if (!s.hasKey) {
        LogError("Agent type \"" + config.name + "\": the world sensor " + s.name + " has no key; left out");
        continue;
      }
      type->worldSensors_.push_back({s.make(), type->WorldKeyIndex(s.key)});
    }
    for (const TargetSensorConfig& s : capability.targetSensors) {
      if (!s.hasKey) {
        LogError("Agent type \"" + config.name + "\": the target sensor " + s.name + " has no target key; left out");
        continue;
      }
      type->targetSensors_.push_back({s.make(), type->TargetKeyIndex(s.key)});
    }
  }

  // Hooks wait until everything is built, so a type refused for too many conditions has run none
  // of them. Each object gets Created before injection, so Created cannot count on injected
  // members.
  for (GoalEntry& g : type->goals_) {
    g.goal->Created();
    if (injector) injector->Inject(*g.goal);
  }
  for (ActionEntry& a : type->actions_) {
    a.action->Created();
    if (injector) injector->Inject(*a.action);
  }
  for (WorldSensorEntry& s : type->worldSensors_) {
    s.sensor->Created();
    if (injector) injector->Inject(*s.sensor);
  }
  for (TargetSensorEntry& s : type->targetSensors_) {
    s.sensor->Created();
    if (injector) injector->Inject(*s.sensor);
  }
  return type;
}

// Returns the first match; if two capabilities add the same goal type, the one registered earlier
// is found.
int AgentType::FindGoal(std::type_index goalType) const {
  for (size_t i = 0; i < goals_.size(); ++i)
    if (goals_[i].type == goalType) return static_cast<int>(i);
  return -1;
}

}  // namespace engine::planning
