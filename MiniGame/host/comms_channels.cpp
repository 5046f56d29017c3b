#include "MiniGame/host/comms_channels.h"

#include "MiniGame/host/playable_game.h"
#include "engine/assets/asset_loader.h"

namespace Communication {

CommsChannels::CommsChannels(engine::Scene& scene) {
  for (size_t i = 0; i < inputs_.size(); ++i) {
    inputs_[i] = std::make_shared<InputComms>();
    outputs_[i] = std::make_shared<OutputComms>(scene, static_cast<MiniGameType>(i));
  }
}

std::shared_ptr<InputComms> CommsChannels::Input(MiniGameType type) const {
  return IsPlayableGame(type) ? inputs_[static_cast<size_t>(type)] : nullptr;
}

std::shared_ptr<OutputComms> CommsChannels::Output(MiniGameType type) const {
  return IsPlayableGame(type) ? outputs_[static_cast<size_t>(type)] : nullptr;
}

std::shared_ptr<CommsChannels> CommsChannels::Load(engine::AssetLoader& loader) {
  return loader.LoadResource<CommsChannels>(kChannelsPath);
}

}  // namespace Communication
