#pragma once
// The game's hook into the making of agent types: every goal, action and sensor made for an
// agent type passes through the injector once, so it can take the game's shared data.
namespace engine::planning {

class Action;
class Goal;
class TargetSensor;
class WorldSensor;

class Injector {
 public:
  virtual ~Injector() = default;
  virtual void Inject(Action& action) = 0;
  virtual void Inject(Goal& goal) = 0;
  virtual void Inject(WorldSensor& sensor) = 0;
  virtual void Inject(TargetSensor& sensor) = 0;
};

struct GoapConfig {
  Injector* injector = nullptr;
};

}  // namespace engine::planning
