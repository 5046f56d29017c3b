#pragma once
// Runs a battle for the home screen: hides the home, brings out the map, the interface and the
// two units (made at the first battle, re-activated for every later one), and when a unit dies
// or the player leaves, puts everything back and reports the result once.
#include <functional>
#include <memory>

#include "battle/control/battle_event_channel.h"
#include "battle/control/event_channels.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "foundation/core/singleton.h"

class Attribute;
struct DifficultyRangeConfig;
class BattleCamera;
class BattleUI;
class CharacterController;
class HideObjectController;
class WeaponUser;
class MapPointsHolder;
class UserCharacterData;

class BattleController : public Singleton<BattleController>, public BattleStarter {
 public:
  void RequiredLinks(engine::LinkList& links) override;
  engine::Ref<HideObjectController> hideObjectController;
  std::shared_ptr<BattleEventChannel> battleEventChannel;
  std::shared_ptr<Vector3EventChannel> enemyMoveEventChannel;
  std::shared_ptr<DifficultyRangeConfig> difficultyRangeConfig;
  engine::Ref<engine::GameObject> bulletHolder;
  engine::Ref<BattleUI> battleUi;
  engine::Template map;
  engine::Template player;
  engine::Template enemy;
  engine::Ref<BattleCamera> battleCamera;

  void StartPvp(UserCharacterData& newPlayer, UserCharacterData& challenger,
                std::function<void(bool)> handleResultAction) override;
  void StartPve(UserCharacterData& newPlayer, UserCharacterData& challenger,
                std::function<void(bool)> handleResultAction) override;
  void WinGame(CharacterController* controller);
  void LoseGame(CharacterController* controller);
  // The leave button.
  void ExitBattle();
  void InjectCharacterAttribute(CharacterController& controller, const Attribute& attribute);

  bool IsRunning() const { return running_; }
  MapPointsHolder* mapInstance() const { return mapInstance_.Get(); }
  CharacterController* playerController() const { return playerController_.Get(); }
  CharacterController* challengerController() const { return challengerController_.Get(); }

 protected:
  // Takes the place of the single-instance registration: nothing registers this controller.
  void Awake() override;
  void OnDestroy() override;

 private:
  void BeginBattle(bool isPvP, const char* logText, UserCharacterData& newPlayer, UserCharacterData& challenger,
             std::function<void(bool)> handleResultAction);
  void SendEndGameEvent(bool result, std::function<void(bool)> handleResultAction);
  void SpawnMap();
  void SpawnUI(bool isPvP);
  void CreateChallenger(UserCharacterData& challenger, bool isPvP);
  void CreatePlayer(UserCharacterData& newPlayer);
  CharacterController* SpawnChallenger();
  CharacterController* SpawnCharacter();
  CharacterController* SpawnUnit(const engine::Template& tmpl, engine::Transform* spawnPoint, const char* what);
  void PlaceAt(CharacterController& unit, engine::Transform* spawnPoint);
  void ReturnBulletsInFlight();

  // The two units' shooters (kept as handles: the units may be gone when the controller is).
  engine::Ref<WeaponUser> playerWeaponUser;
  engine::Ref<WeaponUser> challengerWeaponUser;
  engine::Ref<MapPointsHolder> mapInstance_;
  engine::Ref<CharacterController> playerController_;
  engine::Ref<CharacterController> challengerController_;
  std::function<void(bool)> endGameAction;
  bool running_ = false;  // between a start and its one result
};
