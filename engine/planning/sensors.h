#pragma once
// Sensors tell the planner what holds now: a world sensor gives one world key's value, a target
// sensor one target key's place (or none). They are sensed at every planning pass, on the main
// thread; the search only reads what they gave.
#include <optional>

#include "engine/planning/target.h"

namespace engine::planning {

class AgentBehaviour;
class ComponentLookup;

class WorldSensor {
 public:
  virtual ~WorldSensor() = default;
  // Once, when the agent type that holds the sensor is made.
  virtual void Created() {}
  // Before each sensing pass.
  virtual void Update() {}
  virtual int Sense(AgentBehaviour& agent, ComponentLookup& refs) = 0;
};

class TargetSensor {
 public:
  virtual ~TargetSensor() = default;
  virtual void Created() {}
  virtual void Update() {}
  // `existing` is what the key held before this pass.
  virtual std::optional<Target> Sense(AgentBehaviour& agent, ComponentLookup& refs,
                                      const std::optional<Target>& existing) = 0;
};

}  // namespace engine::planning
