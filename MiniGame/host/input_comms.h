#pragma once
// A game's input channel: carries the level the game is to start. One per game, shared as a
// built-in resource (see minigame_host.h); the game's listener subscribes at run time.
#include <cstdint>

#include "engine/events/event.h"

namespace Communication {

class InputComms {
 public:
  engine::Event<int32_t> loadLevel;

  // Raises loadLevel when someone listens.
  void LoadLevel(int32_t level);
};

}  // namespace Communication
