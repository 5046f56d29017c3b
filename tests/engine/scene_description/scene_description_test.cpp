// The scene-description format: read and checked whole, then built into objects, bodies,
// fixtures, joints and the game's components, with names, tags, layers and active flags exact.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/headless_host.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_description/scene_builder.h"
#include "engine/scene_description/scene_reader.h"

namespace {

using namespace engine::scene_description;
using engine::physics2d::BodyType;
using engine::physics2d::PhysicsWorld2D;

// The component types the reader accepts here, with the kind each parameter must have. "Glass"
// takes no parameters but still needs its empty entry, since a type missing from this table is
// refused with "no component", as "Pig" is below, and kLevel would then fail to read.
const ComponentSchemas kSchemas = {{"Hive", {{"bees", ParamKind::Number}, {"bee", ParamKind::Text}}}, {"Glass", {}}};

// The tests below lean on these numbers and on the order of the objects. Crate starts 2 to the
// right of Anchor and is turned 90 degrees, so its joint anchor [0, 2] points to (-2, 0) and lands
// on Anchor's centre: the joint starts at rest. Its gravityScale of 0 keeps it still until a test
// turns gravity up.
const char* kLevel = R"({
  "objects": [
    {"name": "Anchor", "tag": "Obstacle", "layer": 20, "position": [0, 5], "body": {"type": "static"},
     "colliders": [{"shape": "circle", "radius": 0.2}]},
    {"name": "Crate", "tag": "Glass", "layer": 31, "position": [2, 5], "rotation": 90,
     "sprite": {"image": "doggy_glass", "size": [1, 1], "sortingLayer": "MiniGame", "order": 10},
     "body": {"type": "dynamic", "gravityScale": 0},
     "colliders": [{"shape": "box", "size": [1, 1], "bounciness": 0.5}],
     "joints": [{"connected": "Anchor", "anchor": [0, 2], "connectedAnchor": [0, 0]}],
     "components": [{"type": "Glass"}],
     "children": [{"name": "Lid", "tag": "Spike", "layer": 3, "position": [0, 1],
                   "colliders": [{"shape": "polygon", "points": [[-0.5, 0], [0.5, 0], [0, 0.5]], "trigger": true}]}]},
    {"name": "Hive", "tag": "Untagged", "active": false, "position": [-3, 4],
     "components": [{"type": "Hive", "bees": 9, "bee": "Bee"}]},
    {"name": "Floor", "tag": "BorderLine", "colliders": [{"shape": "chain", "points": [[-5, 0], [5, 0], [5, 10]]}]}
  ],
  "templates": {"Bee": {"name": "Bee", "tag": "Bee", "body": {"type": "dynamic", "gravityScale": 0},
                        "colliders": [{"shape": "circle", "radius": 0.15}]}}
})";

// Objects keep the order of the text, so index 1 is Crate and index 2 is Hive; moving an entry in
// kLevel breaks these checks.
TEST(SceneReader, KeepsWhatRulesKeyOn) {
  std::string error;
  auto scene = ReadScene(kLevel, kSchemas, error);
  ASSERT_TRUE(scene) << error;
  ASSERT_EQ(scene->objects.size(), 4u);
  const ObjectDesc& crate = scene->objects[1];
  EXPECT_EQ(crate.tag, "Glass");
  EXPECT_EQ(crate.layer, 31);
  EXPECT_EQ(crate.children.at(0).name, "Lid");
  EXPECT_EQ(crate.children.at(0).layer, 3);
  EXPECT_TRUE(crate.children.at(0).colliders.at(0).isTrigger);
  // The text says "bounciness"; the description holds it as the material's restitution.
  EXPECT_FLOAT_EQ(crate.colliders.at(0).material.restitution, 0.5f);
  EXPECT_FALSE(scene->objects[2].active);
  // The 0 passed in differs from the 9 in the text, so a parameter lost in reading would show.
  EXPECT_EQ(scene->objects[2].components.at(0).Number("bees", 0), 9.0);
  EXPECT_EQ(scene->objects[2].components.at(0).Text("bee"), "Bee");
  EXPECT_EQ(scene->templates.at("Bee").tag, "Bee");
}

// Every text breaks a rule, and the message must contain the fragment beside it. The match is on a
// substring, so a row may leave out the place or the end of the message.
TEST(SceneReader, RefusesWithWhatAndWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The first polygon has its three points on one line; the second is dented at [1,0.2], where the
  // outline turns the other way. The chain's points are 0.001 apart, under the 0.01 limit. In the
  // "a joint needs a body" row "B" does not exist either, yet the message must name the missing
  // body.
  const Case cases[] = {
      {"[1", "not JSON"},
      {R"({"objects": {}})", "\"objects\" must be an array"},
      {R"({"objects": [{"tag": "Dog"}]})", "objects[0]: \"name\" must be a non-empty string"},
      {R"({"objects": [{"name": "A"}, {"name": "A"}]})", "objects[1]: a sibling is already named \"A\""},
      {R"({"objects": [{"name": "A", "layer": 32}]})", "objects[0]: \"layer\" must be 0..31"},
      {R"({"objects": [{"name": "A", "layer": 1.5}]})", "objects[0]: \"layer\""},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "objects[0]: unknown field \"colour\""},
      {R"({"objects": [{"name": "A", "colliders": [{"shape": "circle", "radius": 0}]}]})",
       "objects[0].colliders[0]: radius must be above 0"},
      {R"({"objects": [{"name": "A", "colliders": [{"shape": "polygon", "points": [[0,0],[1,0],[2,0]]}]}]})",
       "objects[0].colliders[0]: a polygon must be convex"},
      {R"({"objects": [{"name": "A", "colliders": [{"shape": "polygon", "points": [[0,0],[2,0],[1,0.2],[1,2]]}]}]})",
       "a polygon must be convex"},
      {R"({"objects": [{"name": "A", "colliders": [{"shape": "chain", "points": [[0,0],[0,0.001]]}]}]})",
       "closer than 0.01"},
      {R"({"objects": [{"name": "A", "body": {"type": "floaty"}}]})", "objects[0].body: \"type\" must be"},
      {R"({"objects": [{"name": "A", "body": {}, "joints": [{"connected": "B"}]}]})",
       "objects[0].joints[0]: \"connected\" names no object: \"B\""},
      {R"({"objects": [{"name": "A", "body": {}, "joints": [{"connected": "B"}]}, {"name": "B"}]})",
       "\"connected\" object has no body"},
      {R"({"objects": [{"name": "A", "joints": [{"connected": "B"}]}]})", "a joint needs a body"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Pig"}]}]})", "no component \"Pig\" in this game"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Hive", "bees": "nine"}]}]})",
       "objects[0].components[0].\"bees\": must be a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Hive", "wasps": 1}]}]})", "has no parameter \"wasps\""},
      {R"({"objects": [{"name": "A", "sprite": {"image": "x", "color": [2, 0, 0]}}]})", "\"color\" values must be 0..1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh string for each row, so a message left by the row before cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(ReadScene(c.text, kSchemas, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Builds well-formed JSON one level past the limit, so depth is the one thing wrong with it.
  // With a limit of 2, the loops would open and close three nested objects. They can all be named
  // "n" because each is an only child, and only siblings must differ.
  std::string deep = R"({"objects": [)";
  for (int i = 0; i < kMaxSceneDepth + 1; ++i) deep += R"({"name": "n", "children": [)";
  for (int i = 0; i < kMaxSceneDepth + 1; ++i) deep += "]}";
  deep += "]}";
  std::string error;
  EXPECT_FALSE(ReadScene(deep, kSchemas, error));
  EXPECT_NE(error.find("nest too deep"), std::string::npos) << error;
}

// Builds kLevel under a parent that is off the origin, then checks the result through both the
// scene and the physics world.
TEST(SceneBuilder, MakesObjectsBodiesJointsAndComponents) {
  engine::Engine engine;
  engine::HeadlessHost host(engine, 0.02f);
  std::string error;
  auto scene = ReadScene(kLevel, kSchemas, error);
  ASSERT_TRUE(scene) << error;
  std::vector<std::string> made;
  // The factories hold made by reference and note each call, so it must outlive every build that
  // uses them.
  const ComponentFactories factories = {
      {"Hive", [&](engine::GameObject& go, const ComponentDesc& c) { made.push_back(go.name() + " " + c.Text("bee")); }},
      {"Glass", [&](engine::GameObject& go, const ComponentDesc&) { made.push_back(go.name()); }},
  };
  engine::GameObject& holder = engine.scene().CreateObject("Holder");
  // With the holder at x = 10, local and world positions differ: Crate's body must be at 10 + 2 =
  // 12, and a builder that used the local position would put it at 2.
  holder.transform().SetPosition({10, 0, 0});
  engine::GameObject& root = BuildScene(engine.scene(), *scene, "Level", &holder.transform(), factories);
  PhysicsWorld2D& world = engine.Get<PhysicsWorld2D>();

  // Calls follow the order of the text, and Hive's factory runs although Hive is inactive.
  EXPECT_EQ(made, (std::vector<std::string>{"Crate", "Hive Bee"}));
  engine::GameObject* crate = engine.scene().Find("Holder/Level/Crate");
  ASSERT_TRUE(crate);
  EXPECT_EQ(crate->tag(), "Glass");
  EXPECT_EQ(crate->layer(), 31);
  ASSERT_TRUE(crate->GetComponent<engine::render::SpriteRenderer>());
  EXPECT_FALSE(root.transform().Find("Hive")->gameObject().activeSelf());

  // The crate's body is where the holder puts it; the lid's trigger rides on it as its own object.
  const auto body = crate->GetComponent<BodyHandle>()->id;
  EXPECT_EQ(world.GetType(body), BodyType::Dynamic);
  EXPECT_NEAR(world.GetPosition(body).x, 12.0f, 1e-5f);
  EXPECT_NEAR(world.GetAngleDegrees(body), 90.0f, 1e-3f);
  const auto fixtures = world.GetFixtures(body);
  // Lid has colliders but no body, so its triangle joins Crate's body after the box and is fixture
  // 1. It still keeps its own object, trigger flag and layer 3, apart from Crate's layer 31.
  ASSERT_EQ(fixtures.size(), 2u);
  engine::GameObject* lid = world.GetObject(fixtures[1]);
  ASSERT_TRUE(lid);
  EXPECT_EQ(lid->name(), "Lid");
  EXPECT_TRUE(world.IsTrigger(fixtures[1]));
  EXPECT_EQ(world.GetLayer(fixtures[1]), 3);
  // Turned 90 degrees, the lid (one up in the crate's frame) sits one to the left in the world.
  auto hit = world.PointQuery({11.0f, 5.2f});
  // Lid sits at (11, 5) and the queried point is (0.2, 0) in its own frame. Crate's box begins at
  // x = 11.5, so it cannot be the one hit.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, lid);
  // A static body of its own for the floor's chain.
  EXPECT_TRUE(engine.scene().Find("Holder/Level/Floor")->GetComponent<BodyHandle>());

  // The joint holds the crate at the anchor's distance as it swings down.
  world.SetGravityScale(body, 1.0f);
  // 60 steps of 0.02 s give the crate 1.2 s to swing.
  host.Step(60);
  const engine::Vector2 anchor = world.GetPosition(engine.scene().Find("Holder/Level/Anchor")->GetComponent<BodyHandle>()->id);
  // The crate starts at (12, 5) and the anchor at (10, 5), hence 2; the tolerance leaves room for
  // the solver's small drift.
  EXPECT_NEAR(engine::Vector2::Distance(world.GetPosition(body), anchor), 2.0f, 0.05f);

  // BuildScene does not put templates in the scene; one is built on demand at a position in its
  // parent's frame. The root adds no offset to the holder's, so x is 10 + 1 = 11.
  engine::GameObject& bee = BuildObject(engine.scene(), scene->templates.at("Bee"), &root.transform(), {1, 1}, factories);
  EXPECT_EQ(bee.tag(), "Bee");
  EXPECT_NEAR(world.GetPosition(bee.GetComponent<BodyHandle>()->id).x, 11.0f, 1e-5f);
}

}  // namespace
