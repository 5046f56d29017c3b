#pragma once
// The sensors of the opponent's move-and-stand cycle: whether shots or hits have earned a move,
// whether the last move is done, where it stands to attack, and where it strafes to.
#include <memory>
#include <optional>

#include "battle/ai/planning/goap_injectable.h"
#include "battle/ai/planning/sensors/player_query.h"
#include "engine/planning/sensors.h"

struct AttackConfig;
struct DifficultyConfig;

class MoveAttackAvailabilitySensor : public engine::planning::WorldSensor {
 public:
  int Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

class MoveBeHitAvailabilitySensor : public engine::planning::WorldSensor {
 public:
  int Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

class MovedSensor : public engine::planning::WorldSensor {
 public:
  int Sense(engine::planning::AgentBehaviour& agent, engine::planning::ComponentLookup& refs) override;
};

// Where the bot stands now.
class AttackPositionTargetSensor : public engine::planning::TargetSensor {
 public:
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent,
                                                engine::planning::ComponentLookup& refs,
                                                const std::optional<engine::planning::Target>& existing) override;
};

// The strafing point: the bot-to-player line turned 45 degrees off towards the player's side (a
// random side), the difficulty's move range long, backing away instead when the bot is too near
// and keeps its range; at the player's height.
class MoveTargetSensor : public engine::planning::TargetSensor, public IGoapInjectable {
 public:
  static constexpr float kSearchRadius = 50.0f;

  std::shared_ptr<AttackConfig> attackConfig;
  std::shared_ptr<DifficultyConfig> difficulty;
  PlayerQueryBuffer colliders{};

  void Inject(GoapDependencyInjector& injector) override;
  std::optional<engine::planning::Target> Sense(engine::planning::AgentBehaviour& agent,
                                                engine::planning::ComponentLookup& refs,
                                                const std::optional<engine::planning::Target>& existing) override;
};
