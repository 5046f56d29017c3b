// The block puzzle's screen utilities: the score line and its stored best ("HighScore"), the page
// swiper, and the back and exit buttons of its screens.
#include <gtest/gtest.h>

#include "MiniGame/BlockPuzzle/score_ctrl.h"
#include "MiniGame/BlockPuzzle/screen_buttons.h"
#include "MiniGame/BlockPuzzle/swipe_ctrl.h"
#include "engine/core/scene.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using namespace ui_test;
using BlockPuzzle::ScoreCtrl;

class BlockPuzzleScreen : public ::testing::Test {
 protected:
  // Builds the score line with both labels linked. The scope closes on return, so the caller can
  // read the texts at once, without stepping a frame.
  ScoreCtrl& MakeScore() {
    engine::BuildScope scope(driver.scene());  // its Awake runs once the links are in
    GameObject& line = MakeRect(driver.scene(), canvas, "Score", {0, 0}, {300, 80});
    auto& score = line.AddComponent<ScoreCtrl>();
    score.scoreText = MakeLabel(driver.scene(), line, "ScoreText", "").RefAs<ui::Text>();
    score.highScoreText = MakeLabel(driver.scene(), line, "HighScoreText", "").RefAs<ui::Text>();
    return score;
  }
  // Looks the label up by its path, so only one object named Score should stand under the canvas
  // at a time.
  std::string Shown(const char* name) { return driver.LabelText(std::string("Canvas/Score/") + name); }

  test_support::GameDriver driver;
  // Declared after the driver because its initialiser uses the driver's scene, and members are
  // initialised in order of declaration.
  GameObject& canvas = MakeCanvas(driver.scene(), "Canvas");
};

TEST_F(BlockPuzzleScreen, TheScoreStartsAtZeroAndTheStoredBestIsShownAndKept) {
  {
    ScoreCtrl& score = MakeScore();
    EXPECT_EQ(Shown("ScoreText"), "Score: 0");
    EXPECT_EQ(Shown("HighScoreText"), "High Score: 0") << "no best stored yet";
    driver.Step(1);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(driver.engine().prefs().GetInt(ScoreCtrl::kHighScoreKey, -1), 0);
    // The first line has to be gone before the second is built under the same name, and the step
    // lets the destruction take effect.
    driver.scene().Destroy(score.gameObject());
    driver.Step(1);
  }
  // Stored before the new line is made, since the best is expected on its label straight away.
  driver.engine().prefs().SetInt(ScoreCtrl::kHighScoreKey, 7);
  ScoreCtrl& score = MakeScore();
  EXPECT_EQ(Shown("HighScoreText"), "High Score: 7");
  score.AddScore(5);
  driver.Step(1);
  EXPECT_EQ(Shown("ScoreText"), "Score: 5");
  EXPECT_EQ(Shown("HighScoreText"), "High Score: 7");
  EXPECT_FALSE(score.IsHighScore());
  EXPECT_EQ(driver.engine().prefs().GetInt(ScoreCtrl::kHighScoreKey, -1), 7) << "a lower score leaves the best alone";

  // 5 + 6 = 11 passes the stored 7, so label, flag and store all move to the new best.
  score.AddScore(6);
  driver.Step(1);
  EXPECT_EQ(Shown("HighScoreText"), "High Score: 11");
  EXPECT_TRUE(score.IsHighScore());
  EXPECT_EQ(driver.engine().prefs().GetInt(ScoreCtrl::kHighScoreKey, -1), 11);
  // Adding the largest int32 to 11 would overflow, so the sum has to stop at the limit instead of
  // wrapping to a negative score.
  score.AddScore(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(score.Score(), std::numeric_limits<int32_t>::max()) << "the score saturates";
}

TEST_F(BlockPuzzleScreen, ASwipeTurnsOnePageAsFarAsThePagesGo) {
  GameObject& view = MakeImage(driver.scene(), canvas, "View", {0, 0}, {540, 300});
  GameObject& content = MakeRect(driver.scene(), view, "Content", {0, 0}, {540, 300});
  for (int page = 0; page < 3; ++page) MakeRect(driver.scene(), content, "Page" + std::to_string(page), {0, 0}, {180, 300});
  auto& swipe = view.AddComponent<BlockPuzzle::SwipeCtrl>();
  auto& rect = *content.GetComponent<ui::RectTransform>();
  swipe.scrollViewContent = rect.RefAs<ui::RectTransform>();
  driver.Step(1);
  // Three pages of 180 fill the content's 540, so one turn moves it by 180.
  const float page = 540.0f / 3.0f;
  struct Case {
    const char* what;
    float dragX;  // screen pixels, + to the right
    float x;      // the content's position after
  };
  // The cases run in sequence on one swiper, each starting where the last one ended: 0, -180,
  // -360, -360, -180, 0, 0. Reordering them changes the expected positions. A drag of 90 pixels
  // turns nothing, while 160 to the right and 120 to the left do.
  const Case cases[] = {
      {"too short to turn", 90.0f, 0.0f},
      {"to the right: a page on", 160.0f, -page},
      {"again", 160.0f, -2.0f * page},
      {"past the last page: held there", 160.0f, -2.0f * page},
      {"to the left: a page back", -120.0f, -page},
      {"back to the first", -120.0f, 0.0f},
      {"before the first: held there", -120.0f, 0.0f},
  };
  const engine::Vector2 centre = driver.ScreenCenter("Canvas/View");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The drag is centred on the view, so a 160-pixel swipe runs from 80 left of the centre to 80
    // right of it and both ends stay inside.
    driver.Drag(centre - engine::Vector2{c.dragX / 2.0f, 0.0f}, centre + engine::Vector2{c.dragX / 2.0f, 0.0f}, 6);
    // Waits slightly longer than the turn lasts, so the position is read at rest and the next
    // swipe does not start during a move.
    driver.AdvanceSeconds(swipe.swipeDuration + 0.05f);
    EXPECT_NEAR(rect.anchoredPosition().x, c.x, 0.01f);
  }
}

TEST_F(BlockPuzzleScreen, BackShowsTheChooserAndExitAlsoHidesItsWindow) {
  GameObject& chooser = MakeRect(driver.scene(), canvas, "LevelSelect", {0, 0}, {540, 960});
  GameObject& window = MakeRect(driver.scene(), canvas, "Window", {0, 0}, {540, 960});
  chooser.SetActive(false);
  auto& back = window.AddComponent<BlockPuzzle::BackButtonCtrl>();
  back.levelSelect = chooser.ref();
  back.Back();
  EXPECT_TRUE(chooser.activeSelf());
  EXPECT_TRUE(window.activeSelf());

  // Hidden again because Back has just shown it; otherwise the check after the exit button would
  // pass without the button doing anything.
  chooser.SetActive(false);
  auto& exit = window.AddComponent<BlockPuzzle::ExitButtonCtrl>();
  exit.levelSelect = chooser.ref();
  exit.currentWindow = window.ref();
  exit.Back();
  EXPECT_TRUE(chooser.activeSelf());
  EXPECT_FALSE(window.activeSelf());
}

}  // namespace
