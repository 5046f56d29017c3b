/*
 * Only a true result goes on from the base listener's handling to showing the stored level; a
 * request to load ends in an error log.
 */
#include "MiniGame/host/listeners/zembrio_comms_listener.h"

#include "engine/log/log.h"

namespace ZembrioGame {

void ZembrioCommsListener::OutputResult(bool result) {
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void ZembrioCommsListener::SetLevelText() { ShowStoredLevel(); }

void ZembrioCommsListener::LoadLevel(int32_t level) {
  engine::LogError("ZembrioCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace ZembrioGame
