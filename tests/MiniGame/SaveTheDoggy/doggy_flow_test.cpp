// SaveTheDoggy as a player gets it, through the real Games window: the recorded stroke drawn
// through the screen wins level 0 with bees striking the line while the countdown runs 15 to 0;
// the win is paid once on Next and the next launch plays level 1; a stroke that shields nothing
// loses and Try again reports it; back returns home. Frames are compared with references.
#include <set>

#include "MiniGame/SaveTheDoggy/level_objects.h"
#include "MiniGame/SaveTheDoggy/ui_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"
#include "tests/MiniGame/SaveTheDoggy/doggy_flow_fixture.h"

namespace SaveTheDoggy {
namespace {

// Counts the bees that strike the object it sits on.
class StrikeCounter : public engine::Component, public engine::physics2d::CollisionListener2D {
 public:
  int strikes = 0;
  void OnCollisionEnter2D(const engine::physics2d::Contact2D& c) override { strikes += c.otherTag == "Bee"; }
};

class DoggyGameFlow : public DoggyFlow {
 protected:
  std::string Clip(const char* source) {
    auto& s = driver.GetComponent<engine::AudioSource>(Path(source));
    return s.clip() ? s.clip()->name() : "";
  }
  float Volume(const char* source) { return driver.GetComponent<engine::AudioSource>(Path(source)).volume(); }
  void Golden(const std::string& name) {
    EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/MiniGame/SaveTheDoggy/golden/" + name + ".png"));
  }
  // Steps until `done`, noting every countdown text shown on the way into `seen`.
  template <typename Pred>
  bool StepNoting(std::vector<std::string>& seen, Pred done, int maxFrames) {
    return driver.StepUntil([&] {
      const std::string t = driver.LabelText(Path("Timer/TimeText"));
      if (seen.empty() || t != seen.back()) seen.push_back(t);
      return done();
    }, maxFrames);
  }
};

TEST_F(DoggyGameFlow, TheRecordedStrokeWinsLevel0AndTheWinIsPaidOnceOnNext) {
  const auto strokes = WinningStrokes();
  ASSERT_EQ(strokes.size(), 10u);
  EXPECT_TRUE(driver.engine().Get<engine::Input>().multiTouchEnabled());
  OpenGamesWindow();
  player.Launch();
  EXPECT_FALSE(driver.engine().Get<engine::Input>().multiTouchEnabled()) << "one finger draws";
  EXPECT_EQ(Game().levelIndex(), 0);
  EXPECT_EQ(Game().levelManager->currentLevel->hives().size(), 1u);
  EXPECT_EQ(driver.LabelText(Path("Timer/TimeText")), "15");
  EXPECT_FALSE(driver.IsVisible(Path("Timer")));
  // The dog is painted once, in the game's view: the home's camera does not paint the world too.
  int dogsPainted = 0;
  for (const auto& item : driver.engine().Get<engine::render::Renderer>().lastFrame().Items())
    dogsPainted += item.sprite && item.sprite->name == "doggy_dog";
  EXPECT_EQ(dogsPainted, 1);

  // Half the stroke drawn, the finger still down: the line shows, nothing falls yet.
  const auto& stroke = strokes[0];
  const std::vector<engine::Vector2> half(stroke.begin(), stroke.begin() + static_cast<long>(stroke.size() / 2));
  player.DrawStroke(half, /*release=*/false);
  EXPECT_EQ(Clip("SfxSource"), "DRAWLINE");
  EXPECT_FLOAT_EQ(Volume("SfxSource"), 0.5f);
  EXPECT_LT(Game().ink().value(), 1.0f);
  EXPECT_TRUE(test_support::NearColour(test_support::RegionColour(driver, {0, 0, 1, 1}), engine::Color::FromBytes(46, 74, 114)));
  Golden("drawing");
  for (size_t i = half.size(); i < stroke.size(); ++i) {
    driver.MoveTo(player.View().WorldToScreen(stroke[i]));
    driver.Step(1);
  }
  driver.Release(player.View().WorldToScreen(stroke.back()));
  driver.Step(1);
  ASSERT_EQ(Game().attemptState().state(), AttemptState::Countdown);
  EXPECT_TRUE(driver.IsVisible(Path("Timer")));
  EXPECT_EQ(Clip("BgmSource"), "COUNTDOWN");
  EXPECT_FLOAT_EQ(Volume("BgmSource"), 0.7f);
  auto* line = driver.Find("SaveTheDoggyWorld/Line");
  ASSERT_TRUE(line);
  auto& counter = line->AddComponent<StrikeCounter>();

  // The frame a bee first strikes the line.
  std::vector<std::string> countdown;
  ASSERT_TRUE(StepNoting(countdown, [&] { return counter.strikes >= 1; }, 60 * 14)) << "the bees reach the shield";
  driver.Step(1);
  Golden("bees");
  StepNoting(countdown, [&] { return Game().attemptState().state() != AttemptState::Countdown; }, 60 * 20);
  ASSERT_EQ(Game().attemptState().state(), AttemptState::Won);
  std::vector<std::string> fifteenToZero;
  for (int i = 15; i >= 0; --i) fifteenToZero.push_back(std::to_string(i));
  EXPECT_EQ(countdown, fifteenToZero);
  for (const auto& dog : Game().levelManager->currentLevel->dogs()) EXPECT_FALSE(dog->died);
  EXPECT_GE(counter.strikes, 1);
  EXPECT_EQ(Clip("SfxSource"), "WIN");
  EXPECT_FALSE(driver.GetComponent<engine::AudioSource>(Path("BgmSource")).isPlaying());
  ASSERT_TRUE(driver.IsVisible(Path("Panels/Win")));
  EXPECT_EQ(driver.LabelText(Path("Panels/Win/Pays")), "+40 gems");
  Golden("win");
  EXPECT_FALSE(driver.Click(Path("BtnBack"))) << "the win panel is modal: only Next pays it";
  driver.PressKey(engine::Key::Escape);
  driver.Step(2);
  EXPECT_TRUE(driver.IsVisible(Path("Panels/Win"))) << "Esc does not get past the win either";
  EXPECT_EQ(StoredLevel(), 0) << "the win is reported by Next";

  const int64_t gems = Gems();
  ASSERT_TRUE(driver.Click(Path("Panels/Win/BtnNext")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"saveTheDoggyCurrentLevel\":1"),
            std::string::npos);
  EXPECT_EQ(Game().levelIndex(), 1);
  ASSERT_TRUE(driver.StepUntil([&] { return static_cast<bool>(Game().levelManager->currentLevel); }, 30));

  // The next level is an attempt of its own, played on in this instance: its win is paid too.
  driver.Step(2);
  player.DrawStroke(strokes[1]);
  ASSERT_EQ(player.PlayOut(), AttemptState::Won);
  ASSERT_TRUE(driver.Click(Path("Panels/Win/BtnNext")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);

  // Esc, as Back: a loss reported (nothing paid), home shown, multi-touch as it was.
  driver.PressKey(engine::Key::Escape);
  driver.Step(1);
  CloseAd();
  driver.Step(2);
  EXPECT_TRUE(player.Games().empty());
  EXPECT_FALSE(driver.Find("SaveTheDoggyWorld")) << "the world goes with the game";
  EXPECT_TRUE(driver.engine().Get<engine::Input>().multiTouchEnabled());
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_TRUE(driver.IsVisible(kLaunch));
  EXPECT_EQ(driver.LabelText(std::string(kLaunch) + "/LevelText"), "Current Level: 2");
  player.Launch();
  EXPECT_EQ(Game().levelIndex(), 2) << "a fresh instance starts at the stored level";
  EXPECT_EQ(DroppedReports(), 0) << "every report was the one of its attempt";
}

TEST_F(DoggyGameFlow, AStrokeThatShieldsNothingLosesAndTryAgainReportsIt) {
  OpenGamesWindow();
  player.Launch();
  const int64_t gems = Gems();
  // A short line up in a corner.
  player.DrawStroke({{3.0f, 5.0f}, {3.2f, 5.0f}, {3.4f, 5.0f}, {3.6f, 5.0f}});
  ASSERT_EQ(player.PlayOut(), AttemptState::Lost);
  EXPECT_TRUE(Game().isLoose());
  EXPECT_EQ(Clip("SfxSource"), "LOOSE");
  EXPECT_FALSE(driver.GetComponent<engine::AudioSource>(Path("BgmSource")).isPlaying());
  const std::string frozen = driver.LabelText(Path("Timer/TimeText"));
  driver.AdvanceSeconds(16.0f);
  EXPECT_EQ(Game().attemptState().state(), AttemptState::Lost) << "no win follows a loss";
  EXPECT_EQ(driver.LabelText(Path("Timer/TimeText")), frozen);
  ASSERT_TRUE(driver.IsVisible(Path("Panels/Lose")));
  EXPECT_FALSE(driver.IsVisible(Path("Panels/Win")));
  Golden("lose");
  ASSERT_TRUE(driver.Click(Path("Panels/Lose/BtnTryAgain")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
  EXPECT_FALSE(driver.IsVisible(Path("Panels/Lose")));
  ASSERT_TRUE(driver.StepUntil([&] { return static_cast<bool>(Game().levelManager->currentLevel); }, 30));
  EXPECT_EQ(Game().attemptState().state(), AttemptState::Drawing);
  EXPECT_EQ(driver.LabelText(Path("Timer/TimeText")), "15");
  EXPECT_EQ(Game().levelManager->currentLevel->hives().at(0)->beeCount(), 0) << "the hives start again";
  EXPECT_EQ(DroppedReports(), 0);
}

// A stroke finished while the level is still loading would start a level that is not there.
TEST_F(DoggyGameFlow, NoStrokeIsTakenBeforeTheLevelIsThere) {
  OpenGamesWindow();
  LoadTemplate(kLaunch);
  ASSERT_TRUE(driver.Click(kLaunch));
  ASSERT_EQ(player.Games().size(), 1u);
  driver.Step(1);
  // The level is under way: the finger draws and lifts before it has come.
  ASSERT_FALSE(Game().levelManager->currentLevel);
  driver.Press(player.View().WorldToScreen({-3.0f, 3.0f}));
  driver.Step(1);
  driver.MoveTo(player.View().WorldToScreen({-2.0f, 3.0f}));
  driver.Step(1);
  driver.Release(player.View().WorldToScreen({-1.0f, 3.0f}));
  driver.Step(1);
  ASSERT_FALSE(Game().levelManager->currentLevel) << "a level takes a few frames to come";
  EXPECT_EQ(Game().attemptState().state(), AttemptState::Drawing);
  EXPECT_FALSE(Game().levelManager->doneDrawing);
  EXPECT_TRUE(Game().stroke().points().empty());
  ASSERT_TRUE(driver.StepUntil([&] { return static_cast<bool>(Game().levelManager->currentLevel); }, 30));
  player.DrawStroke(WinningStrokes().at(0));
  EXPECT_EQ(Game().attemptState().state(), AttemptState::Countdown) << "once it is there, the stroke is taken";
}

TEST_F(DoggyGameFlow, ALevelThatDoesNotLoadSaysSoAndLeavesTheRecordAlone) {
  OpenGamesWindow();
  player.Launch();
  Game().levelManager->addressPrefix = "NoSuchDoggyLevel";
  player.DrawStroke({{3.0f, 5.0f}, {3.2f, 5.0f}, {3.4f, 5.0f}});
  ASSERT_EQ(player.PlayOut(), AttemptState::Lost);
  ASSERT_TRUE(driver.Click(Path("Panels/Lose/BtnTryAgain")));
  CloseAd();
  driver.Step(5);
  EXPECT_FALSE(Game().levelManager->currentLevel);
  EXPECT_TRUE(log.ContainsError("level 'NoSuchDoggyLevel1' could not be loaded"));
  EXPECT_TRUE(driver.IsVisible(Path("Message")));
  player.DrawStroke({{-3.0f, 3.0f}, {-2.0f, 3.0f}, {-1.0f, 3.0f}});
  EXPECT_EQ(Game().attemptState().state(), AttemptState::Drawing);
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  CloseAd();
  EXPECT_TRUE(player.Games().empty());
  EXPECT_EQ(StoredLevel(), 0);
}

}  // namespace
}  // namespace SaveTheDoggy
