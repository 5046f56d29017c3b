/*
 * Checks how skeleton definitions are read from JSON and looked up by name. One test goes through
 * the library of a real engine and holds the authored data to the names and timings the game
 * relies on. The others hand short texts to the parser and compare both the skeletons that come
 * back and the messages logged, since bad input is reported through the log while the call still
 * returns what could be kept. Each log capture covers what happens during its own lifetime, so
 * where it is declared decides which messages a check can see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/skeleton_data_reader.h"
#include "engine/animation/skeleton_library.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace {

using namespace engine::animation;

// The skeletons the game plays, with the animation names its screens and units use.
TEST(SkeletonDataTest, TheAuthoredSkeletonsLoadCleanlyWithTheNamesTheGameUses) {
  // Starts before the engine is built, so that whatever is logged while the library is set up or
  // loaded is caught.
  engine::LogCapture logs;
  engine::Engine engine;
  auto& library = engine.Get<SkeletonLibrary>();
  // A record of any level fails the test, warnings included, and its message becomes the failure
  // text.
  for (const auto& r : logs.Records()) ADD_FAILURE() << r.message;

  // Home screen: the hero and the dummy play "idle", the hero "attack", the dummy "get_hit".
  for (const char* name : {"hero", "dummy"}) {
    auto s = library.Find(name);
    // Stops the test here, because the lines below go through the pointer.
    ASSERT_TRUE(s) << name;
    EXPECT_TRUE(s->FindAnimation("idle")) << name;
    EXPECT_TRUE(s->FindAnimation("get_hit")) << name;
  }
  ASSERT_TRUE(library.Find("hero")->FindAnimation("attack"));
  EXPECT_GE(library.Find("hero")->FindAnimation("attack")->duration, 0.56f);  // the dummy is hit 0.56 s in
  EXPECT_EQ(library.Find("dummy")->figure.style, FigureStyle::Dummy);

  // Battle units: front and back views with idle, run, attack (firing "fire" within its first
  // second) and die, the two views timed alike.
  for (const char* unit : {"hero", "knight", "archer", "mage", "brute"}) {
    SCOPED_TRACE(unit);
    auto front = library.Find(unit);
    // The back view is found by name alone: "knight" pairs with "knight_back". A unit without that
    // second skeleton fails here.
    auto back = library.Find(std::string(unit) + "_back");
    ASSERT_TRUE(front && back);
    EXPECT_EQ(front->figure.view, FigureView::Front);
    EXPECT_EQ(back->figure.view, FigureView::Back);
    for (const char* anim : {"idle", "run", "attack", "die", "get_hit", "win"}) {
      const SkeletonAnimationData* f = front->FindAnimation(anim);
      const SkeletonAnimationData* b = back->FindAnimation(anim);
      ASSERT_TRUE(f && b) << anim;
      // Compared exactly, not nearly: a play position carried from one view to the other must mean
      // the same moment in both.
      EXPECT_EQ(f->duration, b->duration) << anim;
      EXPECT_EQ(f->events.size(), b->events.size()) << anim;
    }
    const SkeletonAnimationData* attack = front->FindAnimation("attack");
    // Has to hold before events[0] is read. A second event in an attack would fail here as well.
    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].name, "fire");
    EXPECT_LT(attack->events[0].time, 1.0f);
    EXPECT_EQ(front->FindAnimation("die")->pose, FigurePose::Death);
  }
  EXPECT_EQ(library.Find("hero")->defaultSkin, "level1");
  // The default skin checked above is the first of these five.
  for (const char* skin : {"level1", "level2", "level3", "level4", "level5"})
    EXPECT_TRUE(library.Find("hero")->FindSkin(skin)) << skin;
}

TEST(SkeletonDataTest, ABaseSkeletonIsCopiedAndItsFigureMergedKeyByKey) {
  // "back" states only its view and body colour, so its height, weapon, leg colour and animations
  // can come only from "front". The events of "shoot" are listed with 0.4 before 0.1 on purpose,
  // to show that reading sorts them.
  const char* text = R"({ "skeletons": {
    "front": { "figure": { "height": 2, "weapon": "bow", "colors": { "body": "#FF0000", "legs": "#00FF00" } },
               "animations": { "idle": { "duration": 1 },
                               "shoot": { "duration": 0.5, "pose": "attack",
                                          "events": [ { "name": "b", "time": 0.4 },
                                                      { "name": "a", "time": 0.1, "int": 3, "float": 0.5, "string": "x" } ] } } },
    "back": { "base": "front", "figure": { "view": "back", "colors": { "body": "#0000FF" } } } } })";
  engine::LogCapture logs;
  std::vector<SkeletonData> got = ParseSkeletons(text, "test");
  EXPECT_TRUE(logs.Records().empty());
  // Guards got[1] below, and shows that a skeleton used as a base is still returned itself.
  ASSERT_EQ(got.size(), 2u);
  const SkeletonData& back = got[1];
  EXPECT_EQ(back.name, "back");
  EXPECT_EQ(back.figure.view, FigureView::Back);
  EXPECT_EQ(back.figure.weapon, FigureWeapon::Bow);
  EXPECT_FLOAT_EQ(back.figure.height, 2.0f);
  // "back" replaces the red body with blue, yet the green legs survive. The colours are merged one
  // by one, so naming one colour does not drop the rest.
  EXPECT_EQ(back.figure.colors.body, engine::Color::Blue());
  EXPECT_EQ(back.figure.colors.legs, engine::Color::Green());
  ASSERT_EQ(back.animations.size(), 2u);
  // The text gives "idle" no pose, which is allowed and yields Idle here.
  EXPECT_EQ(back.animations[0].pose, FigurePose::Idle);
  const SkeletonAnimationData& shoot = back.animations[1];
  ASSERT_EQ(shoot.events.size(), 2u);
  EXPECT_EQ(shoot.events[0].name, "a");  // in time order
  EXPECT_EQ(shoot.events[0].intValue, 3);
  EXPECT_EQ(shoot.events[0].floatValue, 0.5f);
  EXPECT_EQ(shoot.events[0].stringValue, "x");
  // Event "b" has no "int" key, and its value stays unset. That keeps "not given" apart from a
  // given 0.
  EXPECT_FALSE(shoot.events[1].intValue.has_value());
}

// Each bad piece is logged with where it is and skipped; the rest of the file is kept.
TEST(SkeletonDataTest, BadFilesAndEntriesAreLoggedAndSkipped) {
  // One row per kind of bad input, run through the same checks.
  struct Case {
    const char* name;
    const char* text;
    // Part of the expected error message, not the whole of it.
    const char* logged;
    std::vector<std::string> skeletons;  // what is left
    // Looked at only if a skeleton is left; in rows with an empty list it has no effect.
    size_t animationsOfFirst;
  };
  // Copying or comparing such a value recursed once per level until the stack ran out.
  const std::string deep = R"({ "skeletons": { "a": { "animations": {}, "figure": { "x": )" +
                           std::string(100000, '[') + std::string(100000, ']') + "} } } }";
  // How much is dropped depends on the fault. A duration of 0 costs only that animation, so "y"
  // stays and the count is 1; an event at 2 s in a 1 s animation costs only the event; a bad
  // colour costs the whole skeleton; broken or too deeply nested JSON costs the whole text. One
  // row points into deep, which must live as long as this table.
  const Case cases[] = {
      {"not JSON", "{ \"skeletons\": ", "test: not read", {}, 0},
      {"no skeletons object", R"({ "skeleton": {} })", "expected an object with a \"skeletons\" object", {}, 0},
      {"no animations", R"({ "skeletons": { "a": { "figure": {} }, "b": { "animations": {} } } })",
       "skeleton 'a': needs an 'animations' object", {"b"}, 0},
      {"bad duration", R"({ "skeletons": { "a": { "animations": { "x": { "duration": 0 }, "y": { "duration": 1 } } } } })",
       "animation 'x': 'duration' must be", {"a"}, 1},
      {"unknown pose", R"({ "skeletons": { "a": { "animations": { "x": { "duration": 1, "pose": "dance" } } } } })",
       "'pose' must be", {"a"}, 0},
      {"event after the end",
       R"({ "skeletons": { "a": { "animations": { "x": { "duration": 1, "events": [ { "name": "e", "time": 2 } ] } } } } })",
       "event 'e' needs a 'time' from 0 to the duration", {"a"}, 1},
      {"missing base", R"({ "skeletons": { "a": { "base": "z", "animations": {} } } })",
       "skeleton 'a': skipped: 'base' must name another skeleton", {}, 0},
      {"circular base", R"({ "skeletons": { "a": { "base": "b" }, "b": { "base": "a" } } })", "circular", {}, 0},
      {"bad colour",
       R"({ "skeletons": { "a": { "figure": { "colors": { "body": "blue" } }, "animations": {} } } })",
       "colour 'body' must be", {}, 0},
      {"a value nested 100,000 deep", deep.c_str(), "test: not read: nested deeper than 256 levels", {}, 0},
      {"default skin that is not there",
       R"({ "skeletons": { "a": { "defaultSkin": "gold", "animations": { "x": { "duration": 1 } } } } })",
       "'defaultSkin' must name one of its skins", {"a"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row, so a message from an earlier row cannot satisfy this one.
    engine::LogCapture logs;
    std::vector<SkeletonData> got = ParseSkeletons(c.text, "test");
    EXPECT_TRUE(logs.ContainsError(c.logged));
    std::vector<std::string> names;
    for (const SkeletonData& s : got) names.push_back(s.name);
    // Compares names and order, so a skeleton wrongly kept fails just as one wrongly dropped does.
    EXPECT_EQ(names, c.skeletons);
    // Rows that leave nothing have no first skeleton to look at.
    if (!got.empty()) {
      EXPECT_EQ(got[0].animations.size(), c.animationsOfFirst);
    }
  }

  engine::LogCapture logs;
  // A file that cannot be opened gives an empty list and an error naming the path; the caller has
  // no exception to handle.
  EXPECT_TRUE(ReadSkeletonFile("/nonexistent/skeletons.json").empty());
  EXPECT_TRUE(logs.ContainsError("/nonexistent/skeletons.json: cannot be read"));
}

TEST(SkeletonDataTest, TheLibraryLogsAMissingSkeletonOnce) {
  engine::Engine engine;
  auto& library = engine.Get<SkeletonLibrary>();
  // Starts only after the library has been fetched, so records from building the engine do not
  // enter the count of one below.
  engine::LogCapture logs;
  EXPECT_EQ(library.Get("nobody"), nullptr);
  // The same request again still returns null but adds no second record.
  EXPECT_EQ(library.Get("nobody"), nullptr);
  EXPECT_EQ(logs.Records().size(), 1u);
  EXPECT_TRUE(logs.ContainsError("no skeleton named 'nobody'"));
}

}  // namespace
