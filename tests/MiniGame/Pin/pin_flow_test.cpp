// Pin as a player gets it, through the real Games window: level 0 won by pulling its key pin
// through the screen (the hero walks only once the pin is off screen), the end panel 0.5 s after
// the outcome and the report 5 s later, the win paid once and the next launch at level 1, whose
// win is paid once too; a wrong order loses and reports a loss; back and Esc return home.
// Frames are compared with references.
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/storage/prefs_store.h"
#include "tests/MiniGame/Pin/pin_flow_fixture.h"

namespace Pin {
namespace {

class PinGameFlow : public PinGameFlowBase {
 protected:
  void Golden(const std::string& name) {
    EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/MiniGame/Pin/golden/" + name + ".png"));
  }
  float HeroX() {
    PlayerManager* hero = PlayerManager::Instance.Get();
    return hero ? hero->transform().position().x : -99.0f;
  }
  // Steps until the game reports (its instance goes); returns the frames from the first outcome
  // sent to the report, or -1.
  int StepToReport(int maxFrames) {
    int sentAt = -1, frame = 0;
    const bool done = driver.StepUntil([&] {
      ++frame;
      if (player.Games().empty()) return true;
      if (sentAt < 0 && Game().flow().end.sent() > 0) sentAt = frame;
      return false;
    }, maxFrames);
    return done && sentAt >= 0 ? frame - sentAt : -1;
  }
};

TEST_F(PinGameFlow, Level0IsWonByPullingItsKeyPinAndEachOfTwoLaunchesPaysOnce) {
  const auto orders = RecordedOrders();
  ASSERT_EQ(orders.size(), 10u);
  OpenGamesWindow();
  player.Launch();
  EXPECT_EQ(Game().levelIndex(), 0);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level 1");
  EXPECT_EQ(driver.LabelText(Path("Quest/Text")), "SAVE THE GIRL");
  EXPECT_TRUE(Game().flow().playerMove) << "a level with key pins lets the hero move";
  Golden("level0_before");
  // The key pin shows in its own colour, apart from the other pins'.
  const engine::Color keyPin = test_support::RegionColour(driver, {266, 600, 8, 100});
  EXPECT_TRUE(test_support::NearColour(keyPin, engine::Color::FromBytes(255, 167, 38), 0.05f))
      << keyPin.r << " " << keyPin.g << " " << keyPin.b;
  const float start = HeroX();

  // The key pin pulled by a tap: it slides up; the hero waits until it has left the screen.
  player.Play(orders[0].win);
  ASSERT_EQ(Game().flow().keyPinsLeft, 1);
  driver.Step(40);
  Golden("level0_pulled");
  EXPECT_EQ(Game().flow().keyPinsLeft, 1) << "still on screen";
  EXPECT_FLOAT_EQ(HeroX(), start) << "the hero waits for the key pin to leave the screen";
  ASSERT_TRUE(driver.StepUntil([&] { return Game().flow().keyPinsLeft == 0; }, 300));
  driver.Step(10);  // 0.25 s after
  const float at = HeroX();
  driver.Step(30);
  EXPECT_GT(HeroX(), at + 0.3f) << "the hero walks once the key pin is off screen";

  const int64_t gems = Gems();
  ASSERT_TRUE(driver.StepUntil([&] { return Game().flow().end.panelShown(); }, 900));
  EXPECT_TRUE(driver.IsVisible(Path("Panels/End/Win")));
  EXPECT_FALSE(driver.IsVisible(Path("Panels/End/Lose")));
  EXPECT_EQ(driver.LabelText(Path("Panels/End/Win/WinReward/Amount")), "+40");
  driver.Step(60);  // the zoom settles on the hero
  Golden("win");
  EXPECT_FALSE(driver.Click(Path("BtnBack"))) << "the end panel is modal: the win shown is paid";
  driver.PressKey(engine::Key::Escape);
  driver.Step(1);
  EXPECT_FALSE(player.Games().empty()) << "Esc does not get past the end panel";
  EXPECT_EQ(StoredLevel(), 0);
  ASSERT_TRUE(driver.StepUntil([&] { return player.Games().empty(); }, 400));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"pullThePinCurrentLevel\":1"),
            std::string::npos);
  driver.Step(30);
  EXPECT_EQ(StoredLevel(), 1) << "paid once";
  EXPECT_EQ(Gems(), gems + 40);

  // The next launch makes a fresh instance at the stored level; its win is paid once too, and
  // the report comes 5.5 s (330 frames) after the outcome is sent.
  player.Launch();
  EXPECT_EQ(Game().levelIndex(), 1);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level 2");
  player.Play(orders[1].win);
  EXPECT_EQ(StepToReport(orders[1].frames), 330);
  CloseAd();
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);
}

TEST_F(PinGameFlow, AWrongOrderLosesAndReportsALoss) {
  const auto orders = RecordedOrders();
  ASSERT_EQ(orders.size(), 10u);
  OpenGamesWindow();
  player.Launch();
  const int64_t gems = Gems();
  player.Play(orders[0].lose);  // the trap pin: lava on the hero
  ASSERT_TRUE(driver.StepUntil([&] { return Game().flow().gameState == GAMESTATE::LOSE; }, 300));
  ASSERT_TRUE(driver.StepUntil([&] { return Game().flow().end.panelShown(); }, 120));
  EXPECT_TRUE(driver.IsVisible(Path("Panels/End/Lose")));
  EXPECT_FALSE(driver.IsVisible(Path("Panels/End/Win")));
  EXPECT_FALSE(driver.IsVisible(Path("Panels/End/Fireworks")));
  driver.Step(60);
  Golden("lose");
  ASSERT_TRUE(driver.StepUntil([&] { return player.Games().empty(); }, 400));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(driver.IsVisible(kLaunch));
}

TEST_F(PinGameFlow, LiquidsMeetAndAGuardStrikes) {
  const auto orders = RecordedOrders();
  // Water poured on the lava: both turn to stone.
  Record().minigameData.pullThePinCurrentLevel = 6;
  OpenGamesWindow();
  player.Launch();
  player.Play({orders[6].win.front()});
  driver.Step(90);
  int stones = 0, lava = 0;
  for (Unit* u : driver.scene().FindObjectsOfType<Unit>(false)) {
    stones += u->activeChangeStone;
    lava += u->_spawnType == SPAWNTYPE::LAVA && !u->activeChangeStone;
  }
  EXPECT_GT(stones, 6) << "water and lava turned to stone";
  EXPECT_EQ(lava, 0) << "no lava is left to burn";
  Golden("liquids_met");
  driver.PressKey(engine::Key::Escape);
  driver.Step(1);
  CloseAd();
  driver.Step(2);
  EXPECT_TRUE(player.Games().empty()) << "Esc leaves as Back does";
  EXPECT_EQ(StoredLevel(), 6);

  // The guard of level 3, met with its stone still up: it strikes the hero.
  Record().minigameData.pullThePinCurrentLevel = 3;
  player.Launch();
  player.Play(orders[3].lose);
  ASSERT_TRUE(driver.StepUntil([&] {
    for (EnemyBase* e : driver.scene().FindObjectsOfType<EnemyBase>(false))
      if (e->brain && e->brain->anim.current() == "attack") return true;
    return false;
  }, 600));
  driver.Step(15);
  Golden("guard_strikes");
  ASSERT_TRUE(driver.StepUntil([&] { return Game().flow().gameState == GAMESTATE::LOSE; }, 120));
}

TEST_F(PinGameFlow, ASwipeAcrossTwoPinsPullsOnlyTheFirstAndTheTrailShowsOnlyInRopeLevels) {
  Record().minigameData.pullThePinCurrentLevel = 1;  // two key pins side by side
  OpenGamesWindow();
  player.Launch();
  auto pin = [&](const char* name) {
    for (StickBarrier* s : driver.scene().FindObjectsOfType<StickBarrier>(false))
      if (s->gameObject().name() == name) return s;
    return static_cast<StickBarrier*>(nullptr);
  };
  ASSERT_TRUE(pin("KeyPinA") && pin("KeyPinB"));
  // One frame's move crosses both pins.
  driver.Press(player.View().WorldToScreen({-1.6f, -2.0f}));
  driver.Step(1);
  driver.MoveTo(player.View().WorldToScreen({1.6f, -2.0f}));
  driver.Step(1);
  EXPECT_FALSE(driver.IsVisible("PinWorld/Mouse Trail")) << "no ropes: no trail";
  driver.Release(player.View().WorldToScreen({1.6f, -2.0f}));
  driver.Step(1);
  EXPECT_TRUE(pin("KeyPinA")->motion.beginMove);
  EXPECT_FALSE(pin("KeyPinB")->motion.beginMove) << "only the first thing hit";
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  driver.Step(1);
  CloseAd();
  driver.Step(2);

  Record().minigameData.pullThePinCurrentLevel = 4;  // a rope level
  player.Launch();
  EXPECT_TRUE(Game().canUseTrail);
  driver.Press(player.View().WorldToScreen({-3.0f, 4.0f}));
  driver.Step(1);
  driver.MoveTo(player.View().WorldToScreen({-2.5f, 4.0f}));
  driver.Step(1);
  EXPECT_TRUE(driver.IsVisible("PinWorld/Mouse Trail")) << "the trail follows the finger in rope levels";
  driver.Release(player.View().WorldToScreen({-2.5f, 4.0f}));
  driver.Step(1);
}

TEST_F(PinGameFlow, BackReturnsHomeWithNothingPaid) {
  OpenGamesWindow();
  player.Launch();
  EXPECT_TRUE(PlayerManager::Instance.Get());
  const int64_t gems = Gems();
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  driver.Step(1);
  CloseAd();
  driver.Step(2);
  EXPECT_TRUE(player.Games().empty());
  EXPECT_FALSE(driver.Find("PinWorld")) << "the world goes with the game";
  // The single instances read empty once their objects are gone.
  EXPECT_FALSE(PlayerManager::Instance.Get());
  EXPECT_FALSE(MapLevelManager::Instance.Get());
  EXPECT_FALSE(GameManager::Instance.Get());
  EXPECT_EQ(StoredLevel(), 0);
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(driver.IsVisible(kLaunch));
  player.Launch();
  EXPECT_EQ(Game().levelIndex(), 0) << "a fresh instance at the stored level";
}

}  // namespace
}  // namespace Pin
