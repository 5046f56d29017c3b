#pragma once
// Sends the game's analytics events (named, with one text parameter) to the analytics service.
// Sent by the game: item spends, item collects and won mini-game levels.
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "foundation/data/game_item.h"
#include "foundation/data/mini_game_type.h"

class TrackingManager : public Singleton<TrackingManager> {
 public:
  void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);

  // ("SpentItem", the kind's name, the amount left).
  void SpentItem(const GameItem& item);
  // ("CollectItem", the kind's name, the amount held afterwards).
  void CollectItem(const GameItem& item);
  // ("Minigame_<type>", "Level", the new level).
  void PassMiniGame(MiniGameType id, int level);

  void UpGradeCharacter(int level);
  void EvoleCharacter(int grade);
  void UpGradeGear();
  void RefreshGear();
  void Tower(int floor);
  void Stage(int stage);

 protected:
  // First enable: the service checks its dependencies; events do not wait for it.
  void Start() override;
};
