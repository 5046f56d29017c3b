/*
 * A result goes to the base listener first, then a win also shows the stored level; a load request
 * is only logged as an error.
 */
#include "MiniGame/host/listeners/tap_master_comms_listener.h"

#include "engine/log/log.h"

namespace TapMaster {

void TapMasterCommsListener::OutputResult(bool result) {
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void TapMasterCommsListener::SetLevelText() { ShowStoredLevel(); }

void TapMasterCommsListener::LoadLevel(int32_t level) {
  engine::LogError("TapMasterCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace TapMaster
