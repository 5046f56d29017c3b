// ThreeTiles as a player gets it: launched from the Games window through the bridge, a level of
// three layers cleared by tapping tiles where they show (in an order the solver found), covered
// tiles that take no tap, the tray filling to a loss, the aids, the win paid once on Next, and
// the way home. Frames are compared with reference pictures and read by region.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MiniGame/ThreeTiles/level_manager.h"
#include "MiniGame/ThreeTiles/tile.h"
#include "MiniGame/ThreeTiles/tile_solver.h"
#include "MiniGame/host/comms_listener.h"
#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/scene.h"
#include "engine/services/ad_network.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"
#include "tests/support/mini_game_flow.h"

namespace ThreeTiles {
namespace {


class ThreeTilesFlow : public test_support::GameFlow<LevelManager> {
 protected:
  ThreeTilesFlow() : GameFlow("ThreeTiles") {}
  int32_t StoredLevel() { return Record().minigameData.threeTilesCurrentLevel; }
  const TileBoard& Board() { return *Game().board(); }
  void Launch(bool loadFirst) {
    ASSERT_NO_FATAL_FAILURE(ClickLaunch(loadFirst));
    driver.Step(2);
    ASSERT_NE(Game().board(), nullptr);
  }
  // The middle of a tile on the screen.
  engine::Vector2 Centre(int tile) {
    return Game().TileView(tile)->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
  }
  // Taps the tile where it shows and lets its flight land.
  void Tap(int tile) {
    driver.ClickAt(Centre(tile));
    driver.AdvanceSeconds(0.4f);
  }
  engine::AdNetwork& Network() { return driver.engine().Get<engine::AdNetwork>(); }
  std::vector<int32_t> TrayIds() {
    std::vector<int32_t> ids;
    for (int t : Board().tray()) ids.push_back(Board().tile(t).id);
    return ids;
  }
  // Clears the level by tapping, in the order the solver over the rules found; false when the
  // solver found none.
  bool ClearByTapping() {
    const Solution line = Solve(Board());
    if (line.result != SolveResult::Clearable) return false;
    for (int tile : line.moves) {
      EXPECT_TRUE(Board().Clickable(tile)) << tile;
      Tap(tile);
      EXPECT_EQ(Board().tile(tile).state == TileState::Board, false) << "tile " << tile << " was not taken";
    }
    return Board().outcome() == Outcome::Won;
  }
  // Fills the tray: free tiles of pictures not yet in it, until the level is lost.
  void FillTheTray() {
    for (int guard = 0; guard < 20 && Board().outcome() == Outcome::Playing; ++guard) {
      int pick = -1;
      for (int t = 0; t < Board().TileCount() && pick < 0; ++t) {
        const std::vector<int32_t> tray = TrayIds();
        if (Board().Clickable(t) && std::find(tray.begin(), tray.end(), Board().tile(t).id) == tray.end()) pick = t;
      }
      ASSERT_GE(pick, 0) << "no free tile of a new picture";
      Tap(pick);
    }
    ASSERT_EQ(Board().outcome(), Outcome::Lost);
  }
  // A screen point in a tile's margin (between its rim and its picture) that no board tile of a
  // higher layer lies over, or {-1, -1}.
  engine::Vector2 ExposedPoint(int tile) {
    const engine::Rect own = Game().TileView(tile)->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
    std::vector<engine::Vector2> ring;
    for (float t : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
      for (engine::Vector2 f : {engine::Vector2{0.115f, t}, {0.885f, t}, {t, 0.115f}, {t, 0.885f}})
        ring.push_back({own.x + own.width * f.x, own.y + own.height * f.y});
    for (const engine::Vector2& p : ring) {
      bool hidden = false;
      for (int u = 0; u < Board().TileCount() && !hidden; ++u) {
        if (Board().tile(u).layer <= Board().tile(tile).layer || Board().tile(u).state != TileState::Board) continue;
        const engine::Rect other = Game().TileView(u)->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
        hidden = p.x >= other.x - 2 && p.x <= other.x + other.width + 2 && p.y >= other.y - 2 && p.y <= other.y + other.height + 2;
      }
      if (!hidden) return p;
    }
    return {-1.0f, -1.0f};
  }
  // A point in the margin of a tray place.
  engine::Vector2 SlotMargin(int slot) {
    const engine::Rect r =
        driver.Get(Path("Slots/Slot" + std::to_string(slot))).GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return {r.x + r.width * 0.115f, r.y + r.height * 0.5f};
  }
  engine::Color Around(engine::Vector2 p) { return test_support::RegionColour(driver, {p.x - 1, p.y - 1, 3, 3}); }
  int VisibleSlots() {
    int shown = 0;
    for (int i = 0; i < TileBoard::kExtraSlotCapacity; ++i) shown += driver.IsVisible(Path("Slots/Slot" + std::to_string(i))) ? 1 : 0;
    return shown;
  }
  void WaitForRewardedAd() {
    ASSERT_TRUE(driver.StepUntil([&] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 600));
  }
  void WatchTheAd() {
    ASSERT_TRUE(Network().IsShowing());
    Network().SkipToEnd();
    ASSERT_TRUE(Network().WaitUntilIdle());
    driver.Step(2);
    Network().Close();
    driver.Step(2);
  }
};

// The tile's cream, and the same under the grey of a covered tile.
const engine::Color kTileFill{1.0f, 0.973f, 0.906f, 1.0f};
const engine::Color kCoveredFill{0.55f, 0.535f, 0.544f, 1.0f};
const engine::Color kEmptySlot{0x7A / 255.0f, 0x5A / 255.0f, 0x40 / 255.0f, 1.0f};


TEST_F(ThreeTilesFlow, ALevelOfThreeLayersClearedByTapsIsPaidOnceOnNextAndTheNextLaunchStartsThere) {
  Record().minigameData.threeTilesCurrentLevel = 5;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  ASSERT_EQ(Game().currentLevel, 5);
  ASSERT_EQ(Game().board()->TileCount(), 18);
  for (const char* grid : {"Layers/Grid1", "Layers/Grid2", "Layers/Grid3"}) EXPECT_TRUE(driver.IsVisible(Path(grid))) << grid;
  EXPECT_EQ(VisibleSlots(), 7);
  EXPECT_TRUE(MatchesReference("level_5"));

  // What the frame shows of the covering rule: free tiles in cream, covered ones greyed.
  int covered = -1, free = -1;
  for (int t = 0; t < Board().TileCount(); ++t) {
    if (!Board().Clickable(t) && covered < 0 && ExposedPoint(t).x >= 0) covered = t;
    if (Board().Clickable(t) && free < 0) free = t;
  }
  ASSERT_GE(covered, 0);
  ASSERT_GE(free, 0);
  {
    const engine::Color c = Around(ExposedPoint(covered));
    EXPECT_TRUE(test_support::NearColour(c, kCoveredFill, 0.06f))
        << c.r << " " << c.g << " " << c.b << " at " << ExposedPoint(covered).x << "," << ExposedPoint(covered).y
        << " tile " << covered << " layer " << Board().tile(covered).layer;
  }
  EXPECT_TRUE(test_support::NearColour(Around(ExposedPoint(free)), kTileFill, 0.06f));

  // A tap on a covered tile, where it shows, does nothing.
  driver.ClickAt(ExposedPoint(covered));
  driver.AdvanceSeconds(0.4f);
  EXPECT_TRUE(Board().tray().empty());
  EXPECT_EQ(Board().tile(covered).state, TileState::Board);

  const int64_t gems = Gems();
  const Solution line = Solve(Board());
  ASSERT_EQ(line.result, SolveResult::Clearable);
  for (size_t i = 0; i < 2; ++i) Tap(line.moves[i]);
  ASSERT_FALSE(Board().tray().empty());
  EXPECT_TRUE(MatchesReference("tray"));
  // The tray's first place shows a tile, the last one is empty.
  EXPECT_TRUE(test_support::NearColour(Around(SlotMargin(0)), kTileFill, 0.06f));
  EXPECT_TRUE(test_support::NearColour(Around(SlotMargin(6)), kEmptySlot, 0.04f));

  ASSERT_TRUE(ClearByTapping());
  driver.AdvanceSeconds(0.3f);
  ASSERT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(driver.LabelText(Path("Win/Box/WinReward/Amount")), "+40") << "the panel says what the win pays";
  // Esc waits at the win panel: the win is paid by its button.
  driver.PressKey(engine::Key::Escape);
  driver.Step(2);
  EXPECT_TRUE(driver.IsVisible(Path("Win")));
  EXPECT_EQ(StoredLevel(), 5);
  EXPECT_TRUE(MatchesReference("win"));
  EXPECT_EQ(StoredLevel(), 5) << "the win is reported by Next";
  EXPECT_EQ(Gems(), gems);
  // The win panel takes the taps meant for the board.
  EXPECT_NE(driver.TopObjectAt(driver.ScreenCenter(Path("Tray"))), nullptr);

  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  EXPECT_EQ(StoredLevel(), 6);
  EXPECT_EQ(Gems(), gems + 40);
  EXPECT_EQ(Game().currentLevel, 6);
  EXPECT_FALSE(driver.IsVisible(Path("Win")));
  EXPECT_TRUE(Board().tray().empty()) << "the next level is built before the report";
  CloseAd();
  EXPECT_EQ(driver.LabelText(LaunchButton() + "/LevelText"), "Current Level: 6");

  // The second win of the sitting, in the same instance, is paid once too.
  driver.Step(2);
  ASSERT_TRUE(ClearByTapping());
  driver.AdvanceSeconds(0.3f);
  ASSERT_TRUE(driver.Click(Path("Win/Box/BtnNextLevel")));
  EXPECT_FALSE(driver.Click(Path("Win/Box/BtnNextLevel"))) << "a hidden panel takes no second tap";
  EXPECT_EQ(StoredLevel(), 7);
  EXPECT_EQ(Gems(), gems + 80);
  CloseAd();

  // Esc, as Back: home with nothing lost, and the next launch starts at the stored level.
  driver.PressKey(engine::Key::Escape);
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 7);
  EXPECT_EQ(Gems(), gems + 80);
  CloseAd();
  Launch(/*loadFirst=*/false);
  EXPECT_EQ(Game().currentLevel, 7);
}

TEST_F(ThreeTilesFlow, AFullTrayLosesAndTryAgainReportsTheLossAndDealsTheLevelAgain) {
  Record().minigameData.threeTilesCurrentLevel = 11;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  const int64_t gems = Gems();
  FillTheTray();
  driver.AdvanceSeconds(0.3f);
  ASSERT_TRUE(driver.IsVisible(Path("Lose")));
  EXPECT_EQ(Board().tray().size(), 7u);
  EXPECT_EQ(driver.LabelText(Path("Lose/Box/Line")), "The tray is full. A cleared board pays +40 gems.");
  EXPECT_TRUE(MatchesReference("lose"));
  // Modal: the aids under it take no tap.
  EXPECT_FALSE(driver.Click(Path("BtnUndo")));
  EXPECT_EQ(Board().tray().size(), 7u);

  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnTryAgain")));
  EXPECT_FALSE(driver.IsVisible(Path("Lose")));
  EXPECT_TRUE(Board().tray().empty());
  EXPECT_EQ(Board().outcome(), Outcome::Playing);
  EXPECT_EQ(Game().currentLevel, 11);
  EXPECT_EQ(StoredLevel(), 11);
  EXPECT_EQ(Gems(), gems);
  CloseAd();
  EXPECT_EQ(driver.LabelText(LaunchButton() + "/LevelText"), "Current Level: 11");
}

TEST_F(ThreeTilesFlow, UndoAfterASelectionAndAfterATripleShuffleAndTheExtraSlot) {
  Record().minigameData.threeTilesCurrentLevel = 11;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);

  // Undo right after a selection: the tile goes back to its place, clickable once it lands.
  int free = -1;
  for (int t = 0; t < Board().TileCount() && free < 0; ++t)
    if (Board().Clickable(t)) free = t;
  const engine::Vector2 home = Centre(free);
  Tap(free);
  ASSERT_EQ(Board().tray(), std::vector<int>{free});
  ASSERT_TRUE(driver.Click(Path("BtnUndo")));
  driver.AdvanceSeconds(0.6f);
  EXPECT_TRUE(Board().tray().empty());
  EXPECT_TRUE(Board().Clickable(free));
  EXPECT_EQ(Centre(free).x, home.x);
  EXPECT_EQ(Centre(free).y, home.y);

  // An undo while a tile flies is ignored: the tile lands in the tray.
  driver.ClickAt(Centre(free));
  ASSERT_TRUE(Game().isAnimating());
  ASSERT_TRUE(driver.Click(Path("BtnUndo")));
  driver.AdvanceSeconds(0.5f);
  EXPECT_EQ(Board().tray(), std::vector<int>{free});

  // Undo right after a triple: the rightmost tray tile goes back.
  const int32_t picture = Board().tile(free).id;
  for (int guard = 0; guard < 40 && !TrayIds().empty() && TrayIds().front() == picture; ++guard) {
    int same = -1, other = -1;
    for (int t = 0; t < Board().TileCount(); ++t) {
      if (!Board().Clickable(t)) continue;
      if (Board().tile(t).id == picture && same < 0) same = t;
      if (Board().tile(t).id != picture && other < 0) other = t;
    }
    if (Board().tray().size() == 1 && other >= 0) {
      Tap(other);
      continue;
    }
    ASSERT_GE(same, 0) << "the picture's other tiles are not free yet";
    Tap(same);
  }
  ASSERT_EQ(Board().tray().size(), 1u) << "a triple went, one other tile waits";
  const int waiting = Board().tray()[0];
  ASSERT_TRUE(driver.Click(Path("BtnUndo")));
  driver.AdvanceSeconds(0.6f);
  EXPECT_EQ(Board().tile(waiting).state, TileState::Board);
  EXPECT_TRUE(Board().tray().empty());

  // Shuffle: the board's pictures move about, the tray keeps its own, all still in threes.
  Tap(waiting);
  const std::vector<int32_t> tray = TrayIds();
  std::multiset<int32_t> before(Board().tilesId().begin(), Board().tilesId().end());
  ASSERT_TRUE(driver.Click(Path("BtnShuffle")));
  EXPECT_EQ(TrayIds(), tray);
  EXPECT_EQ(std::multiset<int32_t>(Board().tilesId().begin(), Board().tilesId().end()), before);
  std::map<int32_t, int> counts;
  for (const BoardTile& t : Board().tiles())
    if (t.state != TileState::Gone) ++counts[t.id];
  for (const auto& [id, n] : counts) EXPECT_EQ(n % 3, 0) << "picture " << id;

  // The extra slot without an advertisement: the toast, and seven places still.
  // The ad loaded at the start is spent unwatched; the loads after it find none.
  WaitForRewardedAd();
  engine::AdNetworkSettings settings = Network().settings();
  settings.alwaysFail = true;
  Network().SetSettings(settings);
  Singleton<AdsManager>::Instance().ShowRewardedAd([] {});
  driver.Step(2);
  ASSERT_TRUE(Network().IsShowing());
  Network().Close();
  driver.Step(2);
  driver.AdvanceSeconds(2.0f);
  ASSERT_TRUE(Network().WaitUntilIdle());
  driver.Step(2);
  ASSERT_FALSE(Singleton<AdsManager>::Instance().HasRewardedAd());
  ASSERT_TRUE(driver.Click(Path("BtnAddSlot")));
  driver.Step(2);
  EXPECT_EQ(test_support::ShownToast(driver), "Video is not avaiable.");
  EXPECT_EQ(Board().capacity(), 7);
  EXPECT_EQ(VisibleSlots(), 7);

  // With one: watched to the end, eight places and the button gone.
  settings.alwaysFail = false;
  Network().SetSettings(settings);
  driver.AdvanceSeconds(11.0f);
  WaitForRewardedAd();
  ASSERT_TRUE(driver.Click(Path("BtnAddSlot")));
  driver.Step();
  WatchTheAd();
  EXPECT_EQ(Board().capacity(), 8);
  EXPECT_EQ(VisibleSlots(), 8);
  EXPECT_FALSE(driver.IsVisible(Path("BtnAddSlot")));

  // Eight fit; the eighth loses; the level again has seven and the button.
  FillTheTray();
  EXPECT_EQ(Board().tray().size(), 8u);
  driver.AdvanceSeconds(0.3f);
  ASSERT_TRUE(driver.Click(Path("Lose/Box/BtnTryAgain")));
  EXPECT_EQ(Board().capacity(), 7);
  EXPECT_EQ(VisibleSlots(), 7);
  EXPECT_TRUE(driver.IsVisible(Path("BtnAddSlot")));
}

TEST_F(ThreeTilesFlow, ARewardThatComesAfterItsLevelEndedAndARebuildMidFlightLeaveNothingBehind) {
  Record().minigameData.threeTilesCurrentLevel = 11;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  WaitForRewardedAd();
  ASSERT_TRUE(driver.Click(Path("BtnAddSlot")));
  driver.Step();
  ASSERT_TRUE(Network().IsShowing());
  // The level is built again while the player still watches (a retry, as a late reward meets it).
  Game().TryAgain();
  WatchTheAd();
  CloseAd();
  EXPECT_EQ(Board().capacity(), 7) << "the reward was for a level that has ended";
  EXPECT_EQ(VisibleSlots(), 7);

  // A rebuild while a tile flies: the new level takes taps at once.
  int free = -1;
  for (int t = 0; t < Board().TileCount() && free < 0; ++t)
    if (Board().Clickable(t)) free = t;
  driver.ClickAt(Centre(free));
  ASSERT_TRUE(Game().isAnimating());
  Game().TryAgain();
  EXPECT_FALSE(Game().isAnimating());
  driver.Step(2);
  CloseAd();
  free = -1;
  for (int t = 0; t < Board().TileCount() && free < 0; ++t)
    if (Board().Clickable(t)) free = t;
  Tap(free);
  EXPECT_EQ(Board().tray().size(), 1u);
}

// The game's sounds as the player hears them, each at 0.25: a tile into the tray, a triple, the
// aids' clicks; a covered tile's tap is silent.
TEST_F(ThreeTilesFlow, EachSoundIsHeardWhereTheGameNamesIt) {
  Record().minigameData.threeTilesCurrentLevel = 11;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  auto& heard = *driver.engine().Get<engine::AudioSystem>().recording();
  const auto plays = [&] {
    std::vector<std::pair<std::string, float>> out;
    for (const engine::AudioCall& call : heard.calls())
      if (call.kind == engine::AudioCall::Kind::Play) out.emplace_back(call.clip, call.volume);
    heard.ClearCalls();
    return out;
  };
  std::map<int32_t, std::vector<int>> freeByPicture;
  int covered = -1;
  for (int t = 0; t < Board().TileCount(); ++t) {
    if (Board().Clickable(t)) freeByPicture[Board().tile(t).id].push_back(t);
    if (!Board().Clickable(t) && covered < 0 && ExposedPoint(t).x >= 0) covered = t;
  }
  std::vector<int> triple;
  for (const auto& [id, tiles] : freeByPicture)
    if (tiles.size() >= 3 && triple.empty()) triple.assign(tiles.begin(), tiles.begin() + 3);
  ASSERT_EQ(triple.size(), 3u);
  ASSERT_GE(covered, 0);
  plays();

  driver.ClickAt(ExposedPoint(covered));
  driver.AdvanceSeconds(0.4f);
  EXPECT_TRUE(plays().empty()) << "a covered tile makes no sound";
  using Heard = std::vector<std::pair<std::string, float>>;
  Tap(triple[0]);
  EXPECT_EQ(plays(), (Heard{{"SELECTEDTILE", 0.25f}}));
  Tap(triple[1]);
  Tap(triple[2]);
  EXPECT_EQ(plays(), (Heard{{"SELECTEDTILE", 0.25f}, {"SELECTEDTILE", 0.25f}, {"MATCHINGTILE", 0.25f}}));
  for (const char* aid : {"BtnUndo", "BtnShuffle"}) {
    ASSERT_TRUE(driver.Click(Path(aid)));
    driver.AdvanceSeconds(0.5f);
    EXPECT_EQ(plays(), (Heard{{"BUTTONCLICK", 0.25f}})) << aid;
  }
}

TEST_F(ThreeTilesFlow, EveryShippedLevelLoadsThroughTheAssetLoader) {
  auto& loader = driver.engine().Get<engine::AssetLoader>();
  int levels = 0;
  for (const engine::CatalogueEntry* entry : loader.catalogue().ResourcesIn("Levels"))
    if (entry->type == "ThreeTilesLevel") ++levels;
  ASSERT_GE(levels, 30);
  for (int n = 0; n < levels; ++n) {
    const auto level = loader.LoadResource<LevelData>(LevelPath(n));
    ASSERT_NE(level, nullptr) << n;
    EXPECT_GE(level->shapes.size(), 2u) << n;
  }
}

// Tiles tapped while the tray still slides after a triple land at their places: a place is its
// index, never where a sliding neighbour happens to be.
TEST_F(ThreeTilesFlow, TilesTappedWhileTheTraySlidesLandAtTheirPlaces) {
  Record().minigameData.threeTilesCurrentLevel = 11;
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  // Each tap as soon as the last flight has landed.
  std::map<int32_t, std::vector<int>> freeByPicture;
  for (int t = 0; t < Board().TileCount(); ++t)
    if (Board().Clickable(t)) freeByPicture[Board().tile(t).id].push_back(t);
  std::vector<int> triple, singles;
  for (const auto& [id, tiles] : freeByPicture) {
    if (tiles.size() >= 3 && triple.empty()) triple.assign(tiles.begin(), tiles.begin() + 3);
    else if (tiles.size() < 3 && singles.size() < 4) singles.push_back(tiles.front());
  }
  ASSERT_EQ(triple.size(), 3u) << "level 11's first deal shows a whole triple";
  ASSERT_EQ(singles.size(), 4u);
  // The triple's last tile makes the two tiles right of it slide three places left; the next tap
  // comes during that slide.
  const std::vector<int> taps{singles[0], triple[0], singles[1], singles[2], triple[1], triple[2], singles[3]};
  for (int tile : taps) {
    driver.ClickAt(Centre(tile));
    driver.AdvanceSeconds(Board().tray().size() == 1 ? 0.4f : 0.12f);  // the first flight is the long one
  }
  driver.AdvanceSeconds(0.6f);
  ASSERT_EQ(Board().tray().size(), 4u);
  for (size_t i = 0; i < Board().tray().size(); ++i) {
    const engine::Vector2 at =
        Game().TileView(Board().tray()[i])->gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition();
    const engine::Vector2 place = LevelManager::TrayPosition(static_cast<int>(i), Board().capacity());
    EXPECT_EQ(at.x, place.x) << i;
    EXPECT_EQ(at.y, place.y) << i;
  }
}

TEST_F(ThreeTilesFlow, AStoredLevelPastTheLastPlaysTheLevelsAgainAndABrokenLevelFileSaysSo) {
  Record().minigameData.threeTilesCurrentLevel = 31;  // 30 levels: the second is played
  OpenGamesWindow();
  Launch(/*loadFirst=*/true);
  EXPECT_EQ(Game().currentLevel, 31);
  EXPECT_EQ(Board().TileCount(), 18);
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  driver.Step(2);
  CloseAd();

  // The level files as a broken install would give them.
  driver.engine().Get<engine::AssetLoader>().RegisterDecoder<LevelData>(
      "ThreeTilesLevel", [](const std::string&, const std::string& path) {
        return std::make_shared<LevelData>(ReadLevel(R"({"layers": [["###"], ["##)", path));
      });
  Record().minigameData.threeTilesCurrentLevel = 3;
  ASSERT_TRUE(driver.Click(LaunchButton()));
  driver.Step(2);
  EXPECT_EQ(Game().board(), nullptr);
  EXPECT_TRUE(driver.IsVisible(Path("Message")));
  EXPECT_EQ(driver.LabelText(Path("Message")), "This level could not be loaded.\nPlease go back home.");
  EXPECT_EQ(Logged(engine::LogLevel::Error, "ThreeTiles: level 3 cannot be played: 'Levels/Level 3' does not load"), 1);
  EXPECT_EQ(Logged(engine::LogLevel::Error, "three_tiles/level_3.json: file: not valid JSON"), 1);
  // The aids do nothing; back goes home with the stored level as it was.
  for (const char* aid : {"BtnUndo", "BtnShuffle", "BtnAddSlot"}) ASSERT_TRUE(driver.Click(Path(aid))) << aid;
  const int64_t gems = Gems();
  ASSERT_TRUE(driver.Click(Path("BtnBack")));
  driver.Step(2);
  EXPECT_TRUE(Games().empty());
  EXPECT_EQ(StoredLevel(), 3);
  EXPECT_EQ(Gems(), gems);
}

}  // namespace
}  // namespace ThreeTiles
