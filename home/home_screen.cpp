/*
 * Builds the home screen in code. AddHomeScreen registers the popup templates, creates the camera
 * and the world figures, lays out the canvas, and then stores references to the changing widgets
 * in the HomeSceneManager that sits on the canvas. The helpers in the anonymous namespace each
 * build one kind of piece, and where the caller still has something to link they return that part.
 * Clicks go to the manager through subscriptions, or straight to an AddButton on the button
 * itself. The battle is added last, because it receives the camera and the list of home objects to
 * hide, which must exist by then.
 */
#include "home/home_screen.h"

#include "battle/units/animation_controller.h"
#include "engine/render/particle_burst.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/assets/asset_loader.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/data/attribute_kind.h"
#include "foundation/ui/ui_manager.h"
#include "home/auto_manager.h"
#include "home/add_button.h"
#include "home/compare_manager.h"
#include "home/currency_ui.h"
#include "home/current_equipment.h"
#include "home/detail_manager.h"
#include "home/equipment_item.h"
#include "home/home_battle.h"
#include "home/home_scene_manager.h"
#include "foundation/ui/ui_widgets.h"
#include "home/popup_ascend.h"
#include "home/popup_battle_result.h"
#include "home/popup_npc_reward.h"
#include "home/popup_purchase_bp.h"
#include "home/popup_pve.h"
#include "home/pvp_manager.h"
#include "home/pvp_ticket.h"
#include "home/popup_reward_preview.h"
#include "home/popup_receive_reward.h"
#include "home/settings_manager.h"
#include "home/stat_item.h"
#include "home/upgrade_manager.h"
#include "MiniGame/host/mini_game_popup.h"

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

// The string of each entry is spelled exactly like its class, because windows are looked up by
// class name: SettingManager keeps that spelling although its header is settings_manager.h. A new
// home window needs its own entry here, with string and class renamed together.
void RegisterHomePopups(engine::AssetLoader& loader) {
  loader.RegisterTemplate("CompareManager", CompareManager::MakeTemplate());
  loader.RegisterTemplate("CurrentEquipment", CurrentEquipment::MakeTemplate());
  loader.RegisterTemplate("SettingManager", SettingManager::MakeTemplate());
  loader.RegisterTemplate("PopupReceiveReward", PopupReceiveReward::MakeTemplate());
  loader.RegisterTemplate("PopupPvE", PopupPvE::MakeTemplate());
  loader.RegisterTemplate("PvPManager", PvPManager::MakeTemplate());
  loader.RegisterTemplate("PopupBattleResult", PopupBattleResult::MakeTemplate());
  loader.RegisterTemplate("AutoManager", AutoManager::MakeTemplate());
  loader.RegisterTemplate("DetailManager", DetailManager::MakeTemplate());
  loader.RegisterTemplate("UpgradeManager", UpgradeManager::MakeTemplate());
  loader.RegisterTemplate("PopupAscend", PopupAscend::MakeTemplate());
  loader.RegisterTemplate("PopupRewardPreview", PopupRewardPreview::MakeTemplate());
  loader.RegisterTemplate("PopupPurchaseBp", PopupPurchaseBp::MakeTemplate());
  loader.RegisterTemplate("PopupNpcReward", PopupNpcReward::MakeTemplate());
}

namespace {

// Anchors are fractions of the parent, with (0, 0) at the bottom left and (1, 1) at the top right.
// Offsets are added to the anchor point, so items hung from a top anchor use a negative y to move
// down, and those on kBottom use a positive y to move up.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
// The home's hero and dummy stand well above the battle arena, which stays in the world between
// battles, so the home camera never sees it.
constexpr engine::Vector3 kHomeStage{0.0f, 40.0f, 0.0f};

// Makes one animated figure in the world, outside the canvas. The skeleton component has to be
// added before the controller, which is then given a reference to it. The controller is returned
// because the manager links to it, and the caller can still reach the whole object through
// gameObject().
AnimationController& Figure(Scene& scene, const char* name, const char* skeleton, engine::Vector3 position, bool mirrored) {
  GameObject& object = scene.CreateObject(name);
  object.transform().SetPosition(position);
  // A scale of -1 on x flips the drawing left to right without needing a second skeleton; y and z
  // stay at 1.
  if (mirrored) object.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  auto& animation = object.AddComponent<engine::animation::SkeletonAnimation>();
  animation.SetSkeletonData(skeleton);
  auto& controller = object.AddComponent<AnimationController>();
  controller.mAnimation = animation.RefAs<engine::animation::SkeletonAnimation>();
  controller.trackingEvent = "fire";
  return controller;
}

// Makes a background with an icon and an amount, and ties them to one currency through a
// CurrencyUI on the background's object. amountRight is the offset of the amount from the
// counter's right edge: the default -10 leaves a small margin, and a more negative value makes
// room for something at that edge.
GameObject& CurrencyCounter(Scene& scene, Transform& bar, const char* name, ItemKey key, float x, float amountRight = -10.0f) {
  GameObject& counter = widgets::Element(scene, bar, name, {0.0f, 0.5f}, {x, 0.0f}, {140.0f, 52.0f});
  widgets::AddImage(counter, "home_counter").SetRaycastTarget(false);
  GameObject& iconObject = widgets::Element(scene, counter.transform(), "Icon", {0.0f, 0.5f}, {-6.0f, 0.0f}, {52.0f, 52.0f});
  // Each counter starts with the gold picture, whatever its key. The view below gets a reference
  // to this image together with the key.
  auto& icon = widgets::AddImage(iconObject, "icon_gold");
  icon.SetRaycastTarget(false);
  auto& amount = widgets::Label(scene, counter.transform(), "Amount", {1.0f, 0.5f}, {amountRight, 0.0f}, {84.0f, 44.0f}, "0", 22.0f, true);
  amount.SetAlignment(ui::TextAnchor::MiddleRight);
  // The view gets its key and both widget references here, before the counter is returned. A
  // counter without them would not be tied to a currency.
  auto& view = counter.AddComponent<CurrencyUI>();
  view.itemKey = key;
  view.icon = icon.RefAs<ui::Image>();
  view.amount = amount.RefAs<ui::Text>();
  return counter;
}

// A shortcut that opens its target's windows.
void Shortcut(ui::Button& button, AddButton::PopupName target) {
  // The handler is a component on the button's own object, so it lives exactly as long as the
  // button does, and HomeSceneManager takes no part in these clicks.
  auto& shortcut = button.gameObject().AddComponent<AddButton>();
  shortcut.popupName = target;
  button.onClick.Subscribe(&shortcut, &AddButton::OnClick);
}

// Uses a slider as a plain progress bar: the player can't drag it, and its value is kept to whole
// numbers. No range or value is set here; the caller links the returned slider to the manager.
ui::Slider& ExpBar(Scene& scene, Transform& parent) {
  GameObject& bar = widgets::Element(scene, parent, "ExpBar", {0.0f, 1.0f}, {130.0f, -84.0f}, {330.0f, 26.0f});
  widgets::AddImage(bar, "ui_bar_back").SetRaycastTarget(false);
  GameObject& area = widgets::Stretched(scene, bar.transform(), "Fill Area");
  GameObject& fill = widgets::Stretched(scene, area.transform(), "Fill");
  widgets::AddImage(fill, "ui_bar_fill_blue").SetRaycastTarget(false);
  auto& slider = bar.AddComponent<ui::Slider>();
  // The slider shows its value by resizing this rectangle, so the fill must exist first. The
  // stretched area around it gives the fill the full bar to grow in.
  slider.SetFillRect(fill.GetComponent<ui::RectTransform>());
  slider.SetInteractable(false);
  slider.SetWholeNumbers(true);
  return slider;
}

// Adds one line to the stat column. The text starts empty, and the StatItem holds the attribute
// together with the label that shows it.
void StatRow(Scene& scene, Transform& group, IAttribute kind) {
  GameObject& row = scene.CreateObject(std::string("Stat_") + AttributeTitle(kind), &group);
  // Only a size is given, no position, because the vertical layout group on the parent places its
  // rows.
  row.AddComponent<ui::RectTransform>().SetSizeDelta({280.0f, 40.0f});
  auto& value = widgets::Label(scene, row.transform(), "Value", {0.0f, 0.5f}, {10.0f, 0.0f}, {270.0f, 36.0f}, "", 19.0f, true);
  value.SetAlignment(ui::TextAnchor::MiddleLeft);
  // One line per stat: the longest ("MOVEMENT SPEED: 10.00") must not wrap onto a hidden line.
  value.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  auto& item = row.AddComponent<StatItem>();
  item.itemAttribute = kind;
  item.value = value.RefAs<ui::Text>();
}

}  // namespace

HomeSceneManager& AddHomeScreen(Scene& scene) {
  // Registration comes before any widget exists, so no button can ask for a window whose template
  // is not there yet.
  RegisterHomePopups(scene.engine().Get<engine::AssetLoader>());
  Communication::RegisterMiniGameHost(scene.engine().Get<engine::AssetLoader>(), scene);

  GameObject& cameraObject = scene.CreateObject("Main Camera");
  // This puts the camera at (0, 40, -10), level with the stage and ten units in front of the
  // figures, which stand at z = 0.
  cameraObject.transform().SetPosition(kHomeStage + engine::Vector3{0.0f, 0.0f, -10.0f});
  auto& camera = cameraObject.AddComponent<engine::render::Camera>();
  camera.isMain = true;
  camera.orthographicSize = 5.0f;
  camera.backgroundColor = engine::Color::FromBytes(120, 170, 220);

  // The hero stands at (-1.3, 40.1, 0) and the dummy at (1.3, 40.1, 0), an equal distance either
  // side of the camera's centre. Only the dummy is mirrored.
  AnimationController& hero = Figure(scene, "HomeHero", "hero", kHomeStage + engine::Vector3{-1.3f, 0.1f, 0.0f}, false);
  AnimationController& dummy = Figure(scene, "HomeDummy", "dummy", kHomeStage + engine::Vector3{1.3f, 0.1f, 0.0f}, true);
  GameObject& impactObject = scene.CreateObject("Impact");
  // The burst sits near the dummy's x, higher than its origin, and at z = -0.1, which is slightly
  // nearer to the camera than the figures, so that sparks are not behind them.
  impactObject.transform().SetPosition(kHomeStage + engine::Vector3{1.2f, 0.9f, -0.1f});
  auto& impact = impactObject.AddComponent<engine::render::ParticleBurst>();
  impact.count = 14;
  impact.minSpeed = 1.5f;
  impact.maxSpeed = 3.5f;
  impact.lifetime = 0.35f;
  impact.startColor = engine::Color::FromBytes(255, 214, 90);
  impact.look = engine::render::ParticleBurst::Look::Spark;

  GameObject& canvasObject = scene.CreateObject("HomeCanvas");
  canvasObject.AddComponent<ui::RectTransform>();
  canvasObject.AddComponent<ui::Canvas>().SetSortingOrder(0);
  // Sizes and offsets of the widgets below are in units of this 720 by 1280 reference screen, not
  // in device pixels.
  canvasObject.AddComponent<ui::CanvasScaler>().SetScaleWithScreenSize({720.0f, 1280.0f}, 0.5f);
  // The manager sits on the canvas object and not on HomeUI. HomeUI is in the list of objects
  // hidden in battle and the canvas object is not, so hiding the home widgets does not switch off
  // the manager's own object.
  auto& manager = canvasObject.AddComponent<HomeSceneManager>();
  // The ticket component gets an object of its own, outside the canvas and outside the list hidden
  // in battle.
  scene.CreateObject("PvpTicket").AddComponent<PvpTicket>();
  manager.impact = impact.RefAs<engine::render::ParticleBurst>();

  // One parent for all the home widgets, so that a single object can hide them together.
  GameObject& homeUi = widgets::Stretched(scene, canvasObject.transform(), "HomeUI");
  Transform& root = homeUi.transform();

  // Currency bar.
  GameObject& topBar = scene.CreateObject("TopBar", &root);
  auto& topRect = topBar.AddComponent<ui::RectTransform>();
  // The anchors span the parent's whole width, so the 0 in the size delta means "as wide as the
  // parent" while 84 is the height. The pivot on the top edge makes the bar hang down from the top
  // of the screen.
  topRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  topRect.SetPivot({0.5f, 1.0f});
  topRect.SetSizeDelta({0.0f, 84.0f});
  widgets::AddImage(topBar, "home_topbar").SetRaycastTarget(false);
  // The counters start at x = 30, 184, 338 and 492. The step of 154 is the counter's width of 140
  // plus a gap of 14, so a change of width in CurrencyCounter means new positions here.
  CurrencyCounter(scene, topBar.transform(), "Gold", ItemKey::Gold, 30.0f);
  CurrencyCounter(scene, topBar.transform(), "Gem", ItemKey::Gem, 184.0f);
  // The food amount ends left of its "+" badge, which would hide its last digits.
  GameObject& food = CurrencyCounter(scene, topBar.transform(), "Food", ItemKey::Food, 338.0f, -26.0f);
  // More food: the daily gift.
  Shortcut(widgets::TextButton(scene, food.transform(), "BtnAdd", {1.0f, 0.0f}, {14.0f, -10.0f}, {36.0f, 36.0f},
                               "ui_button_green", "+", 26.0f),
           AddButton::PopupName::DailyGift);
  CurrencyCounter(scene, topBar.transform(), "Stone", ItemKey::Stone, 492.0f);
  // The caption is empty because the gear picture is the whole button.
  ui::Button& settings = widgets::TextButton(scene, topBar.transform(), "BtnSetting", {1.0f, 0.5f}, {-12.0f, 0.0f},
                                             {60.0f, 60.0f}, "icon_settings", "", 30.0f);

  // The hero's card.
  GameObject& card = widgets::Element(scene, root, "HeroCard", kTop, {0.0f, -96.0f}, {690.0f, 150.0f});
  widgets::AddImage(card, "home_card").SetRaycastTarget(false);
  widgets::AddImage(widgets::Element(scene, card.transform(), "HeroIcon", {0.0f, 0.5f}, {16.0f, 0.0f}, {100.0f, 100.0f}),
                    "hero_icon")
      .SetRaycastTarget(false);
  // Up to the level caption, so a name of the full length stays on its one line.
  auto& name = widgets::Label(scene, card.transform(), "UserName", kTopLeft, {130.0f, -14.0f}, {360.0f, 40.0f}, "", 23.0f, true);
  name.SetAlignment(ui::TextAnchor::MiddleLeft);
  name.SetRichText(false);  // a player's name is shown as typed, never as markup
  widgets::Label(scene, card.transform(), "LevelCaption", kTopRight, {-120.0f, -14.0f}, {80.0f, 40.0f}, "Lv", 26.0f)
      .SetAlignment(ui::TextAnchor::MiddleRight);
  auto& level = widgets::Label(scene, card.transform(), "Level", kTopRight, {-30.0f, -10.0f}, {90.0f, 48.0f}, "1", 40.0f, true);
  level.SetColor(engine::Color::FromBytes(255, 214, 90));
  ui::Slider& expBar = ExpBar(scene, card.transform());
  // Texts on the card start empty or with a placeholder such as level "1". The manager gets
  // references to them further down and is the one to fill in real values.
  auto& expText = widgets::Label(scene, card.transform(), "LevelProcess", kTopRight, {-30.0f, -74.0f}, {200.0f, 40.0f}, "", 22.0f);
  auto& power = widgets::Label(scene, card.transform(), "Power", kTopLeft, {130.0f, -106.0f}, {400.0f, 36.0f}, "", 26.0f, true);
  power.SetAlignment(ui::TextAnchor::MiddleLeft);

  // The dummy's level over it; side shortcuts.
  GameObject& dummyBadge = widgets::Element(scene, root, "DummyLevel", kTop, {170.0f, -270.0f}, {200.0f, 84.0f});
  widgets::AddImage(dummyBadge, "home_level_badge").SetRaycastTarget(false);
  widgets::Label(scene, dummyBadge.transform(), "Caption", kTop, {0.0f, -4.0f}, {200.0f, 34.0f}, "Training Dummy", 22.0f);
  auto& dummyLevel = widgets::Label(scene, dummyBadge.transform(), "Text", kBottom, {0.0f, 4.0f}, {200.0f, 42.0f}, "Lv. 1", 32.0f, true);
  dummyLevel.SetColor(engine::Color::FromBytes(255, 214, 90));
  // The side buttons stand in columns at y = -270, -366, -462 and -558. The step of 96 is the
  // height of 84 plus a gap of 12. The right column begins one step lower, at -366, because the
  // dummy's badge takes the space above it.
  ui::Button& shop = widgets::TextButton(scene, root, "BtnShop", kTopLeft, {16.0f, -270.0f}, {110.0f, 84.0f}, "home_btn_small", "Shop", 24.0f);
  ui::Button& detail = widgets::TextButton(scene, root, "BtnDetailStat", kTopLeft, {16.0f, -366.0f}, {110.0f, 84.0f}, "home_btn_small", "Stats", 24.0f);
  ui::Button& miniGames = widgets::TextButton(scene, root, "BtnMiniGame", kTopLeft, {16.0f, -462.0f}, {110.0f, 84.0f},
                                              "home_btn_minigame", "Games", 24.0f);
  ui::Button& campaign = widgets::TextButton(scene, root, "BtnPve", kTopLeft, {16.0f, -558.0f}, {110.0f, 84.0f},
                                             "ui_button_red", "Battle", 24.0f);
  ui::Button& upgradeDummy = widgets::TextButton(scene, root, "BtnUpgradeDummy", kTopRight, {-16.0f, -366.0f}, {110.0f, 84.0f},
                                                 "ui_button_green", "Upgrade", 22.0f);
  ui::Button& ascend = widgets::TextButton(scene, root, "BtnAscend", kTopRight, {-16.0f, -462.0f}, {110.0f, 84.0f},
                                           "ui_button_yellow", "Ascend", 22.0f);
  ui::Button& arena = widgets::TextButton(scene, root, "BtnPvp", kTopRight, {-16.0f, -558.0f}, {110.0f, 84.0f},
                                          "ui_button_red", "Arena", 24.0f);

  // The chapter rewards and the daily gift, in the row of the dummy's badge.
  Shortcut(widgets::TextButton(scene, root, "BtnChapterRewards", kTop, {-165.0f, -270.0f}, {104.0f, 84.0f},
                               "ui_button_yellow", "Pass", 24.0f),
           AddButton::PopupName::Pve);
  // Unlike the Pass button beside it, which opens its window through a Shortcut, this one is kept
  // in a variable so that its click can be subscribed to the manager below.
  ui::Button& gift = widgets::TextButton(scene, root, "BtnNpcReward", kTop, {-50.0f, -270.0f}, {104.0f, 84.0f},
                                         "ui_button_green", "Gift", 24.0f);

  // Gear grid and stats.
  GameObject& gearCard = widgets::Element(scene, root, "GearCard", kBottom, {0.0f, 190.0f}, {690.0f, 400.0f});
  widgets::AddImage(gearCard, "home_card").SetRaycastTarget(false);
  GameObject& content = widgets::Element(scene, gearCard.transform(), "Content", {0.0f, 0.5f}, {18.0f, 0.0f}, {364.0f, 364.0f});
  // Three cells of 112 with two gaps of 14 make 364, exactly the width and height of the content,
  // so nine pieces fill it as three rows of three. Cell size, spacing and content size have to
  // change together.
  auto& grid = content.AddComponent<ui::GridLayoutGroup>();
  grid.cellSize = {112.0f, 112.0f};
  grid.spacing = {14.0f, 14.0f};
  grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  GameObject& stats = widgets::Element(scene, gearCard.transform(), "StatGroup", {1.0f, 0.5f}, {-16.0f, 0.0f}, {290.0f, 360.0f});
  // Eight rows of 40 with seven gaps of 4 take 348 of the group's 360 units. One more row would
  // need 392 and run past the group.
  auto& column = stats.AddComponent<ui::VerticalLayoutGroup>();
  column.spacing = 4.0f;
  // The order of this list is the order of the rows on screen, from top to bottom.
  for (IAttribute kind : {IAttribute::ATK, IAttribute::HP, IAttribute::DEF, IAttribute::ASPEED, IAttribute::CRIT_RATE,
                          IAttribute::CRIT_DMG, IAttribute::MSPEED, IAttribute::ACCURACY})
    StatRow(scene, stats.transform(), kind);

  // The two big buttons.
  ui::Button& attack = widgets::TextButton(scene, root, "BtnAttack", kBottom, {-100.0f, 36.0f}, {400.0f, 130.0f},
                                           "home_btn_attack", "ATTACK", 44.0f);
  ui::Button& autoButton = widgets::TextButton(scene, root, "BtnAuto", kBottom, {220.0f, 36.0f}, {200.0f, 130.0f},
                                               "home_btn_auto", "AUTO", 36.0f);

  manager.attackBtn = attack.RefAs<ui::Button>();
  // The caption is looked up as the button's child named "Text". Without such a child autoCaption
  // stays unset; a child that is found must carry a ui::Text, because the result is used directly.
  if (engine::Transform* caption = autoButton.transform().Find("Text"))
    manager.autoCaption = caption->gameObject().GetComponent<ui::Text>()->RefAs<ui::Text>();
  manager.HomeUI = homeUi.ref();
  manager.content = content.ref();
  // This is a template and not an object: the grid starts with no cells, and the manager holds
  // both the template and the grid to fill.
  manager.gearItem = EquipmentItem::MakeTemplate();
  manager.userNameTxt = name.RefAs<ui::Text>();
  manager.powerCombatTxt = power.RefAs<ui::Text>();
  manager.levelTxt = level.RefAs<ui::Text>();
  manager.expBar = expBar.RefAs<ui::Slider>();
  manager.levelProcessTxt = expText.RefAs<ui::Text>();
  manager.levelDummy = dummyLevel.RefAs<ui::Text>();
  manager.statGroup = stats.ref();
  manager.mainCharacter = hero.RefAs<AnimationController>();
  manager.dummy = dummy.RefAs<AnimationController>();

  // The lambdas capture the component that manager refers to, not the local name, so they stay
  // valid after this function returns for as long as that component lives at the same address.
  attack.onClick.Subscribe(manager, [&manager] { manager.OnClickAttack(); });
  autoButton.onClick.Subscribe(manager, [&manager] { manager.OnClickAuto(); });
  settings.onClick.Subscribe(manager, [&manager] { manager.OnClickSetting(); });
  shop.onClick.Subscribe(manager, [&manager] { manager.OnClickShop(); });
  detail.onClick.Subscribe(manager, [&manager] { manager.OnClickDetailStat(); });
  miniGames.onClick.Subscribe(manager, [&manager] { manager.OnClickMiniGame(); });
  campaign.onClick.Subscribe(manager, [&manager] { manager.OnClickPve(); });
  upgradeDummy.onClick.Subscribe(manager, [&manager] { manager.OnClickUpgradeDummy(); });
  ascend.onClick.Subscribe(manager, [&manager] { manager.OnClickAscend(); });
  arena.onClick.Subscribe(manager, [&manager] { manager.OnClickPvp(); });
  gift.onClick.Subscribe(manager, [&manager] { manager.OnClickNpcReward(); });

  // The figures and the impact burst are world objects outside the canvas, so hiding HomeUI would
  // leave them visible; they need entries of their own.
  std::vector<engine::Ref<GameObject>> hiddenInBattle{homeUi.ref(), hero.gameObject().ref(), dummy.gameObject().ref(),
                                                      impactObject.ref()};
  // The popup layer is hidden too if the UI manager has one at this moment, which makes five
  // entries instead of four. A layer created after this call would not be in the list.
  if (engine::ui::RectTransform* popups = Singleton<UIManager>::Instance().popupRoot())
    hiddenInBattle.push_back(popups->gameObject().ref());
  // The list is moved into the battle and must not be used after this line.
  AddHomeBattle(scene, camera, std::move(hiddenInBattle));
  return manager;
}
