#pragma once
// The launch-button listener of the game behind "ThreeTilesGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace ThreeTiles {

class ThreeTilesCommsListener : public Communication::CommsListener {
 public:
  ThreeTilesCommsListener() { type = MiniGameType::THREE_TILES; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "ThreeTilesGameManager"; }
};

}  // namespace ThreeTiles
