#pragma once
// The scene's one entry to the games: raises a game's input channel with its stored level.
#include <array>
#include <cstdint>
#include <memory>

#include "MiniGame/host/input_comms.h"
#include "engine/core/component.h"
#include "foundation/data/mini_game_type.h"

namespace Communication {

class APIInput : public engine::Component {
 public:
  // Editor links: the input channel of each game, by MiniGameType value (0..8).
  void SetInputComms(MiniGameType type, std::shared_ptr<InputComms> comms);

  // Raises the game's channel with its stored level, unchanged, when the channel has a listener.
  // A type outside 0..8 (OTHER included) is refused with an error log and has no effect.
  void LoadLevel(int32_t miniGameType);

 private:
  // pinGameInputComms .. threeTilesInputComms, in MiniGameType order.
  std::array<std::shared_ptr<InputComms>, 9> inputComms_;
};

}  // namespace Communication
