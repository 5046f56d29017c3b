// WaterSort as a player gets it: launched from the Games window through the bridge, won by
// tapping bottles in the order a solver over the rules finds, lost by tapping into a dead end,
// its panels, retry, reset, the picker and the way home. The frames reached are compared
// with their reference pictures.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "MiniGame/WaterSort/bottle.h"
#include "MiniGame/WaterSort/field.h"
#include "MiniGame/WaterSort/game_scene_manager.h"
#include "MiniGame/WaterSort/water_solver.h"
#include "MiniGame/host/comms_listener.h"
#include "MiniGame/host/mini_game_popup.h"
#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/log/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/mini_game_flow.h"

namespace WaterSort {
namespace {


// Pours from the position until the game calls it lost: the moves, or nothing.
bool FindLosingLine(const WaterBoard& board, std::vector<std::pair<int, int>>& line, std::unordered_set<std::string>& seen,
                    int& budget) {
  // The budget is shared by the whole recursion and falls by one for each position entered. A
  // false result therefore means either that no losing line was found or that the budget ran out.
  // In both cases the line is back to the length it had on entry.
  if (--budget < 0) return false;
  std::string key;
  for (const BottleContent& b : board.bottles())
    for (WaterColor c : b.slots) key += static_cast<char>('a' + static_cast<int>(c));
  // A position already reached by other moves is not searched again. This also ends the loops in
  // which liquid is poured back and forth. The key keeps the order of the bottles, so the same
  // bottles in another order count as a new position.
  if (!seen.insert(key).second) return false;
  const int count = static_cast<int>(board.bottles().size());
  for (int i = 0; i < count; ++i) {
    // A completed bottle takes no taps on the screen, so a line that poured from one could not be
    // played by the tests.
    if (board.bottles()[static_cast<size_t>(i)].isFull) continue;
    for (int j = 0; j < count; ++j) {
      // This drops refused pours, a bottle poured into itself, and empty into empty, which the
      // rules allow but which changes nothing.
      if (board.Check(i, j).Moves() == 0) continue;
      // Each try works on a copy, so the next pair starts from the same position.
      WaterBoard next = board;
      next.Pour(i, j);
      line.emplace_back(i, j);
      if (next.outcome() == Outcome::Lost) return true;
      // A won position is a dead end for this search; only positions still in play are followed
      // further.
      if (next.outcome() == Outcome::Playing && FindLosingLine(next, line, seen, budget)) return true;
      line.pop_back();
    }
  }
  return false;
}

class WaterSortFlow : public test_support::GameFlow<Field> {
 protected:
  WaterSortFlow() : GameFlow("WaterSort") {}
  // Reads the level from the saved record, not the one on screen. The tests use the difference to
  // show that a reset or a pick leaves the record alone, while a reported win moves it on.
  int32_t StoredLevel() { return Record().minigameData.waterSortCurrentLevel; }
  // Reports the bridge dropped because they were not the first of an attempt it started.
  std::string BottlePath(int i) { return Path("Bottles/Bottle" + std::to_string(i)); }
  bool UnderLose(engine::GameObject* object) {
    return object && object->transform().IsChildOf(driver.Get(Path("Lose")).transform());
  }

  // The first click loads the template with the bar; the next one starts the game.
  void Launch(bool loadFirst) {
    // A fatal failure inside a helper only returns from that helper. The macro passes it on, so
    // that the launch stops here instead of waiting for bottles.
    ASSERT_NO_FATAL_FAILURE(ClickLaunch(loadFirst));
    // The list arrives some steps after the game opens, and there are no bottles until then.
    ASSERT_TRUE(driver.StepUntil([&] { return Game().BottleCount() > 0; }, 30)) << "the level list loads";
    driver.Step(1);
  }
  // Taps source and target as a finger would, then waits until the bottles take taps again.
  void Pour(int from, int to) {
    ASSERT_TRUE(driver.Click(BottlePath(from)));
    ASSERT_TRUE(driver.Click(BottlePath(to)));
    // The extra 0.05 seconds takes the clock past the end of the lock. The source bottle may still
    // be on its way home when this returns.
    driver.AdvanceSeconds(Field::kMoveComplete + 0.05f);
  }
  void PlayLine(const std::vector<std::pair<int, int>>& moves) {
    for (auto [from, to] : moves) {
      // Each move needs a game still in play; if it ended early, the remaining taps would no
      // longer follow the line.
      ASSERT_EQ(Game().board().outcome(), Outcome::Playing);
      Pour(from, to);
    }
    // The panel comes up a while after the last pour, so the result is waited for here once and
    // not in each pour.
    driver.AdvanceSeconds(Field::kResult);
  }
  void WinTheLevel() {
    // The line is worked out from the bottles now on the board, so this works for whichever
    // filling was dealt. It stops at the open win panel, and the caller presses the button that
    // reports the win.
    const Solution solution = Solve(Game().board());
    ASSERT_EQ(solution.result, SolveResult::Winnable);
    PlayLine(solution.moves);
    ASSERT_EQ(Game().board().outcome(), Outcome::Won);
    ASSERT_TRUE(driver.IsVisible(Path("Win")));
  }
};

TEST_F(WaterSortFlow, AWinThroughTheScreenIsPaidOnceAndTheNextLaunchPlaysOn) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 0");
  EXPECT_EQ(Game().BottleCount(), 4);

  // A pour under way: the source hangs tilted over its target, the stream shows, nothing takes taps.
  const Solution solution = Solve(Game().board());
  ASSERT_EQ(solution.result, SolveResult::Winnable);
  auto [from, to] = solution.moves.front();
  // The two taps are made directly because Pour would wait until the move is over, and the checks
  // below need the moment in between.
  ASSERT_TRUE(driver.Click(BottlePath(from)));
  ASSERT_TRUE(driver.Click(BottlePath(to)));
  auto& sfx = driver.GetComponent<engine::AudioSource>(Path("SfxSource"));
  ASSERT_TRUE(sfx.clip());
  EXPECT_EQ(sfx.clip()->name(), "Pour_liquid");
  EXPECT_TRUE(sfx.isPlaying());
  EXPECT_FLOAT_EQ(sfx.volume(), 1.0f) << "asked for 1.2, held to 1";
  driver.AdvanceSeconds(0.3f);
  EXPECT_TRUE(driver.IsVisible(Path("Bottles/Line")));
  EXPECT_TRUE(Game().frozen());
  EXPECT_FALSE(driver.IsInteractable(BottlePath(to)));
  EXPECT_TRUE(MatchesReference("mid_pour"));
  driver.AdvanceSeconds(Field::kMoveComplete);
  EXPECT_FALSE(Game().frozen());
  EXPECT_FALSE(sfx.isPlaying()) << "the sound stops with the stream";
  EXPECT_FALSE(driver.IsVisible(Path("Bottles/Line")));

  const int64_t gems = Gems();
  // The first move has been poured above, so the line goes on from the second. Playing it again
  // would leave the solved order.
  std::vector<std::pair<int, int>> rest(solution.moves.begin() + 1, solution.moves.end());
  PlayLine(rest);
  ASSERT_EQ(Game().board().outcome(), Outcome::Won);
  ASSERT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_FALSE(driver.IsVisible(Path("Lose")));
  EXPECT_TRUE(MatchesReference("win"));
  EXPECT_EQ(driver.LabelText(Path("Win/Box/WinReward/Amount")), "+40") << "the panel says what the win pays";
  EXPECT_EQ(StoredLevel(), 0) << "the win is reported by the next level button";

  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 1);
  EXPECT_EQ(Gems(), gems + 40);
  // Looks into the stored text as well as the live record, so a win kept only in memory would not
  // pass.
  EXPECT_NE(driver.engine().prefs().GetString(UserDataManager::USER_DATA).find("\"waterSortCurrentLevel\":1"), std::string::npos);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 1");
  EXPECT_FALSE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(Game().BottleCount(), 4);

  // The next level is an attempt of its own: winning it is paid too.
  WinTheLevel();
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 2);
  // Two wins at 40 gems each, counted from the amount noted before the first one.
  EXPECT_EQ(Gems(), gems + 80);

  // Home: a loss reported (no reward), the game gone, the home shown; the next launch starts fresh
  // at the stored level.
  ASSERT_TRUE(driver.Click(Path("BtnHome")));
  CloseAd();
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 2);
  EXPECT_EQ(Gems(), gems + 80);
  EXPECT_EQ(driver.LabelText(LaunchButton() + "/LevelText"), "Current Level: 2");
  EXPECT_TRUE(driver.IsVisible(LaunchButton()));
  // The template was loaded by the first launch, so a single click starts the game this time.
  Launch(/*loadFirst=*/false);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 2");
  EXPECT_EQ(Game().BottleCount(), 5);
  EXPECT_EQ(DroppedReports(), 0) << "every report was the one of its attempt";
}

TEST_F(WaterSortFlow, ADeadEndLosesAndTryAgainReportsTheLossAndDealsAgain) {
  // Set before the window opens, so that the launch starts from this level and not from 0.
  Record().minigameData.waterSortCurrentLevel = 10;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 10");

  // Reset deals again until the filling has a dead end a player can pour into.
  std::vector<std::pair<int, int>> line;
  for (int deal = 0; deal < 20; ++deal) {
    // The visited positions and the budget belong to one filling, so each deal starts with fresh
    // ones.
    std::unordered_set<std::string> seen;
    int budget = 200000;
    line.clear();
    if (FindLosingLine(Game().board(), line, seen, budget)) break;
    ASSERT_TRUE(driver.Click(Path("BtnSetting")));
    ASSERT_TRUE(driver.Click(Path("Menu/BtnReset")));
    line.clear();
  }
  // The loop leaves a line behind only when the search succeeded, so an empty one means that 20
  // deals gave no losing line within the budget.
  ASSERT_FALSE(line.empty()) << "no deal with a dead end";
  EXPECT_EQ(StoredLevel(), 10) << "reset reports nothing";

  PlayLine(line);
  ASSERT_EQ(Game().board().outcome(), Outcome::Lost);
  EXPECT_TRUE(driver.IsVisible(Path("Lose")));
  EXPECT_FALSE(driver.IsVisible(Path("Win")));
  // Whatever lies topmost at the first bottle's centre must belong to the lose panel; otherwise a
  // tap there could still reach the bottle.
  EXPECT_TRUE(UnderLose(driver.TopObjectAt(driver.ScreenCenter(BottlePath(0))))) << "the panel takes the taps";
  EXPECT_TRUE(MatchesReference("lose"));

  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnTryAgain")));
  CloseAd();
  EXPECT_EQ(StoredLevel(), 10);
  EXPECT_FALSE(driver.IsVisible(Path("Lose")));
  EXPECT_EQ(Game().board().outcome(), Outcome::Playing);
  EXPECT_EQ(Game().board().levelProcess(), 0);
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 10");

  // The retry is an attempt of its own: a win in it is paid.
  WinTheLevel();
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  CloseAd();
  // The loss left the record at 10 and the win adds one.
  EXPECT_EQ(StoredLevel(), 11);
  EXPECT_EQ(DroppedReports(), 0) << "the loss and the win were each their attempt's one report";
}

TEST_F(WaterSortFlow, ASelectedBottleShowsRaisedAndResetDealsWithNoneSelected) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  auto& rect = driver.GetComponent<engine::ui::RectTransform>(BottlePath(0));
  // Taken before the tap, as the measure for both the raised bottle and its return to normal size
  // after the reset.
  const float height = rect.ScreenRect().height;
  ASSERT_TRUE(driver.Click(BottlePath(0)));
  driver.AdvanceSeconds(Field::kSelectTime + 0.05f);
  EXPECT_EQ(Game().bottleSelected1(), 0);
  EXPECT_NEAR(rect.ScreenRect().height, height * Field::kSelectScale, 1.0f) << "the selected bottle stands larger";
  EXPECT_TRUE(MatchesReference("selected"));

  ASSERT_TRUE(driver.Click(Path("BtnSetting")));
  ASSERT_TRUE(driver.Click(Path("Menu/BtnReset")));
  driver.AdvanceSeconds(Field::kSelectTime + 0.05f);
  // -1 stands for no bottle selected.
  EXPECT_EQ(Game().bottleSelected1(), -1);
  for (int i = 0; i < Game().BottleCount(); ++i)
    EXPECT_NEAR(driver.GetComponent<engine::ui::RectTransform>(BottlePath(i)).ScreenRect().height, height, 1.0f) << i;
  EXPECT_TRUE(MatchesReference("after_reset"));

  // The next tap selects; it pours nothing.
  std::vector<std::array<WaterColor, kMaxWater>> before;
  for (const BottleContent& bottle : Game().board().bottles()) before.push_back(bottle.slots);
  // If the reset had kept bottle 0 selected, this tap would count as the second of a pair and try
  // to pour 0 into 1. The slots are compared with the copies taken above to show that it did not.
  ASSERT_TRUE(driver.Click(BottlePath(1)));
  EXPECT_EQ(Game().bottleSelected1(), 1);
  for (int i = 0; i < Game().BottleCount(); ++i)
    EXPECT_EQ(Game().board().bottles()[static_cast<size_t>(i)].slots, before[static_cast<size_t>(i)]) << i;
  EXPECT_FALSE(driver.IsVisible(Path("Bottles/Line")));
}

TEST_F(WaterSortFlow, ThePickerListsEveryLevelAndPlaysThePickInPlace) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  ASSERT_TRUE(driver.Click(Path("BtnSetting")));
  ASSERT_TRUE(driver.IsVisible(Path("Menu")));
  // The button ignores presses until kSettingLock has passed, so the menu must stay open after
  // this one. The same lock explains the waits before the later presses.
  driver.Click(Path("BtnSetting"));
  EXPECT_TRUE(driver.IsVisible(Path("Menu"))) << "a second press while it turns does nothing";
  driver.AdvanceSeconds(GameSceneManager::kSettingLock + 0.05f);
  EXPECT_NEAR(driver.Get(Path("BtnSetting")).transform().localEulerAngles().z, 180.0f, 0.5f);
  ASSERT_TRUE(driver.Click(Path("BtnSetting")));
  EXPECT_FALSE(driver.IsVisible(Path("Menu")));
  driver.AdvanceSeconds(GameSceneManager::kSettingLock + 0.05f);
  EXPECT_NEAR(driver.Get(Path("BtnSetting")).transform().localEulerAngles().z, 0.0f, 0.5f);
  ASSERT_TRUE(driver.Click(Path("BtnSetting")));
  ASSERT_TRUE(driver.Click(Path("Menu/BtnSelectLevel")));
  ASSERT_TRUE(driver.IsVisible(Path("SelectLevel")));
  EXPECT_EQ(Game().BottleCount(), 0) << "the bottles go while the picker is open";
  const int count = Game().levels()->Count();
  // In the shipped list the numbers equal the positions, so the label can be compared with the
  // index. Where a list has gaps, the label shows the entry's number and the object's name keeps
  // the position.
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(driver.LabelText(Path("SelectLevel/Content/Level" + std::to_string(i) + "/Text")), std::to_string(i));
  EXPECT_TRUE(MatchesReference("picker"));

  ASSERT_TRUE(driver.Click(Path("SelectLevel/Content/Level28")));
  EXPECT_FALSE(driver.IsVisible(Path("SelectLevel")));
  EXPECT_FALSE(driver.IsVisible(Path("Menu")));
  EXPECT_EQ(driver.LabelText(Path("LevelText")), "Level: 28");
  EXPECT_EQ(Game().board().levelColors().size(), 16u);
  EXPECT_EQ(Game().BottleCount(), 18);
  EXPECT_EQ(StoredLevel(), 0) << "a pick reports nothing";
  EXPECT_TRUE(MatchesReference("level28"));
}

TEST_F(WaterSortFlow, EveryShippedLevelIsDealtAsItsEntrySays) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  const LevelList& levels = *Game().levels();
  ASSERT_GE(levels.Count(), 30);
  for (int level = 0; level < levels.Count(); ++level) {
    SCOPED_TRACE(level);
    // The previous round pressed the setting button and its lock may still be running; without
    // this wait the next press would do nothing and the menu would stay shut.
    driver.AdvanceSeconds(GameSceneManager::kSettingLock + 0.05f);
    ASSERT_TRUE(driver.Click(Path("BtnSetting")));
    ASSERT_TRUE(driver.Click(Path("Menu/BtnSelectLevel")));
    ASSERT_TRUE(driver.Click(Path("SelectLevel/Content/Level" + std::to_string(level))));
    const LevelData& entry = levels.ForLevel(level);
    EXPECT_EQ(Game().BottleCount(), entry.bottleAmount);
    EXPECT_EQ(static_cast<int>(Game().board().levelColors().size()), entry.colorAmount);
    // Each colour has to end up in a completed bottle of its own, so the number to complete equals
    // the number of colours.
    EXPECT_EQ(Game().board().levelTarget(), entry.colorAmount);
    for (int i = 0; i < Game().BottleCount(); ++i)
      EXPECT_TRUE(driver.IsInteractable(BottlePath(i))) << "bottle " << i;
  }
  EXPECT_EQ(StoredLevel(), 0);
}

TEST_F(WaterSortFlow, ACompletedBottleSparklesAndTakesNoTaps) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  const Solution solution = Solve(Game().board());
  ASSERT_EQ(solution.result, SolveResult::Winnable);
  for (auto [from, to] : solution.moves) {
    Pour(from, to);
    // Only the bottle poured into can become complete, so looking at the target after each pour is
    // enough. The test ends at the first one, since the picture and the checks are about that
    // moment.
    if (Game().board().bottles()[static_cast<size_t>(to)].isFull) {
      EXPECT_TRUE(driver.IsVisible(Path("Bottles/Sparkle")));
      EXPECT_FALSE(driver.IsInteractable(BottlePath(to)));
      driver.AdvanceSeconds(0.2f);
      EXPECT_TRUE(MatchesReference("completed_bottle"));
      return;
    }
  }
  FAIL() << "no bottle completed";
}

TEST_F(WaterSortFlow, ABottleTappedWhileItReturnsStillComesHome) {
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  // Four bottles, two of them empty: pour back and forth between the empty ones' neighbours.
  const WaterBoard& board = Game().board();
  // Bottle 0 is sure to hold liquid because a deal fills the first bottles. The loop puts the
  // first empty bottle in one variable and a later one in the other: with bottles 2 and 3 empty,
  // they become 2 and 3.
  int full = 0, empty = -1, other = -1;
  for (int i = 0; i < Game().BottleCount(); ++i)
    if (board.bottles()[static_cast<size_t>(i)].Empty()) (empty < 0 ? empty : other) = i;
  ASSERT_GE(empty, 0);
  ASSERT_GE(other, 0);
  const engine::Vector2 home = Game().BottleAt(full)->home;
  ASSERT_TRUE(driver.Click(BottlePath(full)));
  ASSERT_TRUE(driver.Click(BottlePath(empty)));
  driver.AdvanceSeconds(Field::kMoveComplete + 0.1f);  // taps are back; the bottle is still on its way
  auto& rect = driver.GetComponent<engine::ui::RectTransform>(BottlePath(full));
  // Makes sure the bottle is still away from its place; if it had already arrived, the next taps
  // would not test an interrupted return.
  EXPECT_NE(rect.anchoredPosition().x, home.x);
  ASSERT_TRUE(driver.Click(BottlePath(full)));
  ASSERT_TRUE(driver.Click(BottlePath(other)));
  driver.AdvanceSeconds(Field::kResult + 0.5f);
  // The bottle must come back to its place in the layout. Had the second pour taken the position
  // at the time of the tap as its home, the bottle would settle beside it.
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, home.x);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, home.y);
  EXPECT_NEAR(driver.Get(BottlePath(full)).transform().localEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(WaterSortFlow, ALevelListWithGapsAndABadEntryPlaysByPosition) {
  // Numbered 3, 1, (bad), 2: the bad entry is logged and skipped, the rest play in number order.
  const std::string levels =
      R"({"levels": [{"level": 3, "colorAmount": 4, "bottleAmount": 7}, {"level": 1, "colorAmount": 2, "bottleAmount": 4},
                     {"level": 9, "colorAmount": 40, "bottleAmount": 41}, {"level": 2, "colorAmount": 3, "bottleAmount": 6}]})";
  OpenGamesWindow();
  LoadTemplate(LaunchButton());
  // Registered under the game's own decoder name after the template has loaded and before the
  // launch that reads the list, so the game gets this text instead of the file's. The text is
  // captured by value because the decoder runs later.
  driver.engine().Get<engine::AssetLoader>().RegisterDecoder<LevelList>(
      "WaterSortLevels", [levels](const std::string&, const std::string& path) -> std::shared_ptr<LevelList> {
        std::string error;
        std::vector<std::string> skipped;
        auto list = ReadLevelList(levels, path, error, &skipped);
        for (const std::string& why : skipped) engine::LogWarning("WaterSort: " + why);
        if (!list) throw std::runtime_error(error);
        return std::make_shared<LevelList>(std::move(*list));
      });
  Launch(/*loadFirst=*/false);
  EXPECT_EQ(Game().BottleCount(), 4) << "level 0 plays the entry numbered 1";
  EXPECT_EQ(Game().levels()->Count(), 3);

  ASSERT_TRUE(driver.Click(Path("BtnSetting")));
  ASSERT_TRUE(driver.Click(Path("Menu/BtnSelectLevel")));
  // Buttons are named by position and labelled by number: Level0, Level1 and Level2 stand for the
  // entries numbered 1, 2 and 3.
  EXPECT_EQ(driver.LabelText(Path("SelectLevel/Content/Level0/Text")), "1");
  EXPECT_EQ(driver.LabelText(Path("SelectLevel/Content/Level2/Text")), "3");
  ASSERT_TRUE(driver.Click(Path("SelectLevel/Content/Level2")));
  EXPECT_EQ(Game().BottleCount(), 7) << "the button labelled 3 plays the entry numbered 3";
  // The game keeps the position, 2, and not the entry's number, 3.
  EXPECT_EQ(Game().currentLevel, 2);
}

TEST_F(WaterSortFlow, ATruncatedLevelListEndsTheLevelCleanly) {
  // The shipped file, cut short on its way in, read by the game's own reader.
  driver.engine().Get<engine::AssetLoader>().RegisterDecoder<LevelList>(
      "WaterSortLevels", [](const std::string& text, const std::string& path) -> std::shared_ptr<LevelList> {
        std::string error;
        // Half of the text leaves its brackets open, so it cannot be parsed. The reader's message
        // travels in the exception and is looked for in the log below.
        auto list = ReadLevelList(text.substr(0, text.size() / 2), path, error);
        if (!list) throw std::runtime_error(error);
        return std::make_shared<LevelList>(std::move(*list));
      });
  Record().minigameData.waterSortCurrentLevel = 3;
  OpenGamesWindow();
  // The clicks are made one by one because Launch waits for bottles, and none will come from a
  // refused list. The first click loads the template, and the second starts the game once the
  // listener has finished.
  ASSERT_TRUE(driver.Click(LaunchButton()));
  auto& listener = driver.GetComponent<Communication::CommsListener>(LaunchButton());
  ASSERT_TRUE(driver.StepUntil([&] { return !listener.IsLoading(); }, 120));
  ASSERT_TRUE(driver.Click(LaunchButton()));
  driver.Step(5);
  EXPECT_EQ(Game().BottleCount(), 0);
  EXPECT_TRUE(driver.IsVisible(Path("Message")));
  EXPECT_NE(driver.LabelText(Path("Message")).find("could not be loaded"), std::string::npos);
  EXPECT_TRUE(log.Contains("water_sort/levels.json: not readable JSON"));
  EXPECT_TRUE(MatchesReference("levels_refused"));
  // Leaving must still work with no level on the board, and the stored level must stay at 3.
  ASSERT_TRUE(driver.Click(Path("BtnHome")));
  CloseAd();
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_TRUE(driver.IsVisible(LaunchButton()));
}

}  // namespace
}  // namespace WaterSort
