#pragma once
// One shot's damage and chances, made from the shooter's attributes and copied per shot: the
// defender changes its copy while working out the damage.
#include <cstdint>

class Attribute;

struct Hit {
  float dmg = 0.0f;
  float critChange = 0.0f;
  float critDamage = 0.0f;
  float accuracy = 0.0f;
  float stunChance = 0.0f;
  float penArmor = 0.0f;
  bool hitBound = false;  // the shot ended on a wall: a miss without the "miss" number

  Hit() = default;
  // multiAttack above 1 splits one attack's damage over that many projectiles.
  Hit(const Attribute& attribute, int32_t multiAttack);
  // A fresh shot with the six numbers of this one: it never starts as a wall shot. (A plain C++
  // copy keeps every field.)
  Hit Clone() const {
    Hit copy = *this;
    copy.hitBound = false;
    return copy;
  }
};
