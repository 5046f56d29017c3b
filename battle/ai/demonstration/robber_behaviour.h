#pragma once
// The robber: at night, short of money and out of the cop's sight, it opens a door, takes a
// piece of art and drives it off in its van; when it sees the cop, it runs the other way. Its
// money drains with time.
#include <vector>

#include "battle/ai/demonstration/bt_agent.h"
#include "engine/core/game_object.h"

class RobberBehaviour : public BTAgent {
 public:
  engine::Ref<engine::GameObject> diamond;
  engine::Ref<engine::GameObject> painting;
  engine::Ref<engine::GameObject> van;
  engine::Ref<engine::GameObject> backdoor;
  engine::Ref<engine::GameObject> frontdoor;
  engine::Ref<engine::GameObject> cop;
  std::vector<engine::Ref<engine::GameObject>> art;
  int32_t money = 800;

  engine::GameObject* carried() const { return pickup.Get(); }

  Node::Status HasGotMoney();
  Node::Status CanSeeCop();
  Node::Status FleeFromCop();
  Node::Status GoToBackDoor();
  Node::Status GoToFrontDoor();
  Node::Status GoToArt(int i);
  Node::Status GoToDiamond();
  Node::Status GoToPainting();
  Node::Status GoToVan();

 protected:
  void Start() override;

 private:
  Node::Status Steal(engine::GameObject* item);
  Node::Status GoThroughDoor(engine::GameObject* door, NodeId leaf);
  engine::Routine SpendMoney();

  engine::Ref<engine::GameObject> pickup;
  NodeId goToBackDoor = kNoNode;
  NodeId goToFrontDoor = kNoNode;
};
