#pragma once
// The cop: walks its patrol points in turn until it sees the robber, then runs at it.
#include <vector>

#include "battle/ai/demonstration/bt_agent.h"
#include "engine/core/game_object.h"

class Cop : public BTAgent {
 public:
  std::vector<engine::Ref<engine::GameObject>> patrolPoints;
  engine::Ref<engine::GameObject> robber;
  engine::Vector3 rl;  // where the chase runs to

  Node::Status CanSeeRobber();
  Node::Status ChaseRobber();

 protected:
  void Start() override;
};
