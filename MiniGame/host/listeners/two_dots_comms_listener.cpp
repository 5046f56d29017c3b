/*
 * Results pass through the base listener, and a win then shows the stored level; LoadLevel only
 * logs the level it was asked for.
 */
#include "MiniGame/host/listeners/two_dots_comms_listener.h"

#include "engine/log/log.h"

namespace TwoDots {

void TwoDotsCommsListener::OutputResult(bool result) {
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void TwoDotsCommsListener::SetLevelText() { ShowStoredLevel(); }

void TwoDotsCommsListener::LoadLevel(int32_t level) {
  engine::LogError("TwoDotsCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace TwoDots
