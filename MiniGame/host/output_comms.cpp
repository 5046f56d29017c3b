#include "MiniGame/host/output_comms.h"

#include <string>

#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/playable_game.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"

namespace Communication {

void OutputComms::SendEndGameEvent(bool endGameStatus) {
  reRegisterListener();
  if (endGame.Empty()) {
    // The launch buttons are gone (their window was never made, or was destroyed): the result
    // has nobody to reach; dropping it is safer than holding it for a later double report.
    engine::LogWarning("OutputComms: no listener for " + MiniGameTypeName(type) + "; the result (" +
                       (endGameStatus ? "won" : "not won") + ") is dropped");
    return;
  }
  endGame.Invoke(endGameStatus);
}

void OutputComms::reRegisterListener() {
  if (!endGame.Empty()) return;
  if (!IsPlayableGame(type)) {
    engine::LogError("OutputComms.reRegisterListener: type " + std::to_string(static_cast<int>(type)) +
                     " is out of range (0..8)");
    return;
  }
  for (CommsListener* listener : scene_->FindObjectsOfType<CommsListener>()) {
    if (listener->type != type || !listener->IsActiveAndEnabled()) continue;
    endGame.Subscribe(listener, &CommsListener::OutputResult);
    return;
  }
}

}  // namespace Communication
