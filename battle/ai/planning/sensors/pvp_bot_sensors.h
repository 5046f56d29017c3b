#pragma once
// Not reached by the game, but part of the arena opponent as designed (built and tested): the
// sensors of the fuller capability (wandering, melee and ranged attacks, dodging, fleeing),
// which no agent type uses: the player's distance and place, a firing spot at range, a side
// step, the danger of incoming bullets and lost health, the bot's own health, and a target that
// follows the bot, and the wander and flee points that the behaviour-tree enemy's wander points give.
#include <memory>
#include <optional>

#include "battle/ai/planning/goap_injectable.h"
#include "battle/ai/planning/sensors/player_query.h"
#include "engine/planning/sensors.h"

struct AttackConfig;
struct DifficultyConfig;
class BulletHolder;

// Distance to the player rounded up; the largest integer when the first collider found within
// the sensor radius is not the player's.
class PlayerDistanceSensor : public engine::planning::WorldSensor, public IGoapInjectable {
 public:
  std::shared_ptr<AttackConfig> attackConfig;
  PlayerQueryBuffer colliders{};
  void Inject(GoapDependencyInjector& injector) override;
  int Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

// The player, followed.
class PlayerTargetSensor : public engine::planning::TargetSensor, public IGoapInjectable {
 public:
  std::shared_ptr<AttackConfig> attackConfig;
  PlayerQueryBuffer colliders{};
  void Inject(GoapDependencyInjector& injector) override;
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs, const std::optional<engine::planning::Target>& existing) override;
};

// Where the bot stands when it is within the ranged radius of the player (measured at height 0),
// else the point on the line from the player to the bot at that radius.
class PlayerRangedPositionTargetSensor : public engine::planning::TargetSensor, public IGoapInjectable {
 public:
  static constexpr float kSearchRadius = 50.0f;
  std::shared_ptr<AttackConfig> attackConfig;
  PlayerQueryBuffer colliders{};
  void Inject(GoapDependencyInjector& injector) override;
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs, const std::optional<engine::planning::Target>& existing) override;
};

// A side step of the difficulty's dodge range, square to the line between player and bot.
class DodgeTargetSensor : public engine::planning::TargetSensor, public IGoapInjectable {
 public:
  static constexpr float kSearchRadius = 50.0f;
  std::shared_ptr<AttackConfig> attackConfig;
  std::shared_ptr<DifficultyConfig> difficulty;
  PlayerQueryBuffer colliders{};
  void Inject(GoapDependencyInjector& injector) override;
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs, const std::optional<engine::planning::Target>& existing) override;
};

// Lost health weighed by the dodge data, plus a weight per bullet aimed at the bot that has not
// passed it yet.
class DangerParameterSensor : public engine::planning::WorldSensor, public IGoapInjectable {
 public:
  std::shared_ptr<BulletHolder> bulletHolder;
  std::shared_ptr<DifficultyConfig> difficulty;
  void Inject(GoapDependencyInjector& injector) override;
  int Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

class SelfHealthSensor : public engine::planning::WorldSensor {
 public:
  int Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

// Where the behaviour-tree enemy on the bot would wander next, taken through the lookup; none
// without that enemy or its wander points.
class WanderTargetSensor : public engine::planning::TargetSensor {
 public:
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs, const std::optional<engine::planning::Target>& existing) override;
};

// The same point, with the enemy taken from the bot's object itself.
class FleeTargetSensor : public engine::planning::TargetSensor {
 public:
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs, const std::optional<engine::planning::Target>& existing) override;
};

// The bot itself, followed. No capability registers it.
class AttackPositionSensor : public engine::planning::TargetSensor {
 public:
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs, const std::optional<engine::planning::Target>& existing) override;
};
