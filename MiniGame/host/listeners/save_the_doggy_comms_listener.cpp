/*
 * Follows a won result with a fresh level text; LoadLevel only logs the level it was asked for and
 * opens no attempt.
 */
#include "MiniGame/host/listeners/save_the_doggy_comms_listener.h"

#include "engine/log/log.h"

namespace SaveTheDoggy {

void SaveTheDoggyCommsListener::OutputResult(bool result) {
  // Runs before the refresh, which reads the advanced level.
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void SaveTheDoggyCommsListener::SetLevelText() { ShowStoredLevel(); }

void SaveTheDoggyCommsListener::LoadLevel(int32_t level) {
  engine::LogError("SaveTheDoggyCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace SaveTheDoggy
