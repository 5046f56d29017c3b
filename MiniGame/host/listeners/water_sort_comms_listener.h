#pragma once
// The launch-button listener of the game behind "WaterSortGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace WaterSort {

class WaterSortCommsListener : public Communication::CommsListener {
 public:
  WaterSortCommsListener() { type = MiniGameType::WATER_SORT; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "WaterSortGameManager"; }
};

}  // namespace WaterSort
