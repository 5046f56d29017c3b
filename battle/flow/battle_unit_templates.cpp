/*
 * Assembles the battle's units and bullets from components and wires them through a shared
 * BattleAssets. Both units start from the same body, health bar and pair of skeletons, then
 * receive a mover, a target registration and a weapon; the challenger also gets its planning
 * parts. Movement and shooting travel over per-side channels, so the sender and the receiver need
 * not know each other. The order of assembly matters, because later steps fetch components that
 * earlier ones added.
 */
#include "battle/flow/battle_unit_templates.h"

#include "battle/ai/planning/agent_move_behavior.h"
#include "battle/ai/planning/config/attack_config.h"
#include "battle/ai/planning/config/difficulty_config.h"
#include "battle/ai/planning/counter_behavior.h"
#include "battle/ai/planning/data_behavior.h"
#include "battle/ai/planning/difficulty_behavior.h"
#include "battle/ai/planning/enemy_brain.h"
#include "battle/ai/planning/goap_set_binder.h"
#include "battle/ai/planning/player_sensor.h"
#include "battle/ai/planning/survive_behavior.h"
#include "battle/control/enemy_mover.h"
#include "battle/control/look_at_camera.h"
#include "battle/control/player_mover.h"
#include "battle/units/animation_controller.h"
#include "battle/units/animation_controller_wrapper.h"
#include "battle/units/character_controller.h"
#include "battle/units/health_controller.h"
#include "battle/weapons/bullet.h"
#include "battle/weapons/bullet_holder.h"
#include "battle/weapons/target_chooser.h"
#include "battle/weapons/target_holder.h"
#include "battle/weapons/unit_targets.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_user.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics3d/character_controller_3d.h"
#include "engine/physics3d/physics_layers.h"
#include "engine/physics3d/shape_colliders.h"
#include "engine/planning/action_provider.h"
#include "engine/planning/agent_behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// Makes a separate set of holders, channels and configs on each call. Templates meant for the same
// battle must be given the same set, or the units would register their targets in different
// holders.
std::shared_ptr<BattleAssets> Fresh() {
  auto assets = std::make_shared<BattleAssets>();
  assets->bullets = std::make_shared<BulletHolder>();
  assets->targets = std::make_shared<TargetHolder>();
  assets->heroMove = std::make_shared<Vector3EventChannel>();
  assets->challengerMove = std::make_shared<Vector3EventChannel>();
  assets->heroWeapon = std::make_shared<WeaponEventChannel>();
  assets->challengerWeapon = std::make_shared<WeaponEventChannel>();
  assets->attackConfig = std::make_shared<AttackConfig>();
  // The hero template puts its root on this same layer. Both sides use kHeroUnitLayer, so changing
  // the constant keeps them in step.
  assets->attackConfig->attackableLayerMask = engine::physics3d::LayerBit(kHeroUnitLayer);
  assets->difficultyConfig = std::make_shared<DifficultyConfig>();
  return assets;
}

// Makes one view of a unit as a child object with its own animation. The event name tracked here,
// "fire", is also the unit's eventAttack in UnitBody; rename them together.
AnimationController& Skeleton(Scene& scene, Transform& parent, const char* name, const std::string& skeleton) {
  GameObject& go = scene.CreateObject(name, &parent);
  auto& animation = go.AddComponent<engine::animation::SkeletonAnimation>();
  animation.SetSkeletonData(skeleton);
  auto& controller = go.AddComponent<AnimationController>();
  controller.mAnimation = animation.RefAs<engine::animation::SkeletonAnimation>();
  controller.trackingEvent = "fire";
  return controller;
}

// A bar over the unit's head, on a small world canvas that faces the camera.
HealthController& HealthBar(Scene& scene, Transform& parent, bool isPlayer) {
  GameObject& health = scene.CreateObject("Health", &parent);
  // The body is 2 units high, so 2.6 leaves the bar above it.
  health.transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
  // Canvas sizes are scaled down to world units: 120 by 16 becomes 1.2 by 0.16.
  health.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  health.AddComponent<LookAtCamera>();
  health.AddComponent<engine::ui::RectTransform>().SetSizeDelta({120.0f, 16.0f});
  health.AddComponent<engine::ui::Canvas>().SetRenderMode(engine::ui::RenderMode::WorldSpace);
  auto& healthBar = health.AddComponent<HealthController>();
  GameObject& bar = scene.CreateObject("Bar", &health.transform());
  bar.AddComponent<engine::ui::RectTransform>().SetSizeDelta({120.0f, 16.0f});
  bar.AddComponent<engine::ui::Image>().SetSprite("hp_bar_back");
  GameObject& fill = scene.CreateObject("Fill", &bar.transform());
  // 4 less than the bar in each direction, so the back shows as a rim around a full bar.
  fill.AddComponent<engine::ui::RectTransform>().SetSizeDelta({116.0f, 12.0f});
  auto& image = fill.AddComponent<engine::ui::Image>();
  // The image is filled along its width, so health can be shown by the filled share without
  // resizing the rectangle.
  image.SetFilled(engine::ui::Image::FillMethod::Horizontal);
  healthBar.imgHp = image.RefAs<engine::ui::Image>();
  healthBar.SetRole(isPlayer);
  return healthBar;
}

// Builds what both sides share. The callers rely on finding the physics controller, the
// CounterBehavior and the AnimationControllerWrapper on the root it returns.
CharacterController& UnitBody(Scene& scene, Transform* parent, const char* name, bool isPlayer,
                              const std::string& skeleton) {
  GameObject& root = scene.CreateObject(name, parent);
  root.SetTag(isPlayer ? "PlayerCharacter" : "EnemyCharacter");
  auto& body = root.AddComponent<engine::physics3d::CharacterController3D>();
  body.radius = 0.5f;
  body.height = 2.0f;
  auto& unit = root.AddComponent<CharacterController>();
  unit.isPlayer = isPlayer;
  unit.multiAttack = 1;
  unit.eventAttack = "fire";
  // Both units carry this, but only the challenger's is given a difficulty config, in
  // AddPlanningMind.
  root.AddComponent<CounterBehavior>();
  unit.healthController = HealthBar(scene, root.transform(), isPlayer).RefAs<HealthController>();
  AnimationController& front = Skeleton(scene, root.transform(), "Front", skeleton);
  // The back view's skeleton is named after the front's: "knight" needs a "knight_back" beside it.
  AnimationController& back = Skeleton(scene, root.transform(), "Back", skeleton + "_back");
  // The starting view is recorded in three places that must agree: the back is inactive, the
  // unit's animationController is the front, and cachedFrontState is true.
  back.gameObject().SetActive(false);
  unit.animationController = front.RefAs<AnimationController>();
  auto& wrapper = root.AddComponent<AnimationControllerWrapper>();
  wrapper.frontAnimController = front.RefAs<AnimationController>();
  wrapper.backAnimController = back.RefAs<AnimationController>();
  wrapper.cachedFrontState = true;  // the front is the one shown
  return unit;
}

// What makes the challenger move by plan: its agent, mind and brain, the counters weighed
// against its difficulty, and the trigger that senses the player.
void AddPlanningMind(Scene& scene, GameObject& root, const std::shared_ptr<BattleAssets>& assets) {
  // These go on the unit's root, next to the body and mover, while the sensor below gets an object
  // of its own.
  root.AddComponent<engine::planning::AgentBehaviour>();
  root.AddComponent<engine::planning::ActionProvider>();
  root.AddComponent<GoapSetBinder>();
  root.AddComponent<DifficultyBehavior>();
  // UnitBody has already added this component; the result is used without a test, so this function
  // must run after it.
  root.GetComponent<CounterBehavior>()->difficultyConfig = assets->difficultyConfig;
  auto& data = root.AddComponent<DataBehavior>();
  data.attackConfig = assets->attackConfig;
  data.bulletHolder = assets->bullets;
  data.difficultyConfig = assets->difficultyConfig;
  root.AddComponent<AgentMoveBehavior>();
  auto& survive = root.AddComponent<SurviveBehavior>();

  // A child object keeps the sensing trigger apart from the unit's body while still moving with
  // the unit.
  GameObject& reach = scene.CreateObject("PlayerSensor", &root.transform());
  auto& sphere = reach.AddComponent<engine::physics3d::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = 1.0f;  // the brain sets the attack config's radius when it starts
  auto& sensor = reach.AddComponent<PlayerSensor>();
  sensor.collider = sphere.RefAs<engine::physics3d::SphereCollider>();

  // Added last, as it takes handles to the sensor and the survive behaviour made above.
  auto& brain = root.AddComponent<EnemyBrain>();
  brain.playerSensor = sensor.RefAs<PlayerSensor>();
  brain.attackConfig = assets->attackConfig;
  brain.surviveBehavior = survive.RefAs<SurviveBehavior>();
}

// Gives a unit its own weapon and shooter over the shared bullets. The unit must come from
// UnitBody, since its wrapper is fetched at the end without a test.
void Arm(CharacterController& unit, const std::shared_ptr<BattleAssets>& assets,
         std::shared_ptr<TargetChooser> chooser, std::shared_ptr<WeaponEventChannel> channel) {
  auto weapon = std::make_shared<Weapon>();  // one per unit: the battle changes its conditions
  weapon->targetChooser = std::move(chooser);
  weapon->bullet = MakeBulletTemplate(assets->bullets);
  // The weapon, its shooter and the bullets made from its template all hold the same BulletHolder,
  // so there is one record of live bullets for both sides.
  weapon->liveBullets = assets->bullets;
  auto& shooter = unit.gameObject().AddComponent<WeaponUser>();
  shooter.weapon = weapon;
  shooter.liveBullets = assets->bullets;
  // Shooter and animation wrapper must share one channel. It is copied here and moved only at the
  // last use below; moving it here would leave the wrapper with null.
  shooter.weaponShootEventChannel = channel;
  shooter.isPlayer = unit.isPlayer;
  unit.GetComponent<AnimationControllerWrapper>()->weaponShootEventChannel = std::move(channel);
}

}  // namespace

std::shared_ptr<BattleAssets> BattleAssets::Make() { return Fresh(); }

// The function holds the shared pointer itself, so the holder lives at least as long as the
// template and its copies.
engine::Template MakeBulletTemplate(std::shared_ptr<BulletHolder> bullets) {
  return {"Bullet", [bullets](Scene& scene, Transform* parent) -> GameObject& {
            GameObject& root = scene.CreateObject("Bullet", parent);
            auto& sphere = root.AddComponent<engine::physics3d::SphereCollider>();
            sphere.isTrigger = true;
            sphere.radius = 1.0f;  // 0.2 once spawned at its 0.2 scale
            auto& bullet = root.AddComponent<Bullet>();
            bullet.liveBullets = bullets;
            // The sprite is 2 by 2, the diameter of the radius 1 sphere, so look and hit area
            // match; at 0.2 scale both are 0.4 across.
            GameObject& look = scene.CreateObject("Look", &root.transform());
            auto& sprite = look.AddComponent<engine::render::SpriteRenderer>();
            sprite.SetSprite("battle_bullet");
            sprite.size = engine::Vector2(2.0f, 2.0f);
            return root;
          }};
}

// The assets are captured and shared by all units this template builds, while the chooser and the
// weapon are made anew for each one.
engine::Template MakeHeroUnitTemplate(std::shared_ptr<BattleAssets> assets) {
  return {"HeroUnit", [assets](Scene& scene, Transform* parent) -> GameObject& {
            CharacterController& unit = UnitBody(scene, parent, "HeroUnit", true, "hero");
            GameObject& root = unit.gameObject();
            root.SetLayer(kHeroUnitLayer);
            auto& mover = root.AddComponent<PlayerMover>();
            mover.controller = root.GetComponent<engine::physics3d::CharacterController3D>()
                                   ->RefAs<engine::physics3d::CharacterController3D>();
            mover.moveVectorChannel = assets->heroMove;
            // The wrapper hears the same movement as the mover, so the animation follows the input
            // that moves the body.
            root.GetComponent<AnimationControllerWrapper>()->moveVectorChannel = assets->heroMove;
            // Registers through the same TargetHolder that the challenger's chooser reads, which
            // is how the challenger can find the hero.
            root.AddComponent<PlayerTarget>().targetHolder = assets->targets;
            auto chooser = std::make_shared<ClosestTargetChooser>();
            chooser->targets = assets->targets;
            Arm(unit, assets, chooser, assets->heroWeapon);
            return root;
          }};
}

// `skeleton` is copied into the function, so one template builds one look; another look needs
// another template.
engine::Template MakeChallengerUnitTemplate(std::shared_ptr<BattleAssets> assets, const std::string& skeleton) {
  return {"ChallengerUnit", [assets, skeleton](Scene& scene, Transform* parent) -> GameObject& {
            CharacterController& unit = UnitBody(scene, parent, "ChallengerUnit", false, skeleton);
            GameObject& root = unit.gameObject();
            auto& mover = root.AddComponent<EnemyMover>();
            mover.controller = root.GetComponent<engine::physics3d::CharacterController3D>()
                                   ->RefAs<engine::physics3d::CharacterController3D>();
            // Kept apart from heroMove, so the joystick does not steer the challenger.
            mover.enemyMovementEventChannel = assets->challengerMove;
            root.GetComponent<AnimationControllerWrapper>()->moveVectorChannel = assets->challengerMove;
            root.AddComponent<EnemyTarget>().targetHolder = assets->targets;
            auto chooser = std::make_shared<PlayerTargetChooser>();
            chooser->targets = assets->targets;
            Arm(unit, assets, chooser, assets->challengerWeapon);
            AddPlanningMind(scene, root, assets);
            return root;
          }};
}
