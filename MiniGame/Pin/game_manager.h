#pragma once
// The game's controller: one level per instance. It loads the level list and the stored level
// through the asset loader, makes the level, keeps the flow the level's objects share, runs the
// end sequence (the panel 0.5 s after the first outcome, the camera's zoom, the report 5 s
// later) and states the attempt's outcome to the host once; the bridge then ends the instance.
#include <cstdint>
#include <string>
#include <vector>

#include "MiniGame/Pin/pin_rules.h"
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_row.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Pin {

class LevelView;
class MapLevelManager;

// The level list: entry i is the suffix of level i's address ("PinLevel" + entry).
struct LevelConfig {
  std::vector<std::string> levelList;
};
std::optional<LevelConfig> ReadLevelConfig(const std::string& text, std::string& error);

struct MissionType {
  std::string spr_, strQuest;
};

// The zoom onto the hero (or the hostage) while the end panel shows.
class CamFollow {
 public:
  float speed = 2.0f, camSize = 2.5f;
  bool beginFollow = false;
  float panelScale = 0.0f;  // the end panel grows with the zoom

  void Follow() { beginFollow = true; }
  void Advance(float dt, float targetY, LevelView& view);
  void StopFollow(LevelView& view);
};

class GameManager : public engine::Component {
 public:
  static engine::Ref<GameManager> Instance;

  // The attempt is the host's, opened at the hand-over. The rest are links its template sets,
  // always: listed in RequiredLinks, checked once when the template is built, then used as they are.
  engine::Ref<Communication::GameAttempt> attempt;
  engine::Ref<LevelView> view;
  engine::Ref<engine::GameObject> levelHolder;
  engine::Ref<engine::GameObject> gPanelWin;  // the end panel; active while an ending is under way
  engine::Ref<engine::GameObject> winGroup, loseGroup, phaohoa;
  engine::Ref<engine::ui::Text> txtQuestText, levelText, messageText, winLoseStatus;
  engine::Ref<engine::ui::Image> imgQuestImage;
  engine::Ref<engine::ui::Button> btnBack;
  MissionType mSavePrincess{"pin_hostage", "Save the girl"}, mCollect{"pin_gem", "Collect the gems"},
      mOpenChest{"pin_chest", "Open the chest"}, mKill{"pin_enemy", "Kill the enemies"};
  std::string levelListAddress = "PinLevelList";  // editor data

  void HandOver(const Communication::LevelHandOver& handOver);
  void LoadLevelToPlay(int32_t realLevelIndex);
  void BackToMainGame();

  void RequiredLinks(engine::LinkList& links) override;

  PinFlow& flow() { return flow_; }
  MapLevelManager* mapLevel() const;
  int32_t levelIndex() const { return levelIndex_; }
  bool loaded() const { return loaded_; }
  bool canUseTrail = false;
  CamFollow& camFollow() { return camFollow_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadLevelAsync(const std::string& mapInstall);
  void Built(engine::GameObject& root);
  void OnInitQuestText(QUEST_TYPE quest);
  void ActivateWinLoseEffect(bool isWin);
  void SendOutput(bool result);
  void Fail(const std::string& why);

  PinFlow flow_;
  CamFollow camFollow_;
  engine::Ref<engine::GameObject> level_;
  int32_t levelIndex_ = 0;
  uint64_t loadSerial_ = 0;
  bool loaded_ = false, panelShown_ = false;
};

}  // namespace Pin
