#pragma once
// The launch-button listener of the game behind "OneLineGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace OneLine {

class OneLineCommsListener : public Communication::CommsListener {
 public:
  OneLineCommsListener() { type = MiniGameType::ONE_LINE; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "OneLineGameManager"; }
};

}  // namespace OneLine
