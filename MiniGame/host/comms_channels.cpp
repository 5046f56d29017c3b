/*
 * Makes an input and an output channel for each row of the mini-game table, in table order, so one
 * row index finds both.
 */
#include "MiniGame/host/comms_channels.h"

#include "MiniGame/mini_game_table.h"
#include "engine/assets/asset_loader.h"

namespace Communication {

CommsChannels::CommsChannels(engine::Scene& scene) {
  for (const MiniGameRow& row : MiniGameTable()) {
    inputs_.push_back(std::make_shared<InputComms>());
    outputs_.push_back(std::make_shared<OutputComms>(scene, row.type));
  }
}

std::shared_ptr<InputComms> CommsChannels::Input(MiniGameType type) const {
  const int index = MiniGameIndex(type);
  // The sign is tested before the cast: -1 as a size_t would index far past the end of the vector.
  return index < 0 ? nullptr : inputs_[static_cast<size_t>(index)];
}

std::shared_ptr<OutputComms> CommsChannels::Output(MiniGameType type) const {
  const int index = MiniGameIndex(type);
  return index < 0 ? nullptr : outputs_[static_cast<size_t>(index)];
}

std::shared_ptr<CommsChannels> CommsChannels::Load(engine::AssetLoader& loader) {
  return loader.LoadResource<CommsChannels>(kChannelsPath);
}

}  // namespace Communication
