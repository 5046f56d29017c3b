#pragma once
// The launch-button listener of the game behind "TapMasterGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace TapMaster {

class TapMasterCommsListener : public Communication::CommsListener {
 public:
  TapMasterCommsListener() { type = MiniGameType::TAP_MASTER; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "TapMasterGameManager"; }
};

}  // namespace TapMaster
