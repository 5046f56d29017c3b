/*
 * Shows the stored level again after a won result; a request to start a level ends in an error
 * log.
 */
#include "MiniGame/host/listeners/one_line_comms_listener.h"

#include "engine/log/log.h"

namespace OneLine {

void OneLineCommsListener::OutputResult(bool result) {
  // The base advances the level before it is shown.
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void OneLineCommsListener::SetLevelText() { ShowStoredLevel(); }

void OneLineCommsListener::LoadLevel(int32_t level) {
  engine::LogError("OneLineCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace OneLine
