/*
 * Declares three goals, five actions and the sensors behind them, joined by shared keys. Create
 * loads the attack config first, because BuildActions takes costs, a range and stopping distances
 * from it. DangerParameter divides fighting from evading: the ranged attack needs it below 30, the
 * dodge at 30 or more.
 */
#include "battle/ai/planning/factories/pvp_bot_capability.h"

#include "battle/ai/planning/actions/pvp_bot_actions.h"
#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/goals/goals.h"
#include "battle/ai/planning/sensors/pvp_bot_sensors.h"
#include "battle/ai/planning/target_keys.h"
#include "battle/ai/planning/world_keys.h"
#include "engine/assets/asset_loader.h"
#include "engine/math/mathf.h"

using engine::planning::CapabilityBuilder;
using engine::planning::Comparison;
using engine::planning::EffectType;
using namespace planning_targets;

void PvPBotCapability::InjectAttackConfig(engine::AssetLoader& loader) {
  attackConfig = loader.LoadResource<AttackConfig>(AttackConfig::kResourcePath);
  // BuildActions dereferences attackConfig without a test, so it must not stay null after a failed
  // load.
  if (!attackConfig) attackConfig = std::make_shared<AttackConfig>();  // the loader has said why
}

engine::planning::CapabilityConfig PvPBotCapability::Create(engine::AssetLoader& loader) {
  InjectAttackConfig(loader);
  CapabilityBuilder builder(kName);
  BuildGoals(builder);
  BuildActions(builder);
  BuildSensors(builder);
  return builder.Build();
}

void PvPBotCapability::BuildGoals(CapabilityBuilder& builder) {
  builder.AddGoal<WanderGoal>().SetBaseCost(50).AddCondition<IsWandering>(Comparison::GreaterThanOrEqual, 1);
  builder.AddGoal<DefeatPlayerGoal>().AddCondition<PlayerHealth>(Comparison::SmallerThanOrEqual, 0);
  // Both conditions belong to the one goal. FleeAction works towards the first by raising
  // SelfHealth, DodgeAction towards the second by lowering DangerParameter.
  builder.AddGoal<SurviveGoal>()
      .AddCondition<SelfHealth>(Comparison::GreaterThanOrEqual, 0)
      .AddCondition<DangerParameter>(Comparison::SmallerThan, 1);
}

void PvPBotCapability::BuildActions(CapabilityBuilder& builder) {
  const AttackConfig& c = *attackConfig;
  builder.AddAction<WanderAction>()
      .SetTarget<WanderTarget>()
      .AddEffect<IsWandering>(EffectType::Increase)
      .SetBaseCost(5)
      .SetStoppingDistance(10);
  // Has no conditions, so unlike the ranged attack it is not ruled out by distance or danger. With
  // the default costs it is the dearer of the two, 3 against 1.
  builder.AddAction<MeleeAttackAction>()
      .SetTarget<PlayerTarget>()
      .AddEffect<PlayerHealth>(EffectType::Decrease)
      .SetBaseCost(static_cast<float>(c.meleeAttackCost))
      .SetStoppingDistance(c.sensorRadius);
  // The condition takes a whole number, so the radius is rounded down: 10.7 becomes 10, and a
  // sensed distance of 11 is refused instead of being let in just outside the radius.
  builder.AddAction<RangedAttackAction>()
      .SetTarget<PlayerRangedPositionTarget>()
      .AddCondition<PlayerDistance>(Comparison::SmallerThanOrEqual, engine::mathf::FloorToInt(c.rangedRadius))
      .AddCondition<DangerParameter>(Comparison::SmallerThan, 30)
      .AddEffect<PlayerHealth>(EffectType::Decrease)
      .SetBaseCost(static_cast<float>(c.rangedAttackCost))
      .SetStoppingDistance(c.sensorRadius);
  // Keep this 30 equal to the one on the ranged attack. At 29 only the shot is allowed and at 30
  // only the dodge; different numbers would leave a gap or an overlap.
  builder.AddAction<DodgeAction>()
      .SetTarget<DodgeTarget>()
      .AddCondition<DangerParameter>(Comparison::GreaterThanOrEqual, 30)
      .AddEffect<DangerParameter>(EffectType::Decrease)
      .SetBaseCost(1)
      .SetStoppingDistance(3);
  // This condition only admits the action to a plan. Once running, it goes on only while the bot
  // is below its own flee threshold.
  builder.AddAction<FleeAction>()
      .SetTarget<FleeTarget>()
      .AddCondition<SelfHealth>(Comparison::SmallerThanOrEqual, 10000)
      .AddEffect<SelfHealth>(EffectType::Increase)
      .SetBaseCost(5)
      .SetStoppingDistance(1);
}

// Each of the five targets named in BuildActions has its sensor here. A new target key needs one
// too, or its action has no place to go.
void PvPBotCapability::BuildSensors(CapabilityBuilder& builder) {
  builder.AddTargetSensor<WanderTargetSensor>().SetTarget<WanderTarget>();
  builder.AddTargetSensor<PlayerTargetSensor>().SetTarget<PlayerTarget>();
  builder.AddWorldSensor<PlayerDistanceSensor>().SetKey<PlayerDistance>();
  builder.AddTargetSensor<PlayerRangedPositionTargetSensor>().SetTarget<PlayerRangedPositionTarget>();
  builder.AddTargetSensor<FleeTargetSensor>().SetTarget<FleeTarget>();
  builder.AddWorldSensor<SelfHealthSensor>().SetKey<SelfHealth>();
  builder.AddWorldSensor<DangerParameterSensor>().SetKey<DangerParameter>();
  builder.AddTargetSensor<DodgeTargetSensor>().SetTarget<DodgeTarget>();
}
