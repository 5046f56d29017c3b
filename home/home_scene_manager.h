#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/events/event.h"
#include "engine/time/date_time.h"
#include "engine/time/routine.h"
#include "foundation/data/gear.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

class AnimationController;
namespace engine::render {
class ParticleBurst;
}
class UserData;

// The home screen: binds the hero's display to the record, runs the daily login, opens the home
// windows and runs the training-dummy loop.
class HomeSceneManager : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  static constexpr const char* kNotEnoughFood = "Not enough Food!";
  static constexpr float kHitDelay = 0.56f;
  static constexpr float kAutoSettle = 1.2f;
  static constexpr float kManualSettle = 0.5f;

  int levelTarget = 0;
  engine::Ref<engine::ui::Button> attackBtn;
  // The AUTO button's caption, which shows while an automatic run goes on.
  engine::Ref<engine::ui::Text> autoCaption;
  static constexpr const char* kAutoCaption = "AUTO";
  static constexpr const char* kAutoRunningCaption = "AUTO ON";
  bool firstLogin = true;
  engine::Ref<engine::GameObject> HomeUI;
  engine::Ref<engine::GameObject> content;
  engine::Template gearItem;
  engine::Ref<engine::ui::Text> userNameTxt;
  engine::Ref<engine::ui::Text> powerCombatTxt;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Slider> expBar;
  engine::Ref<engine::ui::Text> levelProcessTxt;
  engine::Ref<engine::ui::Text> levelDummy;
  engine::Ref<engine::GameObject> statGroup;
  engine::Ref<AnimationController> mainCharacter;
  engine::Ref<AnimationController> dummy;
  engine::Ref<engine::render::ParticleBurst> impact;  // sparks where the dummy is struck
  engine::DateTime timeLogin;
  float _totalRate = 0.0f;
  bool isAuto = false;
  int foodAmount = 1;  // hits left in an automatic run

  // Daily login and binding.
  void SaveTimeLogin();
  void SetUserData();
  void SetUserGear();
  void SetUserLevelData();
  void UpdateLevelDummy();
  void UpdateUserStat();
  void UpdateUserGear();
  void SaveCombatPower() {}

  // Buttons.
  void PlayUIButtonSound();
  void OnClickMiniGame();
  void OnClickShop();
  void OnClickPve();
  void OnClickPvp();
  void OnClickSetting();
  void OnClickDetailStat();
  void OnClickAuto();
  void OnClickUpgradeDummy();
  void OnClickAscend();
  void OnClickNpcReward();
  void OnClickAttack();

  // The dummy loop.
  void Initialize();
  void StartAuto();
  void AutoAttack();
  int RandomTier();
  void RandomNewGear();
  void SetAnim(const std::string& animEnd);

  bool hitInProgress() const { return hitInProgress_; }

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine AttackDummy();
  void BeginHit();
  void FinishHit();
  UserData& Record();
  bool autoShown_ = false;

  engine::EventToken startAutoToken_ = 0;  // on the auto window's static start event
  bool hitInProgress_ = false;
  bool hitIsAuto_ = false;
  bool bound_ = false;
};
