#pragma once
// The channel assets of the nine games, one input and one output channel each. Made once per run
// as the built-in resource kChannelsPath, so the launch buttons, APIInput and every game reach
// the same channels.
#include <array>
#include <memory>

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

  // Null for a type outside 0..8.
  std::shared_ptr<InputComms> Input(MiniGameType type) const;
  std::shared_ptr<OutputComms> Output(MiniGameType type) const;

  // The channels of the run, or null with the loader's error logged.
  static std::shared_ptr<CommsChannels> Load(engine::AssetLoader& loader);

 private:
  std::array<std::shared_ptr<InputComms>, 9> inputs_;
  std::array<std::shared_ptr<OutputComms>, 9> outputs_;
};

}  // namespace Communication
