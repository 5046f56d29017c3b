#pragma once
// How the arena opponent reaches the player: the radius it senses the player within, its ranged
// distance, the costs and delay of the fuller capability's attacks, and the layers the player's
// unit is on.
#include <cstdint>

struct AttackConfig {
  static constexpr const char* kResourcePath = "Attack Config";

  float sensorRadius = 10.0f;
  float rangedRadius = 10.0f;
  float meleeRadius = 1.0f;  // nothing reads it
  int32_t rangedAttackCost = 1;
  int32_t meleeAttackCost = 3;
  float attackDelay = 1.0f;  // seconds
  uint32_t attackableLayerMask = 0;
};
