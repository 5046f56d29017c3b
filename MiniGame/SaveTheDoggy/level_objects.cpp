/*
 * Gives a level's objects their behaviour and turns a level file into those objects.
 * LevelController gathers the dogs and hives beneath it; when the stroke is done it gives the dogs
 * gravity and hands them to the hives, which build bees as their schedule falls due. Each bee is
 * steered by the position of one dog. A dog touched by something deadly raises OnDie, which the
 * controller passes on as DogDeadAction.
 */
#include "MiniGame/SaveTheDoggy/level_objects.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"

namespace SaveTheDoggy {

using engine::physics2d::Contact2D;
using engine::physics2d::PhysicsWorld2D;
using engine::scene_description::BodyHandle;
using engine::scene_description::ComponentDesc;
using engine::scene_description::ParamKind;

engine::physics2d::BodyId BodyOf(const engine::GameObject& object) {
  const BodyHandle* h = object.GetComponent<BodyHandle>();
  return h ? h->id : engine::physics2d::BodyId{};
}

namespace {
PhysicsWorld2D& World(const engine::Component& c) { return c.engine().Get<PhysicsWorld2D>(); }
}  // namespace

// ---- dogs -----------------------------------------------------------------------------------

void Doghead::Start() { SetGravityScale(0.0f); }  // it hangs until the level starts

void Doghead::SetGravityScale(float scale) { World(*this).SetGravityScale(BodyOf(gameObject()), scale); }

// Does not look at died first, so a dog hit by two bees raises OnDie twice; GameManager drops the
// repeat through its Attempt. Hiding switches off the renderer only, and the object stays in the
// level.
void Doghead::Die(bool hideSprite) {
  died = true;
  if (hideSprite)
    if (auto* sprite = GetComponent<engine::render::SpriteRenderer>()) sprite->SetEnabled(false);
  OnDie.Invoke();
}

void Doghead::OnCollisionEnter2D(const Contact2D& c) {
  if (c.otherTag == "Bee") {
    Die(false);
    gettingAttacked = true;  // the animator's "GettingAttacked"
    if (auto* sprite = GetComponent<engine::render::SpriteRenderer>()) sprite->SetSprite("doggy_dog_stung");
  } else if (c.otherTag == "Spike") {
    Die(false);
  } else if (c.otherTag == "BorderLine") {
    Die(true);
  }
}

void Doghead::OnTriggerEnter2D(const Contact2D& c) {
  if (c.otherTag == "ToxicWater") Die(true);
}

// ---- bees -----------------------------------------------------------------------------------

void Bee::Init(std::vector<engine::Ref<Doghead>> targets) {
  mTargets = std::move(targets);
  // As it is first enabled: a random dog, a random way to wander.
  auto& random = engine().random();
  // With no dogs the index is -1, which fails the range check in Update, so the bee is steered
  // without a target.
  const int number = mTargets.empty() ? -1 : random.Range(0, static_cast<int>(mTargets.size()));
  const engine::Vector2 disc = random.InsideUnitCircle();
  steering_.emplace(number, UnitDirection({disc.x, disc.y}));
}

void Bee::Update() {
  // Empty until Init has run, so a bee that no hive has set up does not steer.
  if (!steering_) return;
  const engine::Vector3 p = transform().position();
  // Stays empty when the index is out of range or the dog's object is gone. The died flag is not
  // consulted, so a dead dog whose object remains is still the target.
  std::optional<Vec2> dog;
  const int n = steering_->dogIndex();
  if (n >= 0 && n < static_cast<int>(mTargets.size()))
    if (Doghead* d = mTargets[static_cast<size_t>(n)].Get()) {
      const engine::Vector3 q = d->transform().position();
      dog = Vec2{q.x, q.y};
    }
  // A facing of 120 or -120 degrees mirrors the picture below; 45, or exactly 90, leaves it
  // unmirrored.
  const Steer s = steering_->Update(engine().time().deltaTime(), {p.x, p.y}, dog);
  World(*this).ApplyForce(BodyOf(gameObject()), {s.force.x, s.force.y});
  // Its picture faces where it flies; the body's own turn is held (fixed rotation).
  if (auto* sprite = GetComponent<engine::render::SpriteRenderer>()) sprite->flipX = s.facingDegrees > 90.0f || s.facingDegrees < -90.0f;
}

void Bee::OnCollisionEnter2D(const Contact2D& c) {
  // An impulse changes the bee's velocity at once, where the force in Update works over time.
  // Rebound needs no steering state, so this also works before Init.
  const Vec2 impulse = BeeSteering::Rebound({c.normal.x, c.normal.y}, engine().time().deltaTime());
  World(*this).ApplyLinearImpulse(BodyOf(gameObject()), {impulse.x, impulse.y});
}

void Bee::OnTriggerEnter2D(const Contact2D& c) {
  // Switched off, not destroyed: the bee hangs under its hive and goes when the whole level is
  // destroyed.
  if (c.otherTag == "Water") gameObject().SetActive(false);
}

// ---- hives ----------------------------------------------------------------------------------

void Stup::BeeSpawn(std::vector<engine::Ref<Doghead>> dogs) {
  dogs_ = std::move(dogs);
  schedule_.Start();
}

void Stup::Update() {
  // The number of bees due in this frame; a result of 2 builds two in one pass.
  const int due = schedule_.Advance(engine().time().deltaTime());
  for (int i = 0; i < due; ++i) {
    // A hive whose template was not found by its factory has neither pointer and releases nothing.
    if (!bee || !factories) return;
    engine::GameObject& made = engine::scene_description::BuildObject(scene(), *bee, &transform(), {}, *factories);
    if (Bee* b = made.GetComponent<Bee>()) b->Init(dogs_);
  }
}

// ---- glass and the level --------------------------------------------------------------------

void Glass::Start() { World(*this).SetGravityScale(BodyOf(gameObject()), 0.0f); }

void Glass::Update() {
  // Reads the release directly and not the level's start, so even a tap that GameManager does not
  // accept as a stroke drops the glass.
  if (engine().Get<engine::Input>().GetMouseButtonUp()) World(*this).SetGravityScale(BodyOf(gameObject()), 1.0f);
}

void LevelController::Start() {
  Collect();  // live components only, just gathered
  // Subscribed here only. ActiveLevelStart gathers the dogs again but must not subscribe again, or
  // each death would be passed on twice.
  for (const auto& dog : dogHead_) dog->OnDie.Subscribe(this, &LevelController::OnDogDead);
}

void LevelController::Collect() {
  // Collect runs again when the level starts; without clearing, each dog and hive would be listed
  // twice.
  dogHead_.clear();
  stups_.clear();
  for (Doghead* d : gameObject().GetComponentsInChildren<Doghead>(true)) dogHead_.push_back(d->RefAs<Doghead>());
  for (Stup* s : gameObject().GetComponentsInChildren<Stup>(true)) stups_.push_back(s->RefAs<Stup>());
}

void LevelController::ActiveLevelStart() {
  Collect();  // live components only, just gathered
  for (const auto& dog : dogHead_) dog->SetGravityScale(1.0f);
  for (const auto& hive : stups_) hive->BeeSpawn(dogHead_);
}

// ---- the level file -------------------------------------------------------------------------

const engine::scene_description::ComponentSchemas& LevelSchemas() {
  // These names must match the keys in LevelFactories. LevelController is not among them, because
  // LevelManager adds it to the built root itself.
  static const engine::scene_description::ComponentSchemas schemas = {
      {"Doghead", {}},
      {"Stup", {{"bee", ParamKind::Text}}},
      {"Bee", {}},
      {"Glass", {}},
  };
  return schemas;
}

std::shared_ptr<const engine::scene_description::ComponentFactories> LevelFactories(
    std::shared_ptr<const engine::scene_description::SceneDesc> level) {
  // The "Stup" entry is stored in this very map, so it captures the map weakly; a shared capture
  // would make the map own itself and never be freed.
  auto factories = std::make_shared<engine::scene_description::ComponentFactories>();
  (*factories)["Doghead"] = [](engine::GameObject& go, const ComponentDesc&) { go.AddComponent<Doghead>(); };
  (*factories)["Bee"] = [](engine::GameObject& go, const ComponentDesc&) { go.AddComponent<Bee>(); };
  (*factories)["Glass"] = [](engine::GameObject& go, const ComponentDesc&) { go.AddComponent<Glass>(); };
  // The hive keeps the level (for its template) and the factories alive as long as it lives.
  (*factories)["Stup"] = [level, weak = std::weak_ptr(factories)](engine::GameObject& go, const ComponentDesc& c) {
    auto& hive = go.AddComponent<Stup>();
    auto t = level->templates.find(c.Text("bee", "Bee"));
    if (t == level->templates.end()) return;
    // Points at the template inside the level but shares ownership of the whole level, so the
    // template stays valid after the loader's handle is gone.
    hive.bee = std::shared_ptr<const engine::scene_description::ObjectDesc>(level, &t->second);
    // Succeeds while the caller still holds the map, as LevelManager does throughout BuildScene;
    // from then on the hive's own pointer keeps it for bees built later.
    hive.factories = weak.lock();
  };
  return factories;
}

std::optional<engine::scene_description::SceneDesc> ReadLevel(const std::string& text, std::string& error) {
  auto scene = engine::scene_description::ReadScene(text, LevelSchemas(), error);
  if (!scene) return std::nullopt;
  // Every hive's bee is a template of the file with a body and the Bee block; every dog has a body.
  std::string fault;
  // A std::function, because the lambda has to call itself by name for the children. A later fault
  // overwrites an earlier one, so the last one found is reported.
  std::function<void(const engine::scene_description::ObjectDesc&, const std::string&)> walk =
      [&](const engine::scene_description::ObjectDesc& o, const std::string& path) {
        for (const ComponentDesc& c : o.components) {
          if (c.type == "Stup") {
            auto t = scene->templates.find(c.Text("bee", "Bee"));
            if (t == scene->templates.end() || !t->second.body)
              fault = path + ": the hive's bee \"" + c.Text("bee", "Bee") + "\" is no template with a body";
          } else if ((c.type == "Doghead" || c.type == "Glass") && !o.body) {
            fault = path + ": a " + c.type + " needs a body";
          }
        }
        // The path grows with the depth, so a fault on a nested object reads like "Root/Dog: a
        // Doghead needs a body".
        for (const auto& child : o.children) walk(child, path + "/" + child.name);
      };
  for (const auto& o : scene->objects) walk(o, o.name);
  if (!fault.empty()) {
    error = fault;
    return std::nullopt;
  }
  return scene;
}

}  // namespace SaveTheDoggy
