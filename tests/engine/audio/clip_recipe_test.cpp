/*
 * Feeds JSON text to ParseClipRecipes and checks both the recipes that come back and the errors
 * that are logged. A document maps clip names to entries, and an entry becomes one main track
 * followed by its layers. Failures have two sizes: a bad entry costs only itself and one line
 * naming clip, file and field, while text that is no JSON object loads nothing. Note names are
 * also tried directly through NoteFrequency.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/clip_recipe.h"
#include "engine/log/log.h"

namespace {

using engine::ClipRecipe;
using engine::LogCapture;
using engine::NoteFrequency;
using engine::ParseClipRecipes;
using engine::Waveform;

TEST(AudioClipRecipe, ReadsEffectsMusicAndLayers) {
  // Covers both ways of writing a track: "notes" give hertz and seconds, while "melody" gives note
  // names and beats that need a "tempo".
  const char* text = R"({
    "Blip": {"wave": "square", "volume": 0.4, "attack": 0.002, "decay": 0.03,
             "notes": [{"freq": [1800, 1100], "duration": 0.05}, {"rest": 0.02}, {"freq": 880, "duration": 0.1}]},
    "Tune": {"wave": "triangle", "tempo": 120,
             "melody": [["A4", 1], ["-", 0.5], ["C5", 2]],
             "layers": [{"wave": "noise", "volume": 0.2, "melody": [["A2", 4]]}]}
  })";
  LogCapture log;
  std::vector<ClipRecipe> recipes = ParseClipRecipes(text, "test.json");
  EXPECT_TRUE(log.Records().empty());
  ASSERT_EQ(recipes.size(), 2u);

  const ClipRecipe& blip = recipes[0];
  EXPECT_EQ(blip.name, "Blip");
  // Without layers an entry has just its main track.
  ASSERT_EQ(blip.tracks.size(), 1u);
  EXPECT_EQ(blip.tracks[0].wave, Waveform::Square);
  EXPECT_FLOAT_EQ(blip.tracks[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(blip.tracks[0].attack, 0.002f);
  ASSERT_EQ(blip.tracks[0].notes.size(), 3u);
  // A pair of frequencies is a sweep from the first to the second, here falling from 1800 to 1100
  // Hz.
  EXPECT_FLOAT_EQ(blip.tracks[0].notes[0].startHz, 1800.0f);
  EXPECT_FLOAT_EQ(blip.tracks[0].notes[0].endHz, 1100.0f);
  EXPECT_TRUE(blip.tracks[0].notes[1].rest());
  // A single number fills both ends, so the note holds its pitch.
  EXPECT_FLOAT_EQ(blip.tracks[0].notes[2].endHz, 880.0f);
  // Rests count towards the length: 0.05 + 0.02 + 0.1.
  EXPECT_NEAR(blip.Seconds(), 0.17, 1e-6);

  const ClipRecipe& tune = recipes[1];
  // The main track comes first and the layers follow it.
  ASSERT_EQ(tune.tracks.size(), 2u);
  EXPECT_FLOAT_EQ(tune.tracks[0].volume, 1.0f) << "volume defaults to full";
  // The entry gives neither attack nor decay, so these are the defaults.
  EXPECT_FLOAT_EQ(tune.tracks[0].attack, 0.005f);
  EXPECT_FLOAT_EQ(tune.tracks[0].decay, 0.05f);
  ASSERT_EQ(tune.tracks[0].notes.size(), 3u);
  EXPECT_NEAR(tune.tracks[0].notes[0].startHz, 440.0f, 1e-3);
  EXPECT_NEAR(tune.tracks[0].notes[0].seconds, 0.5f, 1e-6) << "one beat at 120 per minute";
  EXPECT_TRUE(tune.tracks[0].notes[1].rest());
  // Two beats of 60 / 120 seconds each.
  EXPECT_NEAR(tune.tracks[0].notes[2].seconds, 1.0f, 1e-6);
  EXPECT_EQ(tune.tracks[1].wave, Waveform::Noise);
  EXPECT_NEAR(tune.tracks[1].notes[0].seconds, 2.0f, 1e-6) << "a layer shares the tempo";
  // The melody has 1 + 0.5 + 2 beats, or 1.75 seconds; the layer's four beats take 2, and tracks
  // sound together rather than in turn.
  EXPECT_NEAR(tune.Seconds(), 2.0, 1e-6) << "the longest track sets the length";
}

TEST(AudioClipRecipe, NoteNames) {
  struct Case {
    const char* name;
    float hz;  // 0: not a note
  };
  // A name is a capital letter from A to G, an optional # or b, and a one-digit octave. Pitches
  // are equal-tempered around A4: C4 lies nine semitones below, 440 / 2^(9/12) = 261.626 Hz.
  // Anything else gives 0, such as a lower-case letter, a missing octave or the two digits of A10.
  const Case cases[] = {{"A4", 440.0f},  {"C4", 261.626f}, {"F#4", 369.994f}, {"Bb3", 233.082f},
                        {"A0", 27.5f},   {"C8", 4186.01f}, {"H4", 0.0f},      {"a4", 0.0f},
                        {"A", 0.0f},     {"A10", 0.0f},    {"C#", 0.0f},      {"", 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.name), c.hz, 0.01f) << c.name;
}

TEST(AudioClipRecipe, BadEntryIsLoggedWithClipAndFieldAndSkipped) {
  struct Case {
    const char* entry;
    const char* field;
  };
  // Each field is the path to what is wrong, with indexes from 0 and layers as a prefix. Unknown
  // keys such as 'volumn' are refused, not ignored, and an entry that is no object is reported as
  // '(entry)'. The five 25-second notes are reported against 'notes' as a whole, not against one
  // duration.
  const Case cases[] = {
      {R"({"notes": [{"freq": 440, "duration": 0.1}]})", "'wave'"},
      {R"({"wave": "sawtooth", "notes": [{"freq": 440, "duration": 0.1}]})", "'wave'"},
      {R"({"wave": "sine", "volume": 1.5, "notes": [{"freq": 440, "duration": 0.1}]})", "'volume'"},
      {R"({"wave": "sine", "attack": -0.1, "notes": [{"freq": 440, "duration": 0.1}]})", "'attack'"},
      {R"({"wave": "sine", "volumn": 0.5, "notes": [{"freq": 440, "duration": 0.1}]})", "'volumn'"},
      {R"({"wave": "sine", "notes": []})", "'notes'"},
      {R"({"wave": "sine"})", "'notes'"},
      {R"({"wave": "sine", "tempo": 100, "notes": [{"freq": 440, "duration": 0.1}], "melody": [["A4", 1]]})",
       "'notes'"},
      {R"({"wave": "sine", "notes": [{"freq": 0, "duration": 0.1}]})", "'notes[0].freq'"},
      {R"({"wave": "sine", "notes": [{"freq": 20000, "duration": 0.1}]})", "'notes[0].freq'"},
      {R"({"wave": "sine", "notes": [{"freq": [100, 200, 300], "duration": 0.1}]})", "'notes[0].freq'"},
      {R"({"wave": "sine", "notes": [{"freq": [100, -2], "duration": 0.1}]})", "'notes[0].freq[1]'"},
      {R"({"wave": "sine", "notes": [{"freq": 440, "duration": 0.1}, {"freq": 440}]})", "'notes[1].duration'"},
      {R"({"wave": "sine", "notes": [{"freq": 440, "duration": "0.1"}]})", "'notes[0].duration'"},
      {R"({"wave": "sine", "notes": [{"frequency": 440, "duration": 0.1}]})", "'notes[0].frequency'"},
      {R"({"wave": "sine", "notes": [{"rest": 0.1, "freq": 440}]})", "'notes[0]'"},
      {R"({"wave": "sine", "melody": [["A4", 1]]})", "'tempo'"},
      {R"({"wave": "sine", "tempo": 0, "melody": [["A4", 1]]})", "'tempo'"},
      {R"({"wave": "sine", "tempo": 100, "melody": [["H4", 1]]})", "'melody[0][0]'"},
      {R"({"wave": "sine", "tempo": 100, "melody": [["A4", -1]]})", "'melody[0][1]'"},
      {R"({"wave": "sine", "tempo": 100, "melody": ["A4"]})", "'melody[0]'"},
      {R"({"wave": "sine", "notes": [{"freq": 440, "duration": 0.1}], "layers": [{"notes": [{"freq": 1, "duration": 1}]}]})",
       "'layers[0].wave'"},
      {R"({"wave": "sine", "tempo": 60, "melody": [["A4", 1]], "layers": [{"wave": "sine", "tempo": 90, "melody": [["A4", 1]]}]})",
       "'layers[0].tempo'"},
      {R"({"wave": "sine", "notes": [{"freq": 440, "duration": 25}, {"freq": 440, "duration": 25},
           {"freq": 440, "duration": 25}, {"freq": 440, "duration": 25}, {"freq": 440, "duration": 25}]})",
       "'notes'"},
      {R"(5)", "'(entry)'"},
  };
  for (const Case& c : cases) {
    // The entry is spliced in as raw JSON after a good one, so 5 becomes "Bad": 5.
    const std::string text = std::string(R"({"Good": {"wave": "sine", "notes": [{"freq": 440, "duration": 0.1}]}, "Bad": )") +
                             c.entry + "}";
    // A new capture for each case, so the count of one below is that case's own.
    LogCapture log;
    std::vector<ClipRecipe> recipes = ParseClipRecipes(text, "sounds.json");
    // Must be an ASSERT, because the next line reads the first recipe.
    ASSERT_EQ(recipes.size(), 1u) << c.entry;
    EXPECT_EQ(recipes[0].name, "Good") << "the bad entry's neighbours still load";
    ASSERT_EQ(log.Records().size(), 1u) << c.entry;
    const std::string message = log.Records()[0].message;
    EXPECT_EQ(log.Records()[0].level, engine::LogLevel::Error);
    EXPECT_NE(message.find("'Bad'"), std::string::npos) << message;
    EXPECT_NE(message.find("sounds.json"), std::string::npos) << message;
    // The quotes belong to the match: 'notes' is not satisfied by a message about 'notes[0].freq'.
    EXPECT_NE(message.find(std::string("field ") + c.field), std::string::npos) << "expected field " << c.field
                                                                               << " in: " << message;
    EXPECT_NE(message.find("skipped"), std::string::npos) << message;
  }
}

TEST(AudioClipRecipe, UnreadableFileLoadsNothingAndNamesTheFile) {
  // Covers text that does not parse as well as valid JSON whose top level is an array instead of
  // an object.
  for (const char* text : {"{not json", R"([{"wave": "sine"}])", ""}) {
    LogCapture log;
    EXPECT_TRUE(ParseClipRecipes(text, "broken.json").empty()) << text;
    EXPECT_TRUE(log.ContainsError("broken.json")) << text;
  }
}

}  // namespace
