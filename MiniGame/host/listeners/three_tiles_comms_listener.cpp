/*
 * The base listener handles each result before a win makes the button show the stored level;
 * LoadLevel logs an error and starts nothing.
 */
#include "MiniGame/host/listeners/three_tiles_comms_listener.h"

#include "engine/log/log.h"

namespace ThreeTiles {

void ThreeTilesCommsListener::OutputResult(bool result) {
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void ThreeTilesCommsListener::SetLevelText() { ShowStoredLevel(); }

void ThreeTilesCommsListener::LoadLevel(int32_t level) {
  engine::LogError("ThreeTilesCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace ThreeTiles
