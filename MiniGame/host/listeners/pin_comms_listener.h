#pragma once
// The launch-button listener of the game behind "PinGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace Pin {

class PinCommsListener : public Communication::CommsListener {
 public:
  PinCommsListener() { type = MiniGameType::PIN_GAME; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "PinGameManager"; }
};

}  // namespace Pin
