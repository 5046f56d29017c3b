#pragma once
// The launch-button listener of the game behind "BlockPuzzleGameManager".
#include <cstdint>
#include <string>

#include "MiniGame/host/comms_listener.h"

namespace MiniGame::BlockPuzzle::Scripts {

class BlockPuzzleCommsListener : public Communication::CommsListener {
 public:
  BlockPuzzleCommsListener() { type = MiniGameType::BLOCK_PUZZLE; }

  void OutputResult(bool result) override;

 protected:
  void SetLevelText() override;
  // The game's own hand-over comes with the game; until then the request is logged.
  void LoadLevel(int32_t level) override;
  std::string GetGameManagerName() override { return "BlockPuzzleGameManager"; }
};

}  // namespace MiniGame::BlockPuzzle::Scripts
