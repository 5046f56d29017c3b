/*
 * Passes a request to load a level on to the game of the given type. Each game registers its
 * channel under its type, and a load request looks up the same slot, reads the level from the
 * user's record and invokes the channel with it.
 */
#include "MiniGame/host/api_input.h"

#include <string>

#include "MiniGame/mini_game_table.h"
#include "engine/log/log.h"
#include "foundation/data/user_data_manager.h"

namespace Communication {

// One slot per table row, empty until a game registers; MiniGameIndex gives the slot.
APIInput::APIInput() : inputComms_(MiniGameTable().size()) {}

void APIInput::SetInputComms(MiniGameType type, std::shared_ptr<InputComms> comms) {
  const int index = MiniGameIndex(type);
  if (index < 0) {
    engine::LogError("APIInput.SetInputComms: no game of type " + std::to_string(static_cast<int>(type)));
    return;
  }
  inputComms_[static_cast<size_t>(index)] = std::move(comms);
}

void APIInput::LoadLevel(int32_t miniGameType) {
  const auto type = static_cast<MiniGameType>(miniGameType);
  const int index = MiniGameIndex(type);
  if (index < 0) {
    engine::LogError("APIInput.LoadLevel: argument out of range, parameter name: type, actual value: " +
                     MiniGameTypeName(type));
    return;
  }
  InputComms* comms = inputComms_[static_cast<size_t>(index)].get();
  // A game that has not registered or does not listen is no error: the request is dropped without
  // a log.
  if (!comms || comms->loadLevel.Empty()) return;
  // The live record: the loaded save replaces the record object, so nothing is cached here.
  const int32_t* level = Singleton<UserDataManager>::Instance().GetUserData().minigameData.LevelOf(type);
  if (!level) return;
  comms->loadLevel.Invoke(*level);
}

}  // namespace Communication
