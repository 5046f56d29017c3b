#pragma once
// The launch-button listener of the game behind "SaveTheDoggyGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace SaveTheDoggy {

class SaveTheDoggyCommsListener : public Communication::CommsListener {
 public:
  SaveTheDoggyCommsListener() { type = MiniGameType::SAVE_THE_DOGGY; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "SaveTheDoggyGameManager"; }
};

}  // namespace SaveTheDoggy
