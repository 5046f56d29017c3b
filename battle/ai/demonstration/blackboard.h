#pragma once
// The demonstration's shared board: the hour of the day (one hour a second, shown on the clock
// label), the gallery's opening hours, and the patrons waiting for a ticket.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine::ui {
class Text;
}

class Blackboard : public engine::Component {
 public:
  float timeOfDay = 0.0f;
  engine::Ref<engine::ui::Text> clock;
  std::vector<engine::Ref<engine::GameObject>> patrons;  // a stack: the last registered is taken first
  int32_t openTime = 6;
  int32_t closeTime = 20;

  // The one in the scene; when there is none (or more than one), a new one on an object of its
  // own, kept across scene loads.
  static Blackboard& Instance();

  bool RegisterPatron(engine::GameObject& p);
  void DeregisterPatron() {}

  // One hour on: 23 wraps to 0, the label says "HH:00", and at closing time the queue is emptied.
  void AdvanceHour();

 protected:
  void Start() override;

 private:
  engine::Routine RunClock();
  static engine::Ref<Blackboard> instance;
};
