/*
 * Takes a battle from its start to its single result. Both ways in meet in BeginBattle, which
 * hides the home's objects, stores the caller's callback and readies the map, the interface, the
 * challenger and the hero. Map and units are kept between battles, so the Create methods either
 * make a unit or put the old one back, then set its data, speeds and subscriptions anew. A death
 * or the leave button leads to SendEndGameEvent, where running_ lets one result through before the
 * stage is put away and the callback is told.
 */
#include "battle/flow/battle_controller.h"

#include <string>

#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/difficulty_behavior.h"
#include "battle/control/battle_camera.h"
#include "battle/control/enemy_mover.h"
#include "battle/control/player_mover.h"
#include "battle/flow/battle_ui.h"
#include "battle/flow/hide_object_controller.h"
#include "battle/flow/map_points_holder.h"
#include "battle/units/animation_controller_wrapper.h"
#include "battle/units/character_controller.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/weapon_user.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/log/log.h"
#include "engine/physics3d/character_controller_3d.h"
#include "foundation/data/attribute.h"
#include "foundation/data/user_character_data.h"
#include "foundation/pool/simple_pool.h"

namespace {

// A missing attribute reads as 0. For the move speed the callers take that as "keep the present
// speed"; the attack speed is handed on even when it is 0.
float ValueOr0(const Attribute& attribute, IAttribute kind) {
  const IAttributeItem* item = attribute.GetAttribute(kind);
  return item ? item->value : 0.0f;
}

}  // namespace

void BattleController::Awake() {
  engine::LogInfo(std::string("battleEventChannelSO state: ") + (battleEventChannel ? "BattleEventChannelSO" : ""));
  // A channel set beforehand is kept. A load that throws is only logged, since StartPvp and
  // StartPve can still be called directly.
  if (!battleEventChannel) {
    try {
      battleEventChannel = engine().Get<engine::AssetLoader>().LoadResource<BattleEventChannel>("BattleEventChannelSO");
      if (battleEventChannel) engine::LogInfo("Loaded channel: BattleEventChannel");
    } catch (const std::exception& e) {
      engine::LogError(std::string("BattleController: loading BattleEventChannel threw: ") + e.what());
    }
  }
  // The channel's raise operations reach this controller through its starter.
  if (battleEventChannel) {
    // The lambda holds a Ref instead of this because the channel outlives scene objects: once the
    // controller is gone, the starter yields null and the raise logs an error.
    auto self = RefAs<BattleController>();
    battleEventChannel->starter = [self]() -> BattleStarter* { return self.Get(); };
  }
  engine::LogInfo("Awake out");
}

void BattleController::OnDestroy() {
  // Covers a controller destroyed in mid-battle. Either unit may be gone already, or never have
  // been made, hence the checks.
  if (playerWeaponUser) playerWeaponUser->UnsetASpeed();
  if (challengerWeaponUser) challengerWeaponUser->UnsetASpeed();
}

void BattleController::StartPvp(UserCharacterData& newPlayer, UserCharacterData& challenger,
                                std::function<void(bool)> handleResultAction) {
  BeginBattle(true, "Start PvP", newPlayer, challenger, std::move(handleResultAction));
}

void BattleController::StartPve(UserCharacterData& newPlayer, UserCharacterData& challenger,
                                std::function<void(bool)> handleResultAction) {
  BeginBattle(false, "Start PvE", newPlayer, challenger, std::move(handleResultAction));
}

// The order counts: the map supplies the spawn points, and the challenger comes before the hero
// because CreatePlayer hands the challenger to the camera. running_ is set before the units are
// subscribed, so that no death is turned away as a late one.
void BattleController::BeginBattle(bool isPvP, const char* logText, UserCharacterData& newPlayer,
                                   UserCharacterData& challenger, std::function<void(bool)> handleResultAction) {
  engine::LogInfo(logText);
  hideObjectController->HideObjects();
  endGameAction = std::move(handleResultAction);
  running_ = true;
  SpawnMap();
  SpawnUI(isPvP);
  CreateChallenger(challenger, isPvP);
  CreatePlayer(newPlayer);
}

void BattleController::SpawnMap() {
  if (mapInstance_) return;
  engine::GameObject& made = engine::Instantiate(scene(), map);
  MapPointsHolder* points = made.GetComponent<MapPointsHolder>();
  if (!points) engine::LogError("BattleController.SpawnMap: the map has no MapPointsHolder");
  else mapInstance_ = points->RefAs<MapPointsHolder>();
}

void BattleController::SpawnUI(bool isPvP) {
  battleUi->gameObject().SetActive(true);
  // Set both ways because the interface is reused: a PvE battle after a PvP one has to take the
  // stick away again.
  if (isPvP) battleUi->EnableJoystick();
  else battleUi->DisableJoystick();
}

// Without a spawn point the unit stands at the world origin. A null return makes the Create
// methods stop early; `what` serves only the error text.
CharacterController* BattleController::SpawnUnit(const engine::Template& tmpl, engine::Transform* spawnPoint,
                                                 const char* what) {
  const engine::Vector3 at = spawnPoint ? spawnPoint->position() : engine::Vector3::Zero();
  engine::GameObject& made = engine::Instantiate(scene(), tmpl, at, engine::Quaternion::Identity());
  CharacterController* unit = made.GetComponent<CharacterController>();
  if (!unit) engine::LogError(std::string("BattleController: the ") + what + " template has no CharacterController");
  return unit;
}

CharacterController* BattleController::SpawnChallenger() {
  return SpawnUnit(enemy, mapInstance_ ? mapInstance_->GetEnemySpawnPoint() : nullptr, "challenger");
}

CharacterController* BattleController::SpawnCharacter() {
  return SpawnUnit(player, mapInstance_ ? mapInstance_->GetPlayerSpawnPoint() : nullptr, "hero");
}

// Brings back a unit that the end of the last battle switched off. Without a spawn point it stays
// where it last stood.
void BattleController::PlaceAt(CharacterController& unit, engine::Transform* spawnPoint) {
  unit.gameObject().SetActive(true);
  if (!spawnPoint) return;
  // The unit's character mover must learn of the jump, or it would slide back on its next move.
  if (auto* body = unit.GetComponent<engine::physics3d::CharacterController3D>()) body->Teleport(spawnPoint->position());
  else unit.transform().SetPosition(spawnPoint->position());
}

void BattleController::CreateChallenger(UserCharacterData& challenger, bool isPvP) {
  engine::Transform* spawn = mapInstance_ ? mapInstance_->GetEnemySpawnPoint() : nullptr;
  if (challengerController_) PlaceAt(*challengerController_, spawn);
  else if (CharacterController* made = SpawnChallenger()) challengerController_ = made->RefAs<CharacterController>();
  CharacterController* unit = challengerController_.Get();
  if (!unit) return;

  const Attribute& attribute = challenger.CurrentAttribute();
  unit->SetData(attribute, true);
  auto* shooter = unit->GetComponent<WeaponUser>();
  // The same holder that ReturnBulletsInFlight empties when the battle ends.
  if (shooter) shooter->SetBulletHolder(&bulletHolder->transform());
  auto* mover = unit->GetComponent<EnemyMover>();
  const float m = ValueOr0(attribute, IAttribute::MSPEED);
  // With 0 or no move speed the mover keeps the speed it already has.
  if (mover && m > 0.0f) mover->SetSpeed(m);
  const float a = ValueOr0(attribute, IAttribute::ASPEED);
  challengerWeaponUser = shooter ? shooter->RefAs<WeaponUser>() : engine::Ref<WeaponUser>();
  if (shooter) shooter->SetASpeed(a);
  if (auto* wrapper = unit->gameObject().GetComponentInChildren<AnimationControllerWrapper>()) wrapper->aSpeed = a;
  // A reused unit is still subscribed from the last battle, and a handler subscribed twice runs
  // twice; removing it first keeps the count at one.
  unit->Dead.Unsubscribe(this, &BattleController::WinGame);
  unit->Dead.Subscribe(this, &BattleController::WinGame);
  if (auto* difficulty = unit->GetComponent<DifficultyBehavior>())
    difficulty->SetDifficulty(difficultyRangeConfig->GetDifficulty(challenger.pvpRank));
  // Only a PvP opponent walks.
  if (mover) mover->SetEnabled(isPvP);
  // Clears a walking direction left over from the last battle; in PvE the mover is off and would
  // not publish a zero itself.
  if (!enemyMoveEventChannel->Vector3Event.Empty())  // raised only when it has subscribers
    enemyMoveEventChannel->RaiseEvent(engine::Vector3::Zero());
}

void BattleController::CreatePlayer(UserCharacterData& newPlayer) {
  engine::Transform* spawn = mapInstance_ ? mapInstance_->GetPlayerSpawnPoint() : nullptr;
  if (playerController_) PlaceAt(*playerController_, spawn);
  else if (CharacterController* made = SpawnCharacter()) playerController_ = made->RefAs<CharacterController>();
  CharacterController* unit = playerController_.Get();
  if (!unit) return;

  const Attribute& attribute = newPlayer.CurrentAttribute();
  unit->SetData(attribute, true);
  auto* shooter = unit->GetComponent<WeaponUser>();
  if (shooter) shooter->SetBulletHolder(&bulletHolder->transform());
  auto* mover = unit->GetComponent<PlayerMover>();
  const float m = ValueOr0(attribute, IAttribute::MSPEED);
  // Hero and camera share one speed so that the view keeps pace with the stick: an attribute of 4
  // sets both to 4, while 0 or none leaves the mover alone and copies its speed, 5 by class
  // default, to the camera.
  if (m > 0.0f) {
    if (mover) mover->movementSpeed = m;
    battleCamera->movementSpeed = m;
  } else if (mover) {
    battleCamera->movementSpeed = mover->movementSpeed;
  }
  const float a = ValueOr0(attribute, IAttribute::ASPEED);
  playerWeaponUser = shooter ? shooter->RefAs<WeaponUser>() : engine::Ref<WeaponUser>();
  if (shooter) shooter->SetASpeed(a);
  if (auto* wrapper = unit->gameObject().GetComponentInChildren<AnimationControllerWrapper>()) wrapper->aSpeed = a;
  // The hero is already in place and both fighters are named before EnterPvp, because the slide is
  // limited by how far the hero has gone since the view was entered.
  battleCamera->Follow(unit->gameObject().ref());
  if (challengerController_) battleCamera->KeepInView(challengerController_->gameObject().ref());
  battleCamera->EnterPvp();
  unit->Dead.Unsubscribe(this, &BattleController::LoseGame);
  unit->Dead.Subscribe(this, &BattleController::LoseGame);
}

// WinGame hangs on the challenger's death and LoseGame on the hero's; leaving the battle counts as
// a defeat.
void BattleController::WinGame(CharacterController*) { SendEndGameEvent(true, endGameAction); }
void BattleController::LoseGame(CharacterController*) { SendEndGameEvent(false, endGameAction); }
void BattleController::ExitBattle() { SendEndGameEvent(false, endGameAction); }

void BattleController::InjectCharacterAttribute(CharacterController& controller, const Attribute& attribute) {
  controller.SetData(attribute, true);
}

void BattleController::SendEndGameEvent(bool result, std::function<void(bool)> handleResultAction) {
  // One result per battle: a second death in the same step, a hit on a dead unit or the leave
  // button after the end would otherwise grant the caller's rewards again.
  if (!running_) {
    engine::LogWarning(std::string("BattleController: a second result (") + (result ? "Win" : "Lose") +
                       ") for a battle that has ended; ignored");
    return;
  }
  // Both members are reset before anything else runs, so a result raised during the clean-up is
  // turned away. The callback survives the reset because it was passed in by value.
  running_ = false;
  endGameAction = nullptr;
  engine::LogInfo(result ? "Win" : "Lose");
  if (playerWeaponUser) playerWeaponUser->UnsetASpeed();
  if (challengerWeaponUser) challengerWeaponUser->UnsetASpeed();
  ReturnBulletsInFlight();
  hideObjectController->ShowObject();
  if (playerController_) playerController_->gameObject().SetActive(false);
  if (challengerController_) challengerController_->gameObject().SetActive(false);
  battleUi->gameObject().SetActive(false);
  battleCamera->ExitPvp();
  // Comes last because the callback may start the next battle at once, and clean-up after it would
  // hide that battle's units and interface.
  if (handleResultAction) handleResultAction(result);
}

void BattleController::ReturnBulletsInFlight() {
  // A bullet still flying would hit a unit of the next battle.
  for (Bullet* bullet : bulletHolder->GetComponentsInChildren<Bullet>()) {
    // The search also reaches deeper levels; only bullets directly under the holder are taken.
    if (bullet->gameObject().transform().parent() != &bulletHolder->transform()) continue;
    // The report is unhooked before the flight is stopped, so that stopping cannot count as a hit
    // and the pooled bullet does not carry this shot's report into its next use.
    bullet->OnTakeHitEnd.Unsubscribe(bullet->shotReport);
    if (bullet->liveBullets) bullet->liveBullets->Remove(bullet);
    bullet->StopFlight();
    SimplePool::Despawn(bullet->gameObject());
  }
}

// Names the links a battle uses without checking them first. battleEventChannel is left out
// because Awake loads it when it is unset.
void BattleController::RequiredLinks(engine::LinkList& links) {
  links.Add("hideObjectController", hideObjectController);
  links.Add("enemyMoveEventChannel", enemyMoveEventChannel);
  links.Add("difficultyRangeConfig", difficultyRangeConfig);
  links.Add("bulletHolder", bulletHolder);
  links.Add("battleUi", battleUi);
  links.Add("map", map);
  links.Add("player", player);
  links.Add("enemy", enemy);
  links.Add("battleCamera", battleCamera);
}
