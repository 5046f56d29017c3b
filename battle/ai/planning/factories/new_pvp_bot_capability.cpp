/*
 * Declares a goal, the actions that can reach it and the sensors that inform them, tied together
 * by shared keys. Working back from the goal, PlayerHealth is lowered by StandAttackAction, which
 * needs Moved above 0, which MoveAction raises.
 */
#include "battle/ai/planning/factories/new_pvp_bot_capability.h"

#include "battle/ai/planning/actions/move_action.h"
#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/goals/goals.h"
#include "battle/ai/planning/sensors/move_sensors.h"
#include "battle/ai/planning/target_keys.h"
#include "battle/ai/planning/world_keys.h"
#include "engine/assets/asset_loader.h"

using engine::planning::CapabilityBuilder;
using engine::planning::Comparison;
using engine::planning::EffectType;
using namespace planning_targets;

// Null when the load fails. No builder here reads it; one that starts to needs a fallback first,
// as PvPBotCapability has.
void NewPvPBotCapability::InjectAttackConfig(engine::AssetLoader& loader) {
  attackConfig = loader.LoadResource<AttackConfig>(AttackConfig::kResourcePath);
}

engine::planning::CapabilityConfig NewPvPBotCapability::Create(engine::AssetLoader& loader) {
  InjectAttackConfig(loader);
  CapabilityBuilder builder(kName);
  BuildGoals(builder);
  BuildActions(builder);
  BuildSensors(builder);
  return builder.Build();
}

void NewPvPBotCapability::BuildGoals(CapabilityBuilder& builder) {
  builder.AddGoal<DefeatPlayerGoal>().AddCondition<PlayerHealth>(Comparison::SmallerThanOrEqual, 0);
}

void NewPvPBotCapability::BuildActions(CapabilityBuilder& builder) {
  builder.AddAction<MoveAction>()
      .SetTarget<MoveTarget>()
      .AddCondition<MoveAttackAvailable>(Comparison::GreaterThan, 0)
      .AddEffect<MoveAttackAvailable>(EffectType::Decrease)
      .AddEffect<Moved>(EffectType::Increase)
      .SetStoppingDistance(1);
  // The same action is added twice because conditions within one entry must hold together, while
  // separate entries are alternatives. Either shots or hits can thus earn a move.
  builder.AddAction<MoveAction>()
      .SetTarget<MoveTarget>()
      .AddCondition<MoveBeHitAvailable>(Comparison::GreaterThan, 0)
      .AddEffect<MoveBeHitAvailable>(EffectType::Decrease)
      .AddEffect<Moved>(EffectType::Increase)
      .SetStoppingDistance(1);
  // The last two conditions are the exact opposite of those on the moves. If either availability
  // is 1, then 1 <= 0 fails and standing to shoot has to wait until the move has been used up.
  builder.AddAction<StandAttackAction>()
      .SetTarget<AttackPositionTarget>()
      .AddCondition<Moved>(Comparison::GreaterThan, 0)
      .AddCondition<MoveAttackAvailable>(Comparison::SmallerThanOrEqual, 0)
      .AddCondition<MoveBeHitAvailable>(Comparison::SmallerThanOrEqual, 0)
      .AddEffect<PlayerHealth>(EffectType::Decrease)
      .SetStoppingDistance(1);
}

// Both targets named in BuildActions get a sensor here; an action with a new target key needs one
// as well.
void NewPvPBotCapability::BuildSensors(CapabilityBuilder& builder) {
  builder.AddTargetSensor<MoveTargetSensor>().SetTarget<MoveTarget>();
  builder.AddWorldSensor<MoveAttackAvailabilitySensor>().SetKey<MoveAttackAvailable>();
  builder.AddWorldSensor<MoveBeHitAvailabilitySensor>().SetKey<MoveBeHitAvailable>();
  builder.AddTargetSensor<AttackPositionTargetSensor>().SetTarget<AttackPositionTarget>();
  builder.AddWorldSensor<MovedSensor>().SetKey<Moved>();
}
