#include "MiniGame/host/output_comms.h"

#include <string>

#include "MiniGame/host/comms_listener.h"
#include "MiniGame/mini_game_table.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"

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
  if (!FindMiniGame(type)) {
    engine::LogError("OutputComms.reRegisterListener: type " + std::to_string(static_cast<int>(type)) +
                     " is out of range: no game of that type");
    return;
  }
  for (CommsListener* listener : scene_->FindObjectsOfType<CommsListener>()) {
    if (listener->type != type || !listener->IsActiveAndEnabled()) continue;
    endGame.Subscribe(listener, &CommsListener::OutputResult);
    return;
  }
}

}  // namespace Communication
