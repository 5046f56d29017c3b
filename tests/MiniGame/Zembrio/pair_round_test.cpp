// One attempt: taps and what they select, the link and the removal 0.2 s later, the clock with
// its pause, the win 2.6 s after the last link, the time-out and the one loss it reports, and the
// deals that are dealt again.
#include "MiniGame/Zembrio/pair_round.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/MiniGame/Zembrio/zembrio_fixtures.h"

namespace {

using ZembrioGame::Cell;
using ZembrioGame::LevelData;
using ZembrioGame::LinkPath;
using ZembrioGame::Outcome;
using ZembrioGame::PairRound;
using ZembrioGame::TapResult;
using zembrio_test::Board;

LevelData Level(int time) {
  LevelData level;
  level.time = time;
  level.quorvelCount = 2;
  return level;
}

const ZembrioGame::RandomRange kFirst = [](int lo, int) { return lo; };

// Rows from y = 1 upwards. The two B at x = 3 are walled in until the A between them go.
const std::vector<std::string> kWalled = {"DDDDD", "DDBDD", "DDADD", "DDADD", "DDBDD"};

TEST(PairRound, TapsSelectDeselectAndLink) {
  PairRound round;
  round.StartOn(Level(60), Board(kWalled), 4, kFirst);
  const struct {
    const char* name;
    Cell tap;
    TapResult result;
    bool selectedAfter;
  } steps[] = {
      {"a ring cell", {0, 0}, TapResult::Ignored, false},
      {"a tile", {3, 2}, TapResult::Selected, true},
      {"the same tile again", {3, 2}, TapResult::Deselected, false},
      {"a tile", {3, 2}, TapResult::Selected, true},
      {"another picture", {3, 3}, TapResult::NoLink, false},
      {"a tile", {3, 2}, TapResult::Selected, true},
      {"its picture, walled off", {3, 5}, TapResult::NoLink, false},
      {"a tile", {3, 3}, TapResult::Selected, true},
      {"its partner", {3, 4}, TapResult::Linked, true},
      {"a tile during the removal", {1, 1}, TapResult::Ignored, true},
  };
  for (const auto& step : steps) {
    const auto out = round.Tap(step.tap);
    EXPECT_EQ(out.result, step.result) << step.name;
    EXPECT_EQ(round.blockSelect1().has_value(), step.selectedAfter) << step.name;
  }
  EXPECT_EQ(round.blockAmount(), 23) << "two tiles counted off at the link";
  EXPECT_FALSE(round.board().IsBlank({3, 3})) << "the pair stays until the removal";

  EXPECT_FALSE(round.Tick(0.1f).removed);
  const auto events = round.Tick(0.1f);
  ASSERT_TRUE(events.removed);
  EXPECT_EQ(events.removed->first, (Cell{3, 3})) << "the linked pair goes, not the tile tapped meanwhile";
  EXPECT_EQ(events.removed->second, (Cell{3, 4}));
  EXPECT_FALSE(round.blockSelect1());
  EXPECT_EQ(round.Tap({3, 3}).result, TapResult::Ignored) << "a removed tile's cell is blank";

  // The cells just freed are passable for the very next attempt.
  EXPECT_EQ(round.Tap({3, 2}).result, TapResult::Selected);
  const auto link = round.Tap({3, 5});
  EXPECT_EQ(link.result, TapResult::Linked);
  EXPECT_EQ(link.path, (LinkPath{{3, 2}, {3, 5}}));
}

TEST(PairRound, BlankCellsNeverFakeAPair) {
  PairRound round;
  round.StartOn(Level(60), Board({"A.A", "..."}), 1, kFirst);
  for (Cell blank : {Cell{2, 1}, Cell{2, 2}, Cell{0, 0}, Cell{4, 3}}) {
    EXPECT_EQ(round.Tap(blank).result, TapResult::Ignored);
    EXPECT_FALSE(round.blockSelect1());
  }
  EXPECT_EQ(round.blockAmount(), 2);
  for (int frame = 0; frame < 300; ++frame) EXPECT_FALSE(round.Tick(1 / 60.0f).showWin);
  EXPECT_EQ(round.outcome(), Outcome::Playing);
}

TEST(PairRound, TheClockRunsOnScaledTimeAndTheTimeOutLosesOnce) {
  PairRound round;
  round.StartOn(Level(90), Board(kWalled), 4, kFirst);
  EXPECT_EQ(round.maxTime(), 90.0f);
  EXPECT_EQ(round.currentTime(), 90.0f);
  for (int frame = 0; frame < 600; ++frame) round.Tick(0);  // paused: time scale 0
  EXPECT_EQ(round.currentTime(), 90.0f);
  int losesShown = 0, frames = 0;
  for (; frames < 90 * 60 + 10; ++frames) {
    const auto events = round.Tick(1 / 60.0f);
    losesShown += events.showLose;
    EXPECT_FALSE(events.reportLoss) << "the time-out itself reports nothing";
    if (frames == 90 * 60 - 10) {
      EXPECT_EQ(round.outcome(), Outcome::Playing);
    }
  }
  EXPECT_EQ(losesShown, 1);
  EXPECT_EQ(round.outcome(), Outcome::Lost);
  EXPECT_LT(round.currentTime(), 0.0f);
  EXPECT_EQ(round.Tap({3, 3}).result, TapResult::Ignored) << "no play after the time ran out";
  EXPECT_TRUE(round.TakeReport()) << "retry or quit reports the loss";
  EXPECT_FALSE(round.TakeReport());
}

TEST(PairRound, ARemovalFinishingAfterTheTimeOutReportsTheOneLoss) {
  PairRound round;
  round.StartOn(Level(1), Board(kWalled), 4, kFirst);
  round.Tick(0.9f);
  ASSERT_EQ(round.Tap({3, 3}).result, TapResult::Selected);
  ASSERT_EQ(round.Tap({3, 4}).result, TapResult::Linked);
  int reports = 0;
  for (int frame = 0; frame < 60 * 4; ++frame) reports += round.Tick(1 / 60.0f).reportLoss;
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(round.TakeReport()) << "retry or quit then adds no second loss";
}

TEST(PairRound, TheWinPanelComes2point6SecondsAfterTheLastLink) {
  PairRound round;
  round.StartOn(Level(60), Board({"AB", "AB"}), 2, kFirst);
  ASSERT_EQ(round.Tap({1, 1}).result, TapResult::Selected);
  ASSERT_EQ(round.Tap({1, 2}).result, TapResult::Linked);
  float t = 0;
  auto run = [&](float until) {
    bool shown = false;
    while (t + 1e-4f < until) {
      shown = round.Tick(0.01f).showWin || shown;
      t += 0.01f;
    }
    return shown;
  };
  EXPECT_FALSE(run(1.0f));
  ASSERT_EQ(round.Tap({2, 1}).result, TapResult::Selected);
  ASSERT_EQ(round.Tap({2, 2}).result, TapResult::Linked);
  EXPECT_EQ(round.blockAmount(), 0);
  // The first link's end comes at 2.6 s with the board already clear: no panel yet.
  EXPECT_FALSE(run(3.55f));
  EXPECT_EQ(round.outcome(), Outcome::Won);
  EXPECT_TRUE(run(3.65f));
  EXPECT_FALSE(run(8.0f)) << "once";
}

TEST(PairRound, ADealWithoutALinkablePairIsDealtAgain) {
  // 2 x 2 tiles, two pictures: the first scripted deal puts each picture on a diagonal, where
  // neither pair links; the second puts them side by side.
  LevelData level = Level(60);
  level.width = 2;
  level.height = 2;
  zembrio_test::ScriptedRandom script{{0, 0, 2, 0, 0}};
  PairRound round;
  round.Start(level, 2, script.Source());
  EXPECT_EQ(round.deals(), 2);
  EXPECT_TRUE(round.proved());
  EXPECT_TRUE(ZembrioGame::AnyLink(round.board()));
  EXPECT_EQ(round.board().Picture({1, 1}), round.board().Picture({2, 1}));
}

TEST(PairRound, TilesLeftWithoutALinkablePairAreDealtAgain) {
  // Once the A go, B and C sit on diagonals of a 2 x 2 block: no pair links.
  PairRound round;
  std::mt19937 rng(11);
  round.StartOn(Level(60), Board({"BCA", "CBA"}), 3,
                [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo)); });
  ASSERT_EQ(round.Tap({3, 1}).result, TapResult::Selected);
  ASSERT_EQ(round.Tap({3, 2}).result, TapResult::Linked);
  const auto events = round.Tick(0.25f);
  ASSERT_TRUE(events.removed);
  EXPECT_TRUE(events.redealt);
  EXPECT_TRUE(ZembrioGame::AnyLink(round.board()));
  EXPECT_EQ(round.board().tilesLeft(), 4);
  int b = 0;
  for (Cell c : {Cell{1, 1}, Cell{2, 1}, Cell{1, 2}, Cell{2, 2}}) b += round.board().Picture(c) == 1;
  EXPECT_EQ(b, 2) << "the same pictures, moved";
}

TEST(PairRound, StartingAgainCancelsTheRemovalUnderWay) {
  PairRound round;
  round.StartOn(Level(60), Board(kWalled), 4, kFirst);
  ASSERT_EQ(round.Tap({3, 3}).result, TapResult::Selected);
  ASSERT_EQ(round.Tap({3, 4}).result, TapResult::Linked);
  round.StartOn(Level(60), Board(kWalled), 4, kFirst);  // retry, next level or the picker
  for (int frame = 0; frame < 60 * 3; ++frame) {
    const auto events = round.Tick(1 / 60.0f);
    EXPECT_FALSE(events.removed);
    EXPECT_FALSE(events.showWin || events.showLose || events.reportLoss);
  }
  EXPECT_EQ(round.blockAmount(), 25);
  EXPECT_FALSE(round.board().IsBlank({3, 3}));
}

}  // namespace
