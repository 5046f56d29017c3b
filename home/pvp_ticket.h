#pragma once
// The arena tickets' countdown: below the ticket limit, one batch of tickets every
// timeRegenTicket seconds of play; paused at the limit and going on from the same count when a
// spend takes the tickets below it again. Nothing is regenerated while the game is closed.
#include <cstdint>

#include "engine/events/event.h"
#include "engine/time/routine.h"
#include "foundation/core/singleton.h"
#include "foundation/data/game_config.h"
#include "foundation/data/game_item.h"

class UserData;

class PvpTicket : public Singleton<PvpTicket> {
 public:
  UserData* userData = nullptr;
  PvPConfig pvPConfig;
  int32_t countTime = 0;  // seconds to the next batch
  engine::Event<int32_t> OnCountTimeChanged;
  bool isTicketLimit = false;

  void OnDataLoaded();
  void OnItemChange(const GameItem& item);
  void ResetTimer();

 protected:
  void Start() override;

 private:
  engine::Routine CountdownTimer();
  void RestartCountdown();

  engine::RoutineId countdown_ = 0;
  bool loaded_ = false;
};
