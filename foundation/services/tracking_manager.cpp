/*
 * Turns game happenings into named analytics events, all sent through LogEvent. Events without a
 * parameter pass an empty name and value. The dependency check in Start only logs its outcome and
 * holds no event back.
 */
#include "foundation/services/tracking_manager.h"

#include "engine/log/log.h"
#include "engine/services/analytics_service.h"
#include "foundation/data/number_text.h"

// The views may point to temporary strings built by the callers below, valid only until this call
// returns.
void TrackingManager::LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue) {
  engine().Get<engine::AnalyticsService>().LogEvent(eventName, paramName, paramValue);
}

void TrackingManager::SpentItem(const GameItem& item) {
  LogEvent("SpentItem", ItemKeyName(item.key), FormatInt(item.amount));
}

void TrackingManager::CollectItem(const GameItem& item) {
  LogEvent("CollectItem", ItemKeyName(item.key), FormatInt(item.amount));
}

void TrackingManager::PassMiniGame(MiniGameType id, int level) {
  LogEvent("Minigame_" + MiniGameTypeName(id), "Level", FormatInt(level));
}

// The level is part of the event's name, so level 5 is sent as "Upgrade_Char_5", while Tower and
// Stage keep one name and send the number as the parameter.
void TrackingManager::UpGradeCharacter(int level) { LogEvent("Upgrade_Char_" + FormatInt(level), "", ""); }
void TrackingManager::EvoleCharacter(int grade) { LogEvent("Evolve_Char_" + FormatInt(grade), "", ""); }
void TrackingManager::UpGradeGear() { LogEvent("Upgrade_Gear", "", ""); }
void TrackingManager::RefreshGear() { LogEvent("RefreshGear", "", ""); }
void TrackingManager::Tower(int floor) { LogEvent("TowerIndex", "Floor", FormatInt(floor)); }
void TrackingManager::Stage(int stage) { LogEvent("Stage", "Stage", FormatInt(stage)); }

void TrackingManager::Start() {
  auto self = RefAs<TrackingManager>();
  engine().Get<engine::AnalyticsService>().CheckAndFixDependenciesAsync([self](engine::DependencyStatus status) {
    // The answer may come after this manager is gone; it is then ignored.
    if (!self) return;
    if (status == engine::DependencyStatus::Available)
      engine::LogInfo("Analytics: dependencies resolved; the service is ready");
    else
      engine::LogError(std::string("Analytics: could not resolve all dependencies: ") +
                       engine::DependencyStatusName(status));
  });
}
