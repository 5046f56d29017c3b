// Pin's objects on the physics layer, headless, on tiny levels written here: a pin's tip meeting
// another pin sends it back (the physics layer's own sensor pass: both are kinematic), water
// poured on lava turns both to stone, a ranged guard's arrow flies from the level's pool, or,
// with no pool, is not shot at all (a log line says why); a falling sword kills, a touched one arms.
#include <gtest/gtest.h>

#include "MiniGame/Pin/level_objects.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace Pin {
namespace {

// A level from its objects' JSON, made and run as the controller does: its flow, its authoring
// steps at load, its key pins collected; frames at a fixed 1/60 s.
class TinyLevel {
 public:
  // Wraps the given objects in a root that carries the MapLevelManager and a ground box.
  // `children` is a comma-separated run of JSON objects without brackets, while `templates` is a
  // complete JSON object. The ground is centred at y -4.5 and is 1 high, so its top lies at -4: a
  // character 1 high placed at -3.48 starts with its feet at -3.98, just above it.
  TinyLevel(const std::string& children, const std::string& templates = "{}") {
    const std::string text = R"({"objects": [{"name": "Level", "components": [{"type": "MapLevelManager", "questType": 3}],
      "children": [{"name": "Ground", "layer": 10, "position": [0, -4.5], "colliders": [{"shape": "box", "size": [8, 1]}]}, )" +
                             children + "]}], \"templates\": " + templates + "}";
    std::string error;
    auto level = ReadLevel(text, error);
    // A constructor cannot use gtest's ASSERT macros, which return a value-less result from the
    // function, so a refused text is recorded as a failure and the building is skipped by hand.
    EXPECT_TRUE(level) << error;
    if (!level) return;
    // Held by shared pointer because the factories are given the same description that this object
    // keeps.
    desc_ = std::make_shared<engine::scene_description::SceneDesc>(std::move(*level));
    root_ = &engine::scene_description::BuildScene(engine.scene(), *desc_, "Tiny", nullptr, *LevelFactories(desc_));
    map_ = root_->GetComponentInChildren<MapLevelManager>(true);
    // Links the level to this object's own flow, which the tests set and read directly.
    map_->flow = &flow;
    // The groups make their copies here, before any frame runs, so a test can count them straight
    // after construction.
    for (auto* group : root_->GetComponentsInChildren<SpawnObject>(true)) group->Author(7);
    map_->Collect();
    // Without this the hero would never set off; a test that needs it to stand still clears the
    // flag again.
    flow.playerMove = true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Tick(1.0f / 60.0f);
      // The engine's tick does not move the end sequence, so it is advanced by hand with the same
      // frame time.
      flow.end.Advance(1.0 / 60.0);
    }
  }
  template <typename T>
  T* Find(const std::string& name) {
    // The `true` takes in inactive objects as well, so a sword that was hidden when taken can
    // still be found. The first match by name wins, and no match gives null.
    for (T* t : root_->GetComponentsInChildren<T>(true))
      if (t->gameObject().name() == name) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> All() { return root_->GetComponentsInChildren<T>(true); }

  engine::Engine engine;
  engine::LogCapture log;
  PinFlow flow;

 private:
  std::shared_ptr<engine::scene_description::SceneDesc> desc_;
  // Points into the engine's scene, which owns the objects; it is not freed here.
  engine::GameObject* root_ = nullptr;
  MapLevelManager* map_ = nullptr;
};

// Builds a kinematic pin with a small trigger box as a child for its tip. The tip's position is
// relative to the pin's centre, so a horizontal pin 2 wide has its right end at tipX 1.
std::string PinJson(const char* name, float x, float y, float w, float h, int move, float tipX, float tipY) {
  char buf[900];
  std::snprintf(buf, sizeof buf,
                R"({"name": "%s", "tag": "StickBarrie", "layer": 8, "position": [%g, %g], "body": {"type": "kinematic"},
                    "colliders": [{"shape": "box", "size": [%g, %g]}],
                    "components": [{"type": "StickBarrier", "moveType": %d}],
                    "children": [{"name": "Tip", "layer": 8, "position": [%g, %g],
                                  "colliders": [{"shape": "box", "size": [0.12, 0.12], "trigger": true}],
                                  "components": [{"type": "HeadStick"}]}]})",
                name, x, y, w, h, move, tipX, tipY);
  return buf;
}

TEST(PinPhysics, APinWhoseTipMeetsAnotherPinSlidesBackToWhereItStarted) {
  // The mover's tip is centred at x 1 and reaches 1.06, and the wall's near face is at 1.9, which
  // leaves 0.84 to slide. At four units a second that takes about 0.21 s, or some 13 frames, well
  // inside the 120 allowed below.
  TinyLevel level(PinJson("Mover", 0.0f, 0.0f, 2.0f, 0.2f, /*RIGHT*/ 0, 1.0f, 0.0f) + ", " +
                  PinJson("Wall", 2.0f, 0.0f, 0.2f, 2.0f, /*UP*/ 2, 0.0f, 1.0f));
  StickBarrier* mover = level.Find<StickBarrier>("Mover");
  ASSERT_TRUE(mover);
  level.Frames(2);
  mover->Pull();
  bool turned = false;
  for (int i = 0; i < 120 && !turned; ++i) {
    level.Frames(1);
    turned = mover->motion.moveBack;
  }
  ASSERT_TRUE(turned) << "the tip met the other pin";
  // The position is read in the frame that turned the pin. At x 1 the tip's centre would already
  // be at 2, the middle of the wall.
  EXPECT_LT(mover->transform().position().x, 1.0f) << "stopped before passing through";
  level.Frames(240);
  EXPECT_FALSE(mover->motion.beginMove) << "back and at rest";
  EXPECT_NEAR(mover->transform().position().x, 0.0f, 0.01f);
}

TEST(PinPhysics, WaterPouredOnLavaTurnsBothToStone) {
  // A printf pattern, not finished JSON: name, tag and spawn type are filled in below, in that
  // order.
  const std::string particle = R"({"name": "%s", "tag": "%s", "layer": 13, "body": {"type": "dynamic"},
      "colliders": [{"shape": "circle", "radius": 0.12}], "components": [{"type": "Unit", "spawnType": %d}]})";
  char water[400], lava[400];
  std::snprintf(water, sizeof water, particle.c_str(), "Water", "Untagged", 0);
  std::snprintf(lava, sizeof lava, particle.c_str(), "Lava", "Trap_Lava", 1);
  // The side walls have their inner faces at x -0.9 and 0.9 and rise from the ground to y -2. They
  // make a basin that keeps the lava in place while the water drops in from above.
  TinyLevel level(R"({"name": "Left", "layer": 10, "position": [-1, -3], "colliders": [{"shape": "box", "size": [0.2, 2]}]},
                     {"name": "Right", "layer": 10, "position": [1, -3], "colliders": [{"shape": "box", "size": [0.2, 2]}]},
                     {"name": "LavaGroup", "position": [0, -3.8], "components": [{"type": "SpawnObject", "spawnType": 1, "totalGems": 5, "template": "Lava"}]},
                     {"name": "WaterGroup", "position": [0, -1.0], "components": [{"type": "SpawnObject", "spawnType": 0, "totalGems": 12, "template": "Water"}]})",
                  std::string("{\"Water\": ") + water + ", \"Lava\": " + lava + "}");
  int lavaBefore = 0;
  // Counts by spawn type, which stays LAVA after the change to stone; the loop after the frames
  // relies on that too.
  for (Unit* u : level.All<Unit>()) lavaBefore += u->_spawnType == SPAWNTYPE::LAVA;
  ASSERT_EQ(lavaBefore, 5) << "the group's copies are made at load";
  level.Frames(120);
  int stoneLava = 0, stoneWater = 0;
  for (Unit* u : level.All<Unit>()) {
    if (u->_spawnType == SPAWNTYPE::LAVA) {
      EXPECT_TRUE(u->activeChangeStone);
      EXPECT_EQ(u->gameObject().layer(), kLayerStone);
      EXPECT_FALSE(u->gameObject().CompareTag(Constants::TAG_LAVA)) << "stone burns nothing";
      stoneLava += u->activeChangeStone;
    } else {
      stoneWater += u->activeChangeStone;
    }
  }
  EXPECT_EQ(stoneLava, 5);
  // How many drops reach lava before it hardens depends on the physics, so the water is given
  // bounds and not an exact count.
  EXPECT_GE(stoneWater, 1) << "the water that met the lava";
  EXPECT_LT(stoneWater, 12) << "water that met only stone stays water";
}

// The two stand 2.3 apart, within the archer's sight of 3. Facing 1 means right for the hero but
// left for an enemy, so they look at each other.
std::string Scene(bool withPool) {
  std::string s = R"({"name": "Hero", "tag": "BodyPlayer", "layer": 11, "position": [-1.5, -3.48], "body": {"type": "dynamic", "fixedRotation": true},
      "colliders": [{"shape": "box", "size": [0.6, 1.0]}], "components": [{"type": "PlayerManager", "facing": 1}]},
    {"name": "Archer", "layer": 12, "position": [0.8, -3.48], "body": {"type": "dynamic", "fixedRotation": true},
      "colliders": [{"shape": "box", "size": [0.6, 1.0]}],
      "components": [{"type": "EnemyBase", "enemyType": 1, "facing": 1, "sight": 3}]})";
  if (withPool) s += R"(, {"name": "Pool", "components": [{"type": "ArrowPool", "template": "Arrow"}]})";
  return s;
}
// No gravity keeps the flight level, and the trigger shape reports a touch without pushing the
// hero. The template is supplied in both runs, so the pool object is the one difference between
// them.
const char* kArrow = R"({"Arrow": {"name": "Arrow", "tag": "arrow", "layer": 0, "body": {"type": "dynamic", "gravityScale": 0},
    "colliders": [{"shape": "box", "size": [0.4, 0.06], "trigger": true}]}})";

TEST(PinPhysics, ARangedGuardShootsFromTheArrowPoolAndWithoutOneShootsNothing) {
  for (bool withPool : {true, false}) {
    TinyLevel level(Scene(withPool), kArrow);
    level.Frames(120);
    PlayerManager* hero = level.Find<PlayerManager>("Hero");
    ASSERT_TRUE(hero && hero->brain);
    EXPECT_EQ(hero->brain->alive(), !withPool) << (withPool ? "the arrow struck" : "no arrow flew");
    EXPECT_EQ(level.log.Contains("no arrow pool"), !withPool);
    EXPECT_EQ(level.flow.gameState, withPool ? GAMESTATE::LOSE : GAMESTATE::PLAYING);
  }
}

TEST(PinPhysics, AFallingSwordKillsTheGuardBelowItAndArmsTheHeroItLandsOn) {
  // The guard sees 0.5 and the hero stands 2.8 away, so they do not fight and whatever happens to
  // either comes from the sword above it.
  TinyLevel level(R"({"name": "Guard", "layer": 12, "position": [0.8, -3.48], "body": {"type": "dynamic", "fixedRotation": true},
      "colliders": [{"shape": "box", "size": [0.6, 1.0]}], "components": [{"type": "EnemyBase", "facing": 1, "sight": 0.5}]},
    {"name": "Hero", "tag": "BodyPlayer", "layer": 11, "position": [-2.0, -3.48], "body": {"type": "dynamic", "fixedRotation": true},
      "colliders": [{"shape": "box", "size": [0.6, 1.0]}], "components": [{"type": "PlayerManager", "facing": 1}]},
    {"name": "SwordA", "tag": "Sword", "position": [0.8, 0.0], "body": {"type": "dynamic"},
      "colliders": [{"shape": "box", "size": [0.1, 0.6]}], "components": [{"type": "Sword"}]},
    {"name": "SwordB", "tag": "Sword", "position": [-2.0, -1.5], "body": {"type": "dynamic"},
      "colliders": [{"shape": "box", "size": [0.1, 0.6]}], "components": [{"type": "Sword"}]})");
  level.flow.playerMove = false;  // the hero stands where the sword comes down
  level.Frames(90);
  EnemyBase* guard = level.Find<EnemyBase>("Guard");
  PlayerManager* hero = level.Find<PlayerManager>("Hero");
  ASSERT_TRUE(guard && guard->brain && hero && hero->brain);
  EXPECT_EQ(guard->brain->_charStage, CHAR_STATE::DIE) << "the falling sword killed it";
  EXPECT_TRUE(hero->brain->isTakeSword) << "the hero took the sword that reached it";
  EXPECT_FALSE(level.Find<Sword>("SwordB")->gameObject().activeSelf()) << "a sword taken is hidden";
}

}  // namespace
}  // namespace Pin
