/*
 * Runs the audio system inside a real Engine and judges it by what it logs, the clips it hands out
 * and the calls its recording backend notes down. Clips are looked up by name, given to an
 * AudioSource on a scene object, and HeadlessHost steps frames so that sounds can run out without
 * a device. Where the LogCapture is created matters: ahead of the engine it also catches what
 * loading logs, after it only what the test itself provokes. Some tests use the shipped sounds,
 * others point dataRoot at a folder of their own or at a path that does not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "tests/engine/audio/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::AudioCall;
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::AudioSystem;
using engine::Engine;
using engine::EngineConfig;
using engine::LogCapture;
using engine::LogLevel;
namespace fs = std::filesystem;

// Counts records, not occurrences: a message holding the text twice adds one. Tests use this
// rather than ContainsError where a line must appear exactly once.
int CountErrors(const LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& r : log.Records())
    if (r.level == LogLevel::Error && r.message.find(text) != std::string::npos) ++n;
  return n;
}

// A data root of the test's own, removed afterwards.
class TempDataRoot {
 public:
  // dir_ is declared further down but is constructed before this body runs, so its path is ready
  // here. The system reads the audio folder below the data root, hence the subfolder.
  TempDataRoot() { fs::create_directories(dir_.path() / "audio"); }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk before an
    // engine is built on this root.
    std::ofstream(dir_.path() / "audio" / name) << text;
  }
  std::string root() const { return dir_.string(); }

 private:
  test_support::TempDir dir_{"ht-audio"};
};

// Rough character of a sound: how long, how high, how loud.
struct Character {
  float seconds;
  // A steady tone crosses zero twice a cycle, so this is about twice its frequency; noise gives a
  // high, uneven count.
  float crossingsPerSecond;
  // A fraction of full scale, from 0 to about 1.
  float rms;
};

// Goes through the samples once, gathering energy and sign changes. The clip must hold samples,
// since both the length and the sample count are divisors. The energy is summed in double because
// squares of 16-bit values soon outgrow float's precision.
Character CharacterOf(const AudioClip& clip) {
  const auto& s = clip.samples();
  int crossings = 0;
  double energy = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    energy += static_cast<double>(s[i]) * s[i];
    // Zero counts as positive, so -3, 0, 4 is one crossing, at the 0, and not two.
    if (i > 0 && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  }
  return {clip.length(), crossings / clip.length(), static_cast<float>(std::sqrt(energy / s.size()) / 32767.0)};
}

// The margin is 15% of the larger value: 0.10 and 0.12 are apart (0.02 against 0.018), 0.10 and
// 0.11 are not (0.01 against 0.0165). Meant for values that are not negative.
bool Apart(float a, float b) { return std::abs(a - b) > 0.15f * std::max(a, b); }

TEST(AudioSystem, ShipsADistinctClipForEverySoundName) {
  LogCapture log;
  Engine engine;
  AudioSystem& audio = engine.Get<AudioSystem>();
  for (const auto& r : log.Records()) ADD_FAILURE() << "shipped clips log nothing, got: " << r.message;

  const std::vector<std::string> effects = {"UI_Button_Click", "UI_Collect_Coin", "UI_Collect_Item", "UI_Message"};
  std::vector<Character> characters;
  for (const std::string& name : effects) {
    AudioClipPtr clip = audio.FindClip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_LT(clip->length(), 1.0f) << name << " is a short interface sound";
    int peak = 0;
    // As an int, -32768 has the magnitude 32768, which the upper bound below rejects.
    for (int16_t v : clip->samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 0.1 * 32767) << name << " is audible";
    EXPECT_LT(peak, 32767) << name << " does not clip";
    characters.push_back(CharacterOf(*clip));
  }
  // Compares each pair once, six for the four effects. The ASSERT above ends the test on a missing
  // clip, so characters[i] belongs to effects[i].
  for (size_t i = 0; i < effects.size(); ++i)
    for (size_t j = i + 1; j < effects.size(); ++j) {
      const Character& a = characters[i];
      const Character& b = characters[j];
      // One differing measure is enough: two clips of equal length pass if pitch or loudness sets
      // them apart.
      EXPECT_TRUE(Apart(a.seconds, b.seconds) || Apart(a.crossingsPerSecond, b.crossingsPerSecond) || Apart(a.rms, b.rms))
          << effects[i] << " and " << effects[j] << " sound alike";
    }

  AudioClipPtr music = audio.FindClip("BGM_Main");
  ASSERT_NE(music, nullptr);
  EXPECT_GT(music->length(), 8.0f) << "a loop long enough not to grate";
  int peak = 0;
  for (int16_t v : music->samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 0.1 * 32767);
  EXPECT_LT(peak, 32767) << "the layers together do not clip";
  // It loops on its source: both ends at rest, so the join does not click.
  EXPECT_LT(std::abs(music->samples().front()), 200);
  EXPECT_LT(std::abs(music->samples().back()), 200);
}

TEST(AudioSystem, LoadsEveryJsonFileOfTheFolderInNameOrder) {
  TempDataRoot data;
  // "Shared" lasts 0.2 seconds here and 0.9 in b_game.json, so its length tells which file won.
  data.Write("a_home.json", R"({"Home": {"wave": "sine", "notes": [{"freq": 440, "duration": 0.1}]},
                               "Shared": {"wave": "sine", "notes": [{"freq": 440, "duration": 0.2}]}})");
  data.Write("b_game.json", R"({"Game": {"wave": "saw", "notes": [{"freq": 220, "duration": 0.3}]},
                               "Shared": {"wave": "sine", "notes": [{"freq": 440, "duration": 0.9}]}})");
  data.Write("c_broken.json", "{\"Lost\": ");
  // A valid recipe, so only the file's extension can keep "Text" out of the clip names.
  data.Write("notes.txt", R"({"Text": {"wave": "sine", "notes": [{"freq": 440, "duration": 0.1}]}})");
  LogCapture log;
  EngineConfig config;
  config.dataRoot = data.root();
  Engine engine(config);
  AudioSystem& audio = engine.Get<AudioSystem>();

  // Sorted by clip name, not by file: Game comes from the second file yet stands ahead of Home.
  EXPECT_EQ(audio.ClipNames(), (std::vector<std::string>{"Game", "Home", "Shared"}));
  EXPECT_NEAR(audio.FindClip("Shared")->length(), 0.2f, 1e-3) << "the first file's clip is kept";
  EXPECT_EQ(CountErrors(log, "'Shared' in " + data.root() + "/audio/b_game.json: already defined"), 1);
  EXPECT_EQ(CountErrors(log, "c_broken.json"), 1);
}

TEST(AudioSystem, MissingFolderIsAnError) {
  LogCapture log;
  EngineConfig config;
  config.dataRoot = "/nonexistent/ht-audio";
  Engine engine(config);
  EXPECT_TRUE(engine.Get<AudioSystem>().ClipNames().empty());
  EXPECT_TRUE(log.ContainsError("/nonexistent/ht-audio/audio"));
}

TEST(AudioSystem, MissingClipIsLoggedOnceAndPlaysNothing) {
  Engine engine;
  engine::HeadlessHost host(engine);
  AudioSystem& audio = engine.Get<AudioSystem>();
  // Starts after the engine is up, so the record counts below cover the lookups alone.
  LogCapture log;
  EXPECT_EQ(audio.FindClip("UI_Nothing"), nullptr);
  EXPECT_TRUE(log.Records().empty()) << "FindClip stays quiet";

  auto& source = engine.scene().CreateObject("sfx").AddComponent<AudioSource>();
  // Asks three times for the same name. GetClip returns null each time but logs only the first,
  // and the source takes the null clip through all three of its calls without playing.
  for (int i = 0; i < 3; ++i) {
    AudioClipPtr clip = audio.GetClip("UI_Nothing");
    EXPECT_EQ(clip, nullptr);
    source.PlayOneShot(clip, 1.0f);
    source.SetClip(clip);
    source.Play();
    host.Step();
  }
  EXPECT_EQ(CountErrors(log, "'UI_Nothing'"), 1);
  EXPECT_EQ(log.Records().size(), 1u);
  EXPECT_TRUE(audio.recording()->calls().empty());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NE(audio.GetClip("UI_Button_Click"), nullptr);
}

TEST(AudioSystem, DeviceThatWillNotOpenLeavesTheGameSilentWithOneLine) {
  // SDL picks its driver when its audio starts, so with audio already up the variable below would
  // change nothing.
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio is already up in this process";
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio-driver");
  Engine engine;
  engine::HeadlessHost host(engine);
  AudioSystem& audio = engine.Get<AudioSystem>();
  LogCapture log;
  EXPECT_FALSE(audio.OpenDevice());
  ASSERT_EQ(log.Records().size(), 1u);
  EXPECT_NE(log.Records()[0].message.find("without sound"), std::string::npos) << log.Records()[0].message;

  ASSERT_NE(audio.recording(), nullptr);
  auto& source = engine.scene().CreateObject("sfx").AddComponent<AudioSource>();
  source.PlayOneShot(audio.GetClip("UI_Button_Click"), 1.0f);
  EXPECT_EQ(audio.recording()->CountCalls(AudioCall::Kind::Play, "UI_Button_Click"), 1);
  // Long enough for the click, which is under a second, to run out on the recording backend.
  host.Step(60);
  EXPECT_FALSE(source.isPlaying()) << "the game's sounds still keep time";
}

TEST(AudioSystem, DeviceIsNotTakenOnceSoundsHaveStarted) {
  Engine engine;
  AudioSystem& audio = engine.Get<AudioSystem>();
  auto& source = engine.scene().CreateObject("music").AddComponent<AudioSource>();
  source.SetClip(audio.GetClip("BGM_Main"));
  source.Play();
  LogCapture log;
  EXPECT_FALSE(audio.OpenDevice());
  EXPECT_TRUE(log.ContainsError("after sounds had started"));
  // The refusal must leave the running backend in place, with the voice of its last Play still
  // live.
  ASSERT_NE(audio.recording(), nullptr);
  EXPECT_TRUE(audio.recording()->IsVoiceLive(audio.recording()->calls().back().voice));
}

}  // namespace

namespace {

// A start makes no sound's samples, a silent run never does, and a clip's length is known before
// its samples are made and is their length once they are.
TEST(AudioSystem, ClipsAreMadeWhenFirstAskedForAndKnowTheirLengthBefore) {
  Engine engine;
  engine::HeadlessHost host(engine);
  AudioSystem& audio = engine.Get<AudioSystem>();
  const std::vector<std::string> names = audio.ClipNames();
  ASSERT_FALSE(names.empty());
  auto& source = engine.scene().CreateObject("speaker").AddComponent<AudioSource>();
  source.PlayOneShot(audio.GetClip(names.front()));
  host.Step(3);
  std::vector<float> lengths;
  for (const std::string& name : names) {
    AudioClipPtr clip = audio.FindClip(name);
    EXPECT_FALSE(clip->samplesMade()) << name << " was made on the silent backend";
    lengths.push_back(clip->length());
  }
  AudioClipPtr first = audio.FindClip(names.front());
  // The first call to samples() is what makes them; samplesMade() was false up to here.
  const std::vector<int16_t>& samples = first->samples();
  EXPECT_TRUE(first->samplesMade());
  EXPECT_EQ(samples.size(), first->sampleCount());
  EXPECT_FLOAT_EQ(lengths.front(), static_cast<float>(static_cast<double>(samples.size()) / first->sampleRate()));
  // Needs at least two shipped names, or front and back would be the same clip.
  EXPECT_FALSE(audio.FindClip(names.back())->samplesMade()) << "asking for one clip makes only that one";
}

}  // namespace
