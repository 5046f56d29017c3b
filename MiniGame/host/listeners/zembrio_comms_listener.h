#pragma once
// The launch-button listener of the game behind "ZembrioGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace ZembrioGame {

class ZembrioCommsListener : public Communication::CommsListener {
 public:
  ZembrioCommsListener() { type = MiniGameType::ZEMBRIO; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "ZembrioGameManager"; }
};

}  // namespace ZembrioGame
