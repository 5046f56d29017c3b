#pragma once
// A game's output channel: carries the end of a level attempt (true = won) back to the game's
// launch-button listener. Games do not call it themselves: their GameAttempt does, once per
// attempt (game_attempt.h), and the listener pays only what comes from there.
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
  MiniGameType type;

  void SendEndGameEvent(bool endGameStatus);
  // With nobody listening: subscribes the live listener of this channel's game, if there is one.
  void reRegisterListener();

 private:
  engine::Scene* scene_;
};

}  // namespace Communication
