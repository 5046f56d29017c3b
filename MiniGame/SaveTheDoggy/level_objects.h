#pragma once
// The objects of a level: dogs (Doghead), hives (Stup) and their bees, loose glass, and the
// level's root (LevelController) that relays a lost dog. Made from a level file's component
// blocks (LevelBlocks); the physics decides what touches what, the rules models decide the rest.
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "MiniGame/SaveTheDoggy/doggy_rules.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene_description/scene_builder.h"
#include "engine/scene_description/scene_reader.h"

namespace engine::render {
class SpriteRenderer;
}

namespace SaveTheDoggy {

class Doghead;

// The level's body on an object (its BodyHandle), or the null id.
engine::physics2d::BodyId BodyOf(const engine::GameObject& object);

class Doghead : public engine::Component, public engine::physics2d::CollisionListener2D,
                public engine::physics2d::TriggerListener2D {
 public:
  engine::Event<> OnDie;
  // The "GettingAttacked" trigger: the dog's picture turns to its stung look.
  bool gettingAttacked = false;
  bool died = false;

  void SetGravityScale(float scale);
  void OnCollisionEnter2D(const engine::physics2d::Contact2D& c) override;
  void OnTriggerEnter2D(const engine::physics2d::Contact2D& c) override;

 protected:
  void Start() override;

 private:
  void Die(bool hideSprite);
};

class Bee : public engine::Component, public engine::physics2d::CollisionListener2D,
            public engine::physics2d::TriggerListener2D {
 public:
  std::vector<engine::Ref<Doghead>> mTargets;

  void Init(std::vector<engine::Ref<Doghead>> targets);
  void OnCollisionEnter2D(const engine::physics2d::Contact2D& c) override;
  void OnTriggerEnter2D(const engine::physics2d::Contact2D& c) override;
  const BeeSteering* steering() const { return steering_ ? &*steering_ : nullptr; }

 protected:
  void Update() override;

 private:
  std::optional<BeeSteering> steering_;
};

// A hive: releases its bees, made from the level's "Bee" template, once the level starts.
class Stup : public engine::Component {
 public:
  std::shared_ptr<const engine::scene_description::ObjectDesc> bee;  // the template
  std::shared_ptr<const engine::scene_description::ComponentFactories> factories;

  void BeeSpawn(std::vector<engine::Ref<Doghead>> dogs);
  int beeCount() const { return schedule_.beeCount(); }

 protected:
  void Update() override;

 private:
  HiveSchedule schedule_;
  std::vector<engine::Ref<Doghead>> dogs_;
};

// Loose glass: hangs until a finger is lifted, then falls.
class Glass : public engine::Component {
 protected:
  void Start() override;
  void Update() override;
};

class LevelController : public engine::Component {
 public:
  engine::Event<> DogDeadAction;

  // The stroke is done: the dogs fall and the hives start.
  void ActiveLevelStart();
  void OnDogDead() { DogDeadAction.Invoke(); }
  const std::vector<engine::Ref<Doghead>>& dogs() const { return dogHead_; }
  const std::vector<engine::Ref<Stup>>& hives() const { return stups_; }

 protected:
  void Start() override;

 private:
  void Collect();
  std::vector<engine::Ref<Doghead>> dogHead_;
  std::vector<engine::Ref<Stup>> stups_;
};

// What a level file's component blocks may be, and how each is made.
const engine::scene_description::ComponentSchemas& LevelSchemas();
// The factories for one loaded level (hives take their bee template from it).
std::shared_ptr<const engine::scene_description::ComponentFactories> LevelFactories(
    std::shared_ptr<const engine::scene_description::SceneDesc> level);

// A level file: a scene description whose blocks are this game's, with at least one dog, hives
// whose "bee" names a template of the file with a body, and dogs with a body. nullopt with what
// and where otherwise.
std::optional<engine::scene_description::SceneDesc> ReadLevel(const std::string& text, std::string& error);

}  // namespace SaveTheDoggy
