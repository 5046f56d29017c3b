#pragma once
// An art patron: while the gallery is open and it is bored, it comes in by the front door, waits
// for a ticket, looks at art until it is no longer bored, and goes home; at closing it goes home.
// Boredom grows with time.
#include <vector>

#include "battle/ai/demonstration/bt_agent.h"
#include "engine/core/game_object.h"

class PatronBehaviour : public BTAgent {
 public:
  std::vector<engine::Ref<engine::GameObject>> art;
  engine::Ref<engine::GameObject> frontdoor;
  engine::Ref<engine::GameObject> homeBase;
  int32_t boredom = 0;
  bool ticket = false;
  bool isWaiting = false;

  Node::Status IsBored();
  Node::Status GoToFrontDoor();
  Node::Status WaitForTicket();
  Node::Status WaitingForTicket();
  Node::Status GoToArt(int i);
  Node::Status GoHome();

 protected:
  void Start() override;

 private:
  engine::Routine GetBored();
};
