#pragma once
// The integer facts the arena opponent plans over. PlayerHealth and IsWandering have no sensor:
// only actions' effects speak of them, so a goal on them stays unmet and the opponent keeps going.
#include "engine/planning/keys.h"

struct MoveAttackAvailable : engine::planning::WorldKey {};
struct MoveBeHitAvailable : engine::planning::WorldKey {};
struct Moved : engine::planning::WorldKey {};
struct PlayerHealth : engine::planning::WorldKey {};
struct PlayerDistance : engine::planning::WorldKey {};
struct SelfHealth : engine::planning::WorldKey {};
struct DangerParameter : engine::planning::WorldKey {};
struct IsWandering : engine::planning::WorldKey {};
