#pragma once
// The launch-button listener of the game behind "TwoDotsGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace TwoDots {

class TwoDotsCommsListener : public Communication::CommsListener {
 public:
  TwoDotsCommsListener() { type = MiniGameType::TWO_DOTS; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "TwoDotsGameManager"; }
};

}  // namespace TwoDots
