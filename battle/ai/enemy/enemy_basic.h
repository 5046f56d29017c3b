#pragma once
// The behaviour-tree enemy: chases the player while it is in sight, and otherwise walks its
// wander points one after another. Nothing in the game starts it; the planning sensors of the
// fuller opponent capability read its wander points.
#include <memory>
#include <vector>

#include "battle/ai/behaviour_tree/bt_agent_custom.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class TargetHolder;

class EnemyBasic : public BTAgent_Custom {
 public:
  std::vector<engine::Ref<engine::GameObject>> wanderPoints;
  float sightDistance = 6.0f;
  std::shared_ptr<TargetHolder> targetHolder;
  float chaseDistance = 2.0f;
  engine::Vector3 cachedChasePosition;

  void StartAgent() override;

  // A wander point drawn from all but the last (the only one when there is one); none when there
  // are none or the drawn one is gone.
  engine::Transform* GetRandomWanderPoints();
  void SetPatrolPoints(std::vector<engine::Ref<engine::GameObject>> points) { wanderPoints = std::move(points); }

  Node::Status CanSeePlayer();
  Node::Status ChasePlayer();
  Node::Status GoToPoint(int val);
  Node::Status AbortAndChasePlayer();
};
