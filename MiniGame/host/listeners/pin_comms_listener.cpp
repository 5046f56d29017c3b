/*
 * Adds a text refresh to the handling of a win, and logs a requested level instead of starting it.
 */
#include "MiniGame/host/listeners/pin_comms_listener.h"

#include "engine/log/log.h"

namespace Pin {

void PinCommsListener::OutputResult(bool result) {
  // Records the win the text shows.
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void PinCommsListener::SetLevelText() { ShowStoredLevel(); }

void PinCommsListener::LoadLevel(int32_t level) {
  engine::LogError("PinCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace Pin
