#pragma once
// The gallery worker: takes the latest patron from the board's queue, brings it its ticket while
// it is still waiting, and otherwise goes back to the office.
#include "battle/ai/demonstration/bt_agent.h"
#include "engine/core/game_object.h"

class Worker : public BTAgent {
 public:
  engine::Ref<engine::GameObject> office;

  engine::GameObject* allocated() const { return patron.Get(); }

  Node::Status PatronWaiting();
  Node::Status AllocatePatron();
  Node::Status GoToPatron();
  Node::Status GoToOffice();

 protected:
  void Start() override;

 private:
  engine::Ref<engine::GameObject> patron;
};
