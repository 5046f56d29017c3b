#pragma once
// An agent type: the goals, actions and sensors of its capabilities, made once and shared by
// every agent of the type. Keys and conditions are numbered in registration order, so that the
// search works on small integers and gives the same plan for the same world every time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/planning/action.h"
#include "engine/planning/capability.h"
#include "engine/planning/goal.h"
#include "engine/planning/sensors.h"

namespace engine::planning {

class Injector;

struct AgentTypeConfig {
  std::string name;
  std::vector<CapabilityConfig> capabilities;
};

class AgentTypeBuilder {
 public:
  explicit AgentTypeBuilder(std::string name) { config_.name = std::move(name); }
  AgentTypeBuilder& AddCapability(CapabilityConfig capability) {
    config_.capabilities.push_back(std::move(capability));
    return *this;
  }
  AgentTypeConfig Build() const { return config_; }

 private:
  AgentTypeConfig config_;
};

class AgentType {
 public:
  // Conditions of one agent type, as bits: the search's node is the set of conditions still to
  // be met.
  using ConditionSet = uint64_t;
  static constexpr int kMaxConditions = 64;

  struct GoalEntry {
    std::unique_ptr<Goal> goal;
    std::type_index type = typeid(void);
    ConditionSet conditions = 0;
  };
  struct ActionEntry {
    std::unique_ptr<Action> action;
    ConditionSet conditions = 0;  // what it needs
    ConditionSet satisfies = 0;   // what its effects can bring about
    int targetIndex = -1;         // -1: goes nowhere in particular
  };
  struct WorldSensorEntry {
    std::unique_ptr<WorldSensor> sensor;
    int keyIndex;
  };
  struct TargetSensorEntry {
    std::unique_ptr<TargetSensor> sensor;
    int targetIndex;
  };
  struct IndexedCondition {
    int keyIndex;
    Comparison comparison;
    int amount;
  };

  // Makes every goal, action and sensor of the capabilities and passes each through the injector
  // (when given). Returns null, with an error in the log, for a type the planner cannot use.
  static std::unique_ptr<AgentType> Make(const AgentTypeConfig& config, Injector* injector);

  const std::string& name() const { return name_; }
  const std::vector<GoalEntry>& goals() const { return goals_; }
  const std::vector<ActionEntry>& actions() const { return actions_; }
  const std::vector<WorldSensorEntry>& worldSensors() const { return worldSensors_; }
  const std::vector<TargetSensorEntry>& targetSensors() const { return targetSensors_; }
  const std::vector<IndexedCondition>& conditionTable() const { return conditions_; }
  int worldKeyCount() const { return static_cast<int>(worldKeys_.size()); }
  int targetKeyCount() const { return static_cast<int>(targetKeys_.size()); }
  const std::string& worldKeyName(int index) const { return worldKeys_[static_cast<size_t>(index)].name; }
  const std::string& targetKeyName(int index) const { return targetKeys_[static_cast<size_t>(index)].name; }

  // The goal of that type, or -1 when this agent type holds none.
  int FindGoal(std::type_index goalType) const;

 private:
  AgentType() = default;
  int WorldKeyIndex(const KeyRef& key);
  int TargetKeyIndex(const KeyRef& key);
  // The condition's bit; false when the table is full.
  bool ConditionBit(const Condition& condition, ConditionSet& into);

  std::string name_;
  std::vector<KeyRef> worldKeys_;
  std::vector<KeyRef> targetKeys_;
  std::vector<IndexedCondition> conditions_;
  std::vector<GoalEntry> goals_;
  std::vector<ActionEntry> actions_;
  std::vector<WorldSensorEntry> worldSensors_;
  std::vector<TargetSensorEntry> targetSensors_;
};

}  // namespace engine::planning
