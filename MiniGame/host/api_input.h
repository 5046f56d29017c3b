#pragma once
// The scene's one entry to the games: raises a game's input channel with its stored level.
#include <cstdint>
#include <memory>
#include <vector>

#include "MiniGame/host/input_comms.h"
#include "engine/core/component.h"
#include "foundation/data/mini_game_type.h"

namespace Communication {

class APIInput : public engine::Component {
 public:
  APIInput();

  // The input channel of each game, set by the Games window's builder.
  void SetInputComms(MiniGameType type, std::shared_ptr<InputComms> comms);

  // Raises the game's channel with its stored level, unchanged, when the channel has a listener.
  // A type without a game (OTHER included) is refused with an error log and has no effect.
  void LoadLevel(int32_t miniGameType);

 private:
  std::vector<std::shared_ptr<InputComms>> inputComms_;  // by row of the mini-game table
};

}  // namespace Communication
