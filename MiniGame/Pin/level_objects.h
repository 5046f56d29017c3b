#pragma once
// The objects of a Pin level, made from a level file's component blocks: the level root
// (MapLevelManager), pins and their tips, rope links, the hero and its head, hostages, enemies
// and their heads, liquid and gem particles and the groups that author them, and the arrow pool.
// Each is a thin shell over its mind in pin_rules.h: it casts the probes, hears the contacts and
// carries out what the mind says on the bodies and pictures.
//
// Conventions of the level files: x grows to the right, y up; the hero's facing +1 is right, an
// enemy's +1 is left; probe points lie ahead in the facing (they mirror with it).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MiniGame/Pin/pin_rules.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene_description/scene_builder.h"
#include "engine/scene_description/scene_reader.h"

namespace Pin {

// Layers the level files use.
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerPin = 8;
inline constexpr int kLayerStone = 9;  // petrified particles
inline constexpr int kLayerMap = 10;   // ground, walls, stones, Chan blocks
inline constexpr int kLayerHero = 11;
inline constexpr int kLayerEnemy = 12;
inline constexpr int kLayerParticle = 13;
inline constexpr int kLayerHostage = 14;

engine::physics2d::BodyId BodyOf(const engine::GameObject& object);

class StickBarrier;
class EnemyBase;
class PlayerManager;
class HostageManager;

// An object that meets what it touches alike, solid or trigger: both enter events reach Touch.
class ContactListener : public engine::Component, public engine::physics2d::CollisionListener2D,
                        public engine::physics2d::TriggerListener2D {
 public:
  void OnCollisionEnter2D(const engine::physics2d::Contact2D& c) final { Touch(c); }
  void OnTriggerEnter2D(const engine::physics2d::Contact2D& c) final { Touch(c); }

 protected:
  virtual void Touch(const engine::physics2d::Contact2D& c) = 0;
};

// The arrow pool: copies of the level's "Arrow" template, reused once hidden.
class ObjectPooler : public engine::Component {
 public:
  std::shared_ptr<const engine::scene_description::ObjectDesc> PooledObject;
  std::shared_ptr<const engine::scene_description::ComponentFactories> factories;
  // An inactive pooled object (placed and shown by the caller), or null without a template.
  engine::GameObject* GetPooledObject();
  size_t size() const { return PooledObjects_.size(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> PooledObjects_;
};

class MapLevelManager : public engine::Component {
 public:
  static engine::Ref<MapLevelManager> Instance;

  QUEST_TYPE questType = QUEST_TYPE::NONE;
  std::vector<engine::Ref<StickBarrier>> lstAllStick;  // the key pins still in place
  std::vector<engine::Ref<EnemyBase>> lstAllEnemies;
  // The controller's, set as the level is made; a level built on its own (the reader's fuzz entry)
  // has none, so its uses check it.
  PinFlow* flow = nullptr;
  Rect2 cameraRect{-3.75f, -5.0f, 3.75f, 5.0f};  // what the camera sees, kept by the controller
  engine::Ref<ObjectPooler> arrowPooler;

  void OnWin() { if (flow) flow->end.SendWinLoseEvent(true); }
  void OnLose() { if (flow) flow->end.SendWinLoseEvent(false); }
  // Collects the key pins, the enemies and the arrow pool (the authoring step, at load).
  void Collect();
  void Unlist(StickBarrier* pin);
  PlayerManager* hero() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class StickBarrier : public engine::Component {
 public:
  PinMotion motion;
  bool hasBlockGems = false;

  void Pull() { motion.Pull(); }
  void OnTip();
  // The pin's bounds in the world (its colliders).
  std::optional<Rect2> Bounds() const;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  bool seen_ = false;
};

// The trigger at a pin's tip.
class HeadStick : public engine::Component, public engine::physics2d::TriggerListener2D {
 public:
  void OnTriggerEnter2D(const engine::physics2d::Contact2D& c) override;
};

class RopeNode : public engine::Component {
 public:
  int32_t ropeIndex = 0;
  // Cuts the rope: every link of its parent lets go and hides.
  void UnUseRope();
};

class PlayerManager : public engine::Component, public engine::physics2d::CollisionListener2D,
                      public engine::physics2d::TriggerListener2D {
 public:
  static engine::Ref<PlayerManager> Instance;

  std::unique_ptr<HeroBrain> brain;
  Vec2 halfSize{0.3f, 0.5f};
  float startFacing = 1.0f, moveSpeed = 1.5f;

  void OnCollisionEnter2D(const engine::physics2d::Contact2D& c) override;
  void OnTriggerEnter2D(const engine::physics2d::Contact2D& c) override;
  void OnHead(const engine::physics2d::Contact2D& c);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Body(const engine::physics2d::Contact2D& c);
  void Show();
  engine::physics2d::QueryFilter Mask(uint32_t layers) const;
  bool wasFrozen_ = false;
};

class HeadPlayer : public ContactListener {
 protected:
  void Touch(const engine::physics2d::Contact2D& c) override;
};

class HostageManager : public ContactListener {
 public:
  std::unique_ptr<HostageBrain> brain;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Touch(const engine::physics2d::Contact2D& c) override;
};

class EnemyBase : public ContactListener {
 public:
  std::unique_ptr<EnemyBrain> brain;
  ENEMY_TYPE enemyType = ENEMY_TYPE::MELEE;
  float sight = 3.0f, reach = 0.7f;
  float startFacing = 1.0f, moveSpeed = 1.0f;
  int enemyId = -1;
  Vec2 halfSize{0.3f, 0.5f};

  void OnHead(const engine::physics2d::Contact2D& c);
  void Die();

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Touch(const engine::physics2d::Contact2D& c) override;  // the body's contacts; the head has its own
  void AfterDeath();  // the body and the level's list, once the mind has died
  void Shoot();
};

class HeadEnemy : public ContactListener {
 protected:
  void Touch(const engine::physics2d::Contact2D& c) override;
};

// One particle of water, lava, gas, gems or stone.
class Unit : public ContactListener {
 public:
  SPAWNTYPE _spawnType = SPAWNTYPE::WATER;
  bool activeChangeStone = false;
  float speedMove = 1.0f, timeFly = 1.0f;
  bool isGravity = true;

  void ChangeStone();
  void OnUpdate(float dt);  // gas: a turn each second

 protected:
  void Update() override;

 private:
  void Touch(const engine::physics2d::Contact2D& c) override;
  double stoneIn_ = -1.0;
};

// A group of particles: its copies are made at load (the editor's authoring step) with a fixed
// seed; a GEMS group sets the level's gem budget.
class SpawnObject : public engine::Component {
 public:
  SPAWNTYPE _spawnType = SPAWNTYPE::WATER;
  int32_t totalGems = 0;
  std::shared_ptr<const engine::scene_description::ObjectDesc> gInstantiate;
  std::shared_ptr<const engine::scene_description::ComponentFactories> factories;
  std::vector<engine::Ref<Unit>> gGems;

  void Author(uint64_t seed);

 protected:
  void Start() override;
  void Update() override;
};

class Chest : public ContactListener {
 public:
  std::unique_ptr<ChestBrain> brain;
  bool fallingChest = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Touch(const engine::physics2d::Contact2D& c) override;
  bool frozenDone_ = false;
};

// A sword: falls and kills, or arms the hero who touches it. Its probe reads its local position as
// a world point, so levels place swords under a parent at the origin.
class Sword : public ContactListener {
 public:
  bool falling() const { return falling_; }

 protected:
  void FixedUpdate() override;

 private:
  void Touch(const engine::physics2d::Contact2D& c) override;
  bool falling_ = false;
};

class Saw : public ContactListener {
 public:
  float RotationSpeed = 10.0f;

 protected:
  void Update() override;

 private:
  void Touch(const engine::physics2d::Contact2D& c) override;
};

// What a level file's component blocks may be.
const engine::scene_description::ComponentSchemas& LevelSchemas();
std::shared_ptr<const engine::scene_description::ComponentFactories> LevelFactories(
    std::shared_ptr<const engine::scene_description::SceneDesc> level);

// A level file: a scene description of this game's blocks with one MapLevelManager at a root,
// at most one hero, a body on every character, pin and particle, and particle groups whose
// template is in the file. nullopt with what and where otherwise.
std::optional<engine::scene_description::SceneDesc> ReadLevel(const std::string& text, std::string& error);

// The clip table of the game's characters (durations, loops, the attack's strike).
const ClipTable& CharacterClips();

}  // namespace Pin
