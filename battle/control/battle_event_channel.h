#pragma once
// A second way to start a battle: the raise operations hand the battle to the battle controller.
// The controller is reached through `starter`, which the battle controller sets when it is made
// (this layer cannot name it); without one the raise logs an error and starts nothing.
#include <functional>

#include "engine/events/event.h"

class UserCharacterData;

// The battle controller's two ways in.
class BattleStarter {
 public:
  virtual ~BattleStarter() = default;
  virtual void StartPvp(UserCharacterData& player, UserCharacterData& challenger,
                        std::function<void(bool)> handleResult) = 0;
  virtual void StartPve(UserCharacterData& player, UserCharacterData& challenger,
                        std::function<void(bool)> handleResult) = 0;
};

using PvPBattleEvent = engine::Event<UserCharacterData&, UserCharacterData&, std::function<void(bool)>>;
using PvEBattleEvent = engine::Event<UserCharacterData&, UserCharacterData&, std::function<void(bool)>>;

class BattleEventChannel {
 public:
  PvPBattleEvent OnPvPBattleAssigned;
  PvPBattleEvent OnPvEBattleAssigned;

  // Finds the single battle controller.
  std::function<BattleStarter*()> starter;

  void RaisePvPStartEvent(UserCharacterData& player, UserCharacterData& challenger,
                          std::function<void(bool)> handleResult);
  void RaisePvEStartEvent(UserCharacterData& player, UserCharacterData& challenger,
                          std::function<void(bool)> handleResult);

 private:
  BattleStarter* FindStarter(const char* call) const;
};
