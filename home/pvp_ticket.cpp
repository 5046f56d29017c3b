/*
 * Counts down to the next ticket batch in a routine that ends when it pays; the inventory's change
 * event then starts the next one while tickets are below the limit.
 */
#include "home/pvp_ticket.h"

#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data.h"
#include "foundation/data/user_data_manager.h"

void PvpTicket::Start() {
  auto& data = Singleton<UserDataManager>::Instance();
  data.OnDataLoaded.Subscribe(this, &PvpTicket::OnDataLoaded);
  if (data.IsLoaded()) OnDataLoaded();  // loaded before this started: the event has gone by
}

void PvpTicket::OnDataLoaded() {
  if (loaded_) return;
  loaded_ = true;
  pvPConfig = Singleton<GameConfigManager>::Instance().pvPConfig();
  userData = &Singleton<UserDataManager>::Instance().GetUserData();
  countTime = pvPConfig.timeRegenTicket;
  isTicketLimit = userData->Inventory.GetValue(pvPConfig.price.key) >= pvPConfig.maxTicket;
  if (!isTicketLimit) RestartCountdown();
  userData->Inventory.OnItemChange.Subscribe(this, &PvpTicket::OnItemChange);
}

void PvpTicket::RestartCountdown() {
  if (countdown_ != 0) StopRoutine(countdown_);
  countdown_ = 0;
  countdown_ = StartRoutine(CountdownTimer());
}

engine::Routine PvpTicket::CountdownTimer() {
  while (true) {
    if (countTime <= 0) {
      // Cleared before paying, because the payment can reach RestartCountdown through
      // OnItemChange, which would otherwise stop the routine it is running in.
      countdown_ = 0;
      if (!isTicketLimit) ResetTimer();
      co_return;
    }
    if (isTicketLimit) break;
    co_await engine::WaitForSeconds(1.0f);
    countTime -= 1;
    OnCountTimeChanged.Invoke(countTime);
  }
  countdown_ = 0;
}

void PvpTicket::ResetTimer() {
  // Reset before the credit: a countdown started by the item change would otherwise still read 0
  // and pay again at once.
  countTime = pvPConfig.timeRegenTicket;
  if (userData) userData->Inventory.CollectItem(pvPConfig.price);  // saves
}

void PvpTicket::OnItemChange(const GameItem& item) {
  if (item.key != pvPConfig.price.key) return;
  isTicketLimit = item.amount >= pvPConfig.maxTicket;
  if (!isTicketLimit) RestartCountdown();
}
