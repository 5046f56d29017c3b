/*
 * Feeds the planner the counters and positions of the bot's move-and-stand cycle. The three world
 * sensors pass on what CounterBehavior reports and read 0 on a bot without one. The strafing
 * sensor needs Inject to have run, finds the player through FindPlayerCollider, and gives no
 * target when the config, the player or the difficulty level is missing. Existing targets are
 * ignored, so each call works out its point afresh.
 */
#include "engine/planning/component_lookup.h"
#include "battle/ai/planning/sensors/move_sensors.h"

#include <cmath>

#include "battle/ai/planning/bot_parts.h"
#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/counter_behavior.h"
#include "battle/ai/planning/goap_dependency_injector.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/planning/agent_behaviour.h"

using engine::Vector3;
using engine::planning::Target;

int MoveAttackAvailabilitySensor::Sense(engine::planning::AgentBehaviour&, engine::planning::ComponentLookup& refs) {
  auto* counter = refs.Get<CounterBehavior>();
  return counter ? counter->GetAttackMoveAvailable() : 0;
}

int MoveBeHitAvailabilitySensor::Sense(engine::planning::AgentBehaviour&, engine::planning::ComponentLookup& refs) {
  auto* counter = refs.Get<CounterBehavior>();
  return counter ? counter->GetBeHitMoveAvailable() : 0;
}

int MovedSensor::Sense(engine::planning::AgentBehaviour&, engine::planning::ComponentLookup& refs) {
  auto* counter = refs.Get<CounterBehavior>();
  return counter ? counter->GetMoved() : 0;
}

std::optional<Target> AttackPositionTargetSensor::Sense(engine::planning::AgentBehaviour& agent,
                                                        engine::planning::ComponentLookup&,
                                                        const std::optional<Target>&) {
  return Target::AtPosition(agent.position());
}

void MoveTargetSensor::Inject(GoapDependencyInjector& injector) {
  attackConfig = injector.attackConfig;
  difficulty = injector.difficulty;
}

std::optional<Target> MoveTargetSensor::Sense(engine::planning::AgentBehaviour& agent,
                                              engine::planning::ComponentLookup& refs, const std::optional<Target>&) {
  if (!attackConfig) return std::nullopt;
  engine::physics3d::Collider3D* player =
      FindPlayerCollider(agent, kSearchRadius, attackConfig->attackableLayerMask, colliders);
  if (!player) return std::nullopt;
  const Vector3 p = player->transform().position();
  const Vector3 b = agent.position();
  const Vector3 d = b - p;

  // Half a turn and 45 degrees either way: towards the player's side of the bot.
  const int side = agent.engine().random().Range(0, 2);
  // Side 0 gives -225 degrees and side 1 gives 225. With the bot at (0, 0, 0) and the player at
  // (10, 0, 0), d is (-10, 0, 0), and -225 degrees turns it to about (7.07, 0, 7.07).
  const float radians = static_cast<float>(side * 450 - 225) * engine::mathf::kDeg2Rad;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  const Vector3 v(d.x * c + d.z * s, d.y, -d.x * s + d.z * c);

  // The side is already drawn here, so a missing level still uses up a random number.
  const DifficultyData* data = BotDifficultyData(refs, difficulty.get());
  if (!data) return std::nullopt;
  const float range = data->moveData.moveRange;
  const Vector3 direction = v.Normalized();
  const bool retreat = d.Magnitude() < data->attackData.minimumPreferredAttackRange && data->attackData.keepPreferredRange;
  // Backing away mirrors the same slanted direction: with a range of 5, the step (3.54, 0, 3.54)
  // becomes (-3.54, 0, -3.54).
  const Vector3 step = direction * (retreat ? -range : range);
  return Target::AtPosition({b.x + step.x, p.y, b.z + step.z});
}
