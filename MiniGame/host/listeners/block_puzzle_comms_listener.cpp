/*
 * Refreshes the level text after a win and answers a level request with an error log alone, making
 * no instance.
 */
#include "MiniGame/host/listeners/block_puzzle_comms_listener.h"

#include "engine/log/log.h"

namespace MiniGame::BlockPuzzle::Scripts {

void BlockPuzzleCommsListener::OutputResult(bool result) {
  // Goes first: it records the win.
  CommsListener::OutputResult(result);
  if (result) SetLevelText();
}

void BlockPuzzleCommsListener::SetLevelText() { ShowStoredLevel(); }

void BlockPuzzleCommsListener::LoadLevel(int32_t level) {
  engine::LogError("BlockPuzzleCommsListener: the game is not part of this build; level " + std::to_string(level) + " not started");
}

}  // namespace MiniGame::BlockPuzzle::Scripts
