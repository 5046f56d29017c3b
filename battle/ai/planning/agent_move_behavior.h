#pragma once
// Walks the opponent to the target of its running action: the target's place becomes the
// mover's destination when the action begins, and again whenever a followed target has moved at
// least minMoveDistance since.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/planning/target.h"

class EnemyMover;
namespace engine::planning {
class AgentBehaviour;
}

class AgentMoveBehavior : public engine::Component {
 public:
  float minMoveDistance = 1.0f;
  engine::Ref<EnemyMover> enemyMover;
  engine::Ref<engine::planning::AgentBehaviour> agentBehaviour;
  std::optional<engine::planning::Target> currentTarget;
  engine::Vector3 lastPosition;

  void TargetInRange(const engine::planning::Target& target) { currentTarget = target; }
  void TargetChanged(const engine::planning::Target& target);
  void TargetLost() {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
};
