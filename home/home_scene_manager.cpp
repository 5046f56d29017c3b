/*
 * Redraws the home display from the user record and turns attack presses and automatic runs into
 * paid hits on the dummy. Loading the data runs the login check and SetUserData, which subscribes
 * the redraws to the record's change events once. A hit goes from BeginHit through the AttackDummy
 * routine to RandomNewGear, which takes the payment and makes the drop, and ends in FinishHit,
 * which may start the next hit. isAuto says whether a run is on, while hitIsAuto_ says whether the
 * hit under way counts towards it; the two can differ during a hit.
 */
#include "MiniGame/host/mini_game_popup.h"
#include "home/home_scene_manager.h"

#include <algorithm>

#include "battle/units/animation_controller.h"
#include "engine/core/links.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_burst.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/core/game_constants.h"
#include "foundation/core/shared_random.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/popup_shop.h"
#include "home/auto_gear_choice.h"
#include "home/auto_manager.h"
#include "home/compare_manager.h"
#include "home/daily_login.h"
#include "home/detail_manager.h"
#include "home/dummy_tier_roll.h"
#include "home/equipment_item.h"
#include "home/popup_ascend.h"
#include "home/popup_npc_reward.h"
#include "home/popup_pve.h"
#include "home/pvp_manager.h"
#include "home/settings_manager.h"
#include "home/stat_item.h"
#include "home/upgrade_manager.h"

namespace {

// The callback holds its own copy of the text, so it does not rely on the caller's string.
void ShowToast(const std::string& text) {
  Singleton<UIManager>::Instance().ShowPopup<Toast>([text](Toast& toast) { toast.ShowNoti(text); });
}

const StaticEnemyData* DummyRow(int dummyLevel) {
  const StaticEnemyConfig& config = Singleton<GameConfigManager>::Instance().DummyConfig();
  if (config.dummyConfig.empty()) return nullptr;
  // A level past the table (an upgraded-to-max dummy) uses the last row.
  const int last = static_cast<int>(config.dummyConfig.size()) - 1;
  // With 30 rows, levels 0 to 29 pick their own row, level 45 picks row 29 and a negative level
  // picks row 0.
  return &config.dummyConfig[static_cast<size_t>(std::clamp(dummyLevel, 0, last))];
}

// The hero's piece for a gear id, if one is equipped.
const Gear* EquippedGear(const std::vector<Gear>& gears, int id) {
  // The result points into the vector, so it is good only until the gear list changes; copy the
  // piece if it is needed after that.
  auto found = std::find_if(gears.begin(), gears.end(), [id](const Gear& g) { return g.id == id; });
  return found != gears.end() ? &*found : nullptr;
}

}  // namespace

UserData& HomeSceneManager::Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }

void HomeSceneManager::OnEnable() {
  // The interface stays hidden until SetUserData has a loaded record to show.
  HomeUI->SetActive(false);
}

void HomeSceneManager::Start() {
  auto& data = Singleton<UserDataManager>::Instance();
  data.OnDataLoaded.Subscribe(this, &HomeSceneManager::SaveTimeLogin);
  data.OnDataLoaded.Subscribe(this, &HomeSceneManager::SetUserData);
  data.OnExpChange.Subscribe(this, &HomeSceneManager::SetUserLevelData);
  data.OnUserNameChange.Subscribe(this, &HomeSceneManager::SetUserLevelData);
  dummy->OnAnimationEnd.Subscribe(this, &HomeSceneManager::SetAnim);
  startAutoToken_ = AutoManager::StartAutoction.Subscribe(this, &HomeSceneManager::StartAuto);
  // The record may have been announced before this first frame.
  if (data.IsLoaded() && !bound_) {
    // The login check goes first: on a first login it switches music and sound on before
    // SetUserData asks for the main music.
    SaveTimeLogin();
    SetUserData();
  }
}

void HomeSceneManager::OnDestroy() {
  // The start event outlives this scene; a later home must not find this one on it.
  if (startAutoToken_ != 0) AutoManager::StartAutoction.Unsubscribe(startAutoToken_);
  startAutoToken_ = 0;
}

void HomeSceneManager::SaveTimeLogin() {
  auto& manager = Singleton<UserDataManager>::Instance();
  UserData& userData = manager.GetUserData();
  const engine::DateTime now = engine().clock().UtcNow();
  const int numPerDay = Singleton<GameConfigManager>::Instance().BonusGiftConfig().numPerDay;
  switch (CheckDailyLogin(userData.timeLogin, now)) {
    case LoginKind::FirstLogin:
      timeLogin = now;
      // Written before the stamp's save, so a first day's gifts survive a quit right after.
      userData.npcRewardReceived = numPerDay;
      // Only a first login sets these; a new day leaves the player's own sound settings alone.
      userData.sound.SetMusicStatus(true);
      userData.sound.SetSoundStatus(true);
      manager.TimeLoginChange(now);
      Singleton<SoundManager>::Instance().PlayMusic(SoundName::BGM_Main, GameConstants::BGM_VOLUME);
      engine::LogInfo("First time Login");
      return;
    case LoginKind::SameDay:
      // The same day writes nothing to the record: the gift count stays as it is, and a stamp that
      // cannot be parsed leaves the member unchanged.
      if (auto parsed = engine::DateTime::ParseLenient(*userData.timeLogin)) timeLogin = *parsed;
      return;
    case LoginKind::NewDay:
      timeLogin = now;
      // Must stay before TimeLoginChange, as in the first-login case, so that the new day's gift
      // count is in the record when the stamp is stored.
      userData.npcRewardReceived = numPerDay;
      manager.TimeLoginChange(now);
      engine::LogInfo("New Day Login");
      return;
  }
}

// Runs on every load of the data. The display steps are repeated each time, because a reload may
// bring different values; the subscriptions below are not.
void HomeSceneManager::SetUserData() {
  HomeUI->SetActive(true);
  SetUserGear();
  SetUserLevelData();
  UpdateLevelDummy();
  UpdateUserStat();
  Initialize();
  // A reload binds the display again; the change events are followed once.
  if (!bound_) {
    bound_ = true;
    UserData& userData = Record();
    userData.OnDummyLevelChange.Subscribe(this, &HomeSceneManager::Initialize);
    userData.OnDummyLevelChange.Subscribe(this, &HomeSceneManager::UpdateLevelDummy);
    userData.Character.OnValueChange.Subscribe(this, &HomeSceneManager::UpdateUserStat);
    // An ascension changes the level and resets the experience without an experience event.
    userData.Character.OnValueChange.Subscribe(this, &HomeSceneManager::SetUserLevelData);
    userData.Character.OnValueChange.Subscribe(this, &HomeSceneManager::UpdateUserGear);
    userData.OnPowerChange.Subscribe(this, &HomeSceneManager::SaveCombatPower);
  }
  Singleton<SoundManager>::Instance().PlayMusic(SoundName::BGM_Main, GameConstants::BGM_VOLUME);
}

void HomeSceneManager::SetUserGear() {
  // Slots are rebuilt from scratch, so no slot keeps a piece from the record shown before.
  scene().DestroyChildren(content->transform());
  UserData& userData = Record();
  // Each bind sets this again, whatever the record held.
  userData.statSelect = IAttributeItem(IAttribute::CRIT_DMG, 1.5f);
  const std::vector<Gear>& gears = userData.Character.gears;
  for (int id = 0; id < kGearSlotCount; ++id) {
    engine::GameObject& slot = engine::Instantiate(scene(), gearItem, &content->transform());
    auto* view = slot.GetComponent<EquipmentItem>();
    if (!view) continue;
    // The empty look goes on first and is overwritten when a piece with this id is equipped, so
    // every slot ends up with its id, which UpdateUserGear matches on.
    view->SetData(nullptr, id);
    if (const Gear* equipped = EquippedGear(gears, id)) view->SetData(equipped, id);
  }
}

void HomeSceneManager::SetUserLevelData() {
  UserData& userData = Record();
  const UserCharacterData& hero = userData.Character;
  userNameTxt->SetText(userData.userName.value_or(""));
  levelTxt->SetText(std::to_string(hero.level));
  const int nextLevel = engine::mathf::ClampCast<int>(static_cast<int64_t>(hero.level) + 1);  // no overflow at the top
  // The target is what the next level needs: a hero at level 4 is measured against the figure for
  // level 5.
  levelTarget = Singleton<GameConfigManager>::Instance().CharacterConfig().RequiredExp(nextLevel);
  // The maximum goes in before the value, so the new experience is never set against the previous
  // level's range.
  expBar->SetMaxValue(static_cast<float>(levelTarget));
  expBar->SetValue(static_cast<float>(hero.exp));
  levelProcessTxt->SetText(std::to_string(hero.exp) + " / " + std::to_string(levelTarget));
}

void HomeSceneManager::UpdateLevelDummy() {
  // Stored from 0, shown from 1; a stored 2147483647 still shows one more.
  levelDummy->SetText("Lv. " + std::to_string(static_cast<int64_t>(Record().dummyLevel) + 1));
}

void HomeSceneManager::UpdateUserStat() {
  UserCharacterData& hero = Record().Character;
  powerCombatTxt->SetText("<color=red>power:</color> " + std::to_string(hero.CombatPower()));
  const Attribute& current = hero.CurrentAttribute();
  // Each row says through its own itemAttribute which stat it shows; children without a StatItem
  // are passed over.
  for (engine::Transform* child : statGroup->transform().children())
    if (auto* row = child->gameObject().GetComponent<StatItem>()) row->SetData(current.GetAttribute(row->itemAttribute));
}

// Refreshes the existing slots in place instead of rebuilding them as SetUserGear does. A slot
// with no matching piece is left as it is.
void HomeSceneManager::UpdateUserGear() {
  const std::vector<Gear>& gears = Record().Character.gears;
  for (engine::Transform* child : content->transform().children()) {
    auto* view = child->gameObject().GetComponent<EquipmentItem>();
    // A slot dropped by SetUserGear can still be listed among the children, so destroyed ones are
    // skipped.
    if (!view || child->gameObject().IsDestroyed()) continue;
    if (const Gear* equipped = EquippedGear(gears, view->itemId)) view->SetData(equipped, view->itemId);
  }
}

void HomeSceneManager::PlayUIButtonSound() {
  Singleton<SoundManager>::Instance().PlaySound(SoundName::UI_Button_Click, GameConstants::UI_BTN_CLICK_VOLUME);
}

void HomeSceneManager::OnClickMiniGame() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<MiniGamePopup>();
}

void HomeSceneManager::OnClickShop() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<PopupShop>();
}

void HomeSceneManager::OnClickPve() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<PopupPvE>();
}

void HomeSceneManager::OnClickPvp() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<PvPManager>();
}

void HomeSceneManager::OnClickSetting() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<SettingManager>();
}

void HomeSceneManager::OnClickDetailStat() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<DetailManager>();
}

void HomeSceneManager::OnClickNpcReward() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<PopupNpcReward>();
}

void HomeSceneManager::OnClickAuto() {
  PlayUIButtonSound();
  isAuto = false;  // opening the auto window stops a run; the hit under way completes
  Singleton<UIManager>::Instance().ShowPopup<AutoManager>();
}

void HomeSceneManager::OnClickUpgradeDummy() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<UpgradeManager>();
}

void HomeSceneManager::OnClickAscend() {
  PlayUIButtonSound();
  Singleton<UIManager>::Instance().ShowPopup<PopupAscend>();
}

// ---- the dummy loop ----

void HomeSceneManager::Initialize() {
  const StaticEnemyData* row = DummyRow(Record().dummyLevel);
  // Kept in step with the dummy level through OnDummyLevelChange, because RandomTier pairs this
  // total with the current row's weights. Without a row it is 0, which RollTier treats as a failed
  // draw.
  _totalRate = row ? TotalRate(row->rate) : 0.0f;
}

namespace {
bool HasFoodForHit() {
  const ConsumeConfig& cost = Singleton<GameConfigManager>::Instance().DummyConfig().consumeConfig;
  const int64_t owned = Singleton<UserDataManager>::Instance().GetUserData().Inventory.GetValue(cost.foodConsume.key);
  // The first test matters when the configured cost is 0: an empty inventory still cannot hit.
  return owned > 0 && owned >= cost.foodConsume.amount;
}
}  // namespace

void HomeSceneManager::OnClickAttack() {
  if (!HasFoodForHit()) {
    ShowToast(kNotEnoughFood);
    return;
  }
  // During a run the press means stop, so this test comes before the one for a hit in progress,
  // which would otherwise swallow it.
  if (isAuto) {
    isAuto = false;  // stops the run; the hit under way completes
    return;
  }
  if (hitInProgress_) return;  // one hit at a time
  BeginHit();
}

void HomeSceneManager::LateUpdate() {
  // Only a change of state touches the caption: an idle home redraws nothing.
  if (!autoCaption || autoShown_ == isAuto) return;
  autoShown_ = isAuto;
  autoCaption->SetText(isAuto ? kAutoRunningCaption : kAutoCaption);
}

void HomeSceneManager::StartAuto() {
  // The length of the run comes from the saved auto settings; zero or less starts nothing.
  foodAmount = Record().userDataSaveAuto.foodAmount;
  if (foodAmount <= 0) return;
  // Set before AutoAttack, since BeginHit copies it into hitIsAuto_; set later, the first hit
  // would not be counted.
  isAuto = true;
  if (hitInProgress_) {
    // The hit under way goes on into the run but is not one of its hits, whether it was a hand
    // hit or the last of a run stopped by the auto window: a run of N makes N new hits.
    hitIsAuto_ = false;
    return;
  }
  AutoAttack();
}

// Starts one hit of a run. StartAuto calls it for the first and FinishHit for those after it, so
// running out of food ends the run here.
void HomeSceneManager::AutoAttack() {
  if (!HasFoodForHit()) {
    ShowToast(kNotEnoughFood);
    isAuto = false;
    return;
  }
  BeginHit();
}

void HomeSceneManager::BeginHit() {
  hitInProgress_ = true;
  // Fixed for the whole hit, so stopping the run halfway does not change whether this hit is
  // counted.
  hitIsAuto_ = isAuto;
  // In a run the button stays usable, because pressing it is how the player stops the run.
  if (!isAuto) attackBtn->SetInteractable(false);
  StartRoutine(AttackDummy());
}

engine::Routine HomeSceneManager::AttackDummy() {
  mainCharacter->PlayAnimation("attack", false);
  co_await engine::WaitForSeconds(kHitDelay);
  impact->Play();
  dummy->PlayAnimation("get_hit", false);
  // isAuto is read after the first wait, so a run started or stopped during the swing already
  // changes this pause.
  co_await engine::WaitForSeconds(isAuto ? kAutoSettle : kManualSettle);
  RandomNewGear();
}

void HomeSceneManager::SetAnim(const std::string& animEnd) {
  // The end of the dummy's reaction sends both figures back to idle; ends of other animations are
  // ignored.
  if (animEnd != "get_hit") return;
  dummy->PlayAnimation("idle", true);
  mainCharacter->PlayAnimation("idle", true);
}

int HomeSceneManager::RandomTier() {
  const StaticEnemyData* row = DummyRow(Record().dummyLevel);
  static const std::vector<float> kNoRates;
  // Without a row the empty list makes RollTier log its error and return 0, which RandomNewGear
  // turns into tier 1.
  return RollTier(row ? row->rate : kNoRates, _totalRate, SharedRandom());
}

void HomeSceneManager::RandomNewGear() {
  auto& manager = Singleton<UserDataManager>::Instance();
  auto& configs = Singleton<GameConfigManager>::Instance();
  UserData& userData = manager.GetUserData();
  UserCharacterData& hero = userData.Character;
  const ConsumeConfig& cost = configs.DummyConfig().consumeConfig;

  // Food may have gone between the press and now: an unpaid hit gives nothing.
  if (!HasFoodForHit()) {
    ShowToast(kNotEnoughFood);
    isAuto = false;
    FinishHit();
    return;
  }
  engine::Random& random = SharedRandom();
  const int aboveLevel = engine::mathf::ClampCast<int>(static_cast<int64_t>(hero.level) + 1);
  // The bounds are one below and one above the hero, 4 and 6 for level 5. Level 1 or lower gives 1
  // directly, so the lower bound never reaches 0. This is worked out before the experience is
  // added, so a level gained by this hit does not affect its own drop.
  const int level = hero.level <= 1 ? 1 : random.Range(hero.level - 1, aboveLevel);
  Gear gear;
  gear.id = random.Range(0, kGearSlotCount);
  // RollTier counts from 0, gear tiers from 1.
  gear.tier = RandomTier() + 1;
  gear.level = level;
  gear.itemAttribute = configs.GearConfig().GetRandomBaseAttribute(level, gear.tier);
  const Gear* current = EquippedGear(hero.gears, gear.id);
  // Copied because the pointer leads into the hero's gear list, which ChangeGear may alter.
  const std::optional<Gear> equipped = current ? std::optional<Gear>(*current) : std::nullopt;

  // The food, the experience and a gear that goes on at once are one save: a kill between them
  // would keep a paid hit without its drop.
  {
    auto hold = manager.HoldSaves();
    manager.ExpChange(cost.expGain);
    userData.Inventory.SpentItem(cost.foodConsume);

    // An empty slot takes the new piece at once, by hand or in a run, with no comparison.
    if (!equipped) {
      hero.ChangeGear(gear);
    } else if (!isAuto) {
      const Gear old = *equipped;
      Singleton<UIManager>::Instance().ShowPopup<CompareManager>(
          [old, gear](CompareManager& compare) { compare.FillData2(old, gear); });
    } else {
      const Attribute& factor = configs.PowerConfig().attributeFactor;
      // Both pieces are weighed with the same factors, and the saved auto settings take part in
      // the choice. A piece that is not kept is dropped without a window.
      if (AutoKeepsNewGear(userData.userDataSaveAuto, gear, equipped->itemAttribute.GetPower(factor),
                           gear.itemAttribute.GetPower(factor)))
        hero.ChangeGear(gear);
    }
  }
  // Called after the block has released the held saves, since it may begin the next hit.
  FinishHit();
}

void HomeSceneManager::FinishHit() {
  attackBtn->SetInteractable(true);
  // Cleared before AutoAttack, whose BeginHit sets it again; the other way round, a running hit
  // would look finished.
  hitInProgress_ = false;
  // A run of 3 goes 3, 2, 1, 0 and stops at 0. A hit that was under way when the run began has
  // hitIsAuto_ false and takes nothing off.
  if (hitIsAuto_) --foodAmount;
  if (!isAuto) return;
  if (foodAmount > 0) AutoAttack();
  else isAuto = false;  // the run is over: the next press attacks
}

// autoCaption is not listed here; LateUpdate tests that link and does without the caption when it
// is empty.
void HomeSceneManager::RequiredLinks(engine::LinkList& links) {
  links.Add("attackBtn", attackBtn);
  links.Add("HomeUI", HomeUI);
  links.Add("content", content);
  links.Add("gearItem", gearItem);
  links.Add("userNameTxt", userNameTxt);
  links.Add("powerCombatTxt", powerCombatTxt);
  links.Add("levelTxt", levelTxt);
  links.Add("expBar", expBar);
  links.Add("levelProcessTxt", levelProcessTxt);
  links.Add("levelDummy", levelDummy);
  links.Add("statGroup", statGroup);
  links.Add("mainCharacter", mainCharacter);
  links.Add("dummy", dummy);
  links.Add("impact", impact);
}
