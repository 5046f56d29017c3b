#pragma once
// A capability: goals, actions and sensors that belong together, described once and made into
// working objects for each agent type that holds it. Registration order is kept: it breaks ties
// between plans of equal cost.
//
//   CapabilityBuilder builder("Walker");
//   builder.AddGoal<ReachGoal>().AddCondition<AtHome>(Comparison::GreaterThanOrEqual, 1);
//   builder.AddAction<WalkAction>().SetTarget<HomeTarget>().AddEffect<AtHome>(EffectType::Increase);
//   builder.AddWorldSensor<AtHomeSensor>().SetKey<AtHome>();
//   CapabilityConfig walker = builder.Build();
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/planning/action.h"
#include "engine/planning/conditions.h"
#include "engine/planning/goal.h"
#include "engine/planning/keys.h"
#include "engine/planning/sensors.h"

namespace engine::planning {

struct GoalConfig {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Goal>()> make;
  std::vector<Condition> conditions;
  float baseCost = 1.0f;
};

struct ActionConfig {
  std::string name;
  std::function<std::unique_ptr<Action>()> make;
  bool hasTarget = false;
  KeyRef targetKey;
  std::vector<Condition> conditions;
  std::vector<Effect> effects;
  float baseCost = 1.0f;
  float stoppingDistance = 0.5f;
};

struct WorldSensorConfig {
  std::string name;
  std::function<std::unique_ptr<WorldSensor>()> make;
  bool hasKey = false;
  KeyRef key;
};

struct TargetSensorConfig {
  std::string name;
  std::function<std::unique_ptr<TargetSensor>()> make;
  bool hasKey = false;
  KeyRef key;
};

struct CapabilityConfig {
  std::string name;
  std::vector<GoalConfig> goals;
  std::vector<ActionConfig> actions;
  std::vector<WorldSensorConfig> worldSensors;
  std::vector<TargetSensorConfig> targetSensors;
};

class CapabilityBuilder {
 public:
  class GoalBuilder {
   public:
    GoalBuilder(std::vector<GoalConfig>& list, size_t index) : list_(list), index_(index) {}
    template <typename K>
    GoalBuilder& AddCondition(Comparison comparison, int amount) {
      config().conditions.push_back({KeyRef::Of<K>(), comparison, amount});
      return *this;
    }
    GoalBuilder& SetBaseCost(float cost) {
      config().baseCost = cost;
      return *this;
    }

   private:
    GoalConfig& config() { return list_[index_]; }
    std::vector<GoalConfig>& list_;
    size_t index_;
  };

  class ActionBuilder {
   public:
    ActionBuilder(std::vector<ActionConfig>& list, size_t index) : list_(list), index_(index) {}
    template <typename T>
    ActionBuilder& SetTarget() {
      config().hasTarget = true;
      config().targetKey = KeyRef::Of<T>();
      return *this;
    }
    template <typename K>
    ActionBuilder& AddCondition(Comparison comparison, int amount) {
      config().conditions.push_back({KeyRef::Of<K>(), comparison, amount});
      return *this;
    }
    template <typename K>
    ActionBuilder& AddEffect(EffectType type) {
      config().effects.push_back({KeyRef::Of<K>(), type});
      return *this;
    }
    ActionBuilder& SetBaseCost(float cost) {
      config().baseCost = cost;
      return *this;
    }
    // Within this distance of its target the agent counts as arrived.
    ActionBuilder& SetStoppingDistance(float distance) {
      config().stoppingDistance = distance;
      return *this;
    }

   private:
    ActionConfig& config() { return list_[index_]; }
    std::vector<ActionConfig>& list_;
    size_t index_;
  };

  template <typename Config>
  class SensorBuilder {
   public:
    SensorBuilder(std::vector<Config>& list, size_t index) : list_(list), index_(index) {}
    template <typename K>
    SensorBuilder& SetKey() {
      config().hasKey = true;
      config().key = KeyRef::Of<K>();
      return *this;
    }
    template <typename K>
    SensorBuilder& SetTarget() {
      return SetKey<K>();
    }

   private:
    Config& config() { return list_[index_]; }
    std::vector<Config>& list_;
    size_t index_;
  };

  explicit CapabilityBuilder(std::string name) { config_.name = std::move(name); }

  template <typename G>
  GoalBuilder AddGoal() {
    auto& c = config_.goals.emplace_back();
    c.name = SimpleTypeName(typeid(G));
    c.type = std::type_index(typeid(G));
    c.make = [] { return std::make_unique<G>(); };
    return GoalBuilder(config_.goals, config_.goals.size() - 1);
  }
  template <typename A>
  ActionBuilder AddAction() {
    auto& c = config_.actions.emplace_back();
    c.name = SimpleTypeName(typeid(A));
    c.make = [] { return std::make_unique<A>(); };
    return ActionBuilder(config_.actions, config_.actions.size() - 1);
  }
  template <typename S>
  SensorBuilder<WorldSensorConfig> AddWorldSensor() {
    auto& c = config_.worldSensors.emplace_back();
    c.name = SimpleTypeName(typeid(S));
    c.make = [] { return std::make_unique<S>(); };
    return SensorBuilder<WorldSensorConfig>(config_.worldSensors, config_.worldSensors.size() - 1);
  }
  template <typename S>
  SensorBuilder<TargetSensorConfig> AddTargetSensor() {
    auto& c = config_.targetSensors.emplace_back();
    c.name = SimpleTypeName(typeid(S));
    c.make = [] { return std::make_unique<S>(); };
    return SensorBuilder<TargetSensorConfig>(config_.targetSensors, config_.targetSensors.size() - 1);
  }

  CapabilityConfig Build() const { return config_; }

 private:
  CapabilityConfig config_;
};

}  // namespace engine::planning
