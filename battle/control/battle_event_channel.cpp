/*
 * Passes a request for a battle straight to the controller that the starter callback finds. The
 * starter is asked anew on every raise, so the channel holds no controller of its own. When none
 * is found, the raise ends there and the result callback is dropped without being called.
 */
#include "battle/control/battle_event_channel.h"

#include <string>

#include "engine/log/log.h"

// An unset starter and one that returns null end the same way.
BattleStarter* BattleEventChannel::FindStarter(const char* call) const {
  BattleStarter* found = starter ? starter() : nullptr;
  if (!found) engine::LogError(std::string("BattleEventChannel.") + call + ": no battle controller to start the battle");
  return found;
}

void BattleEventChannel::RaisePvPStartEvent(UserCharacterData& player, UserCharacterData& challenger,
                                              std::function<void(bool)> handleResult) {
  engine::LogInfo("PvP Event");
  if (BattleStarter* controller = FindStarter("RaisePvPStartEvent"))
    controller->StartPvp(player, challenger, std::move(handleResult));
}

void BattleEventChannel::RaisePvEStartEvent(UserCharacterData& player, UserCharacterData& challenger,
                                              std::function<void(bool)> handleResult) {
  engine::LogInfo("PvE Event");
  if (BattleStarter* controller = FindStarter("RaisePvEStartEvent"))
    controller->StartPve(player, challenger, std::move(handleResult));
}
