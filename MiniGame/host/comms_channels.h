#pragma once
// The channel assets of the games, one input and one output channel for each row of the mini-game
// table. Made once per run as the built-in resource kChannelsPath, so the launch buttons,
// APIInput and every game reach the same channels.
#include <memory>
#include <vector>

#include "MiniGame/host/input_comms.h"
#include "MiniGame/host/output_comms.h"
#include "foundation/data/mini_game_type.h"

namespace engine {
class AssetLoader;
class Scene;
}  // namespace engine

namespace Communication {

class CommsChannels {
 public:
  static constexpr const char* kChannelsPath = "Communication/Channels";

  explicit CommsChannels(engine::Scene& scene);

  // Null for a type without a row.
  std::shared_ptr<InputComms> Input(MiniGameType type) const;
  std::shared_ptr<OutputComms> Output(MiniGameType type) const;

  // The channels of the run, or null with the loader's error logged.
  static std::shared_ptr<CommsChannels> Load(engine::AssetLoader& loader);

 private:
  std::vector<std::shared_ptr<InputComms>> inputs_;    // by row of the table
  std::vector<std::shared_ptr<OutputComms>> outputs_;
};

}  // namespace Communication
