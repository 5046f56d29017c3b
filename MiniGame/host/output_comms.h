#pragma once
// A game's output channel: carries the end of a level attempt (true = won) back to the game's
// launch-button listener. Every game calls SendEndGameEvent exactly where an attempt ends.
//
// The bridge pays one report per attempt it started. A game whose instance lives on after a
// report and plays its next level there (next level, try again) calls StartNextAttempt after the
// report; without it, its next report is dropped.
#include "engine/events/event.h"
#include "foundation/data/mini_game_type.h"

namespace engine {
class Scene;
}

namespace Communication {

class OutputComms {
 public:
  // `scene` is where the channel looks for its game's listener when the subscription was lost.
  OutputComms(engine::Scene& scene, MiniGameType type) : type(type), scene_(&scene) {}

  engine::Event<bool> endGame;
  engine::Event<> nextAttempt;
  MiniGameType type;

  void SendEndGameEvent(bool endGameStatus);
  void StartNextAttempt();
  // With nobody listening: subscribes the live listener of this channel's game, if there is one.
  void reRegisterListener();

 private:
  engine::Scene* scene_;
};

}  // namespace Communication
