#pragma once
// The places the arena opponent's actions go to. The planner's PlayerTarget is a key, not the
// weapon system's component of the same name; it lives in its own namespace for that reason.
#include "engine/planning/keys.h"

namespace planning_targets {

struct AttackPositionTarget : engine::planning::TargetKey {};
struct DodgeTarget : engine::planning::TargetKey {};
struct FleeTarget : engine::planning::TargetKey {};
struct MoveTarget : engine::planning::TargetKey {};
struct PlayerRangedPositionTarget : engine::planning::TargetKey {};
struct PlayerTarget : engine::planning::TargetKey {};
struct WanderTarget : engine::planning::TargetKey {};

}  // namespace planning_targets
