#pragma once
// A target that stands where the test puts it.
#include "battle/weapons/i_target.h"

namespace battle_test {

struct FakeTarget : ITarget {
  engine::Vector3 position;
  explicit FakeTarget(engine::Vector3 at = {}) : position(at) {}
  engine::Vector3 GetPosition() override { return position; }
  CharacterController* GetTargetController() override { return nullptr; }
};

}  // namespace battle_test
