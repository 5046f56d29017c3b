// The game binary killed with SIGKILL right after each reward claim, as a player's phone kills an
// app, and started again: every claim is paid exactly once. The claims are played by an input
// script; the kill comes as soon as the store has written the claim's save.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_reader.h"
#include "foundation/data/game_config_reader.h"
#include "foundation/data/user_data_json.h"
#include "tests/foundation/foundation_test_support.h"
#include "tests/home/reward_flow_support.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using reward_flow::Wallet;

// Points of the 540 x 960 canvas.
constexpr const char* kOpenChapterRewards = "tap 146 234";  // the home's Pass shortcut
constexpr const char* kOpenDailyGift = "tap 232 234";       // the home's Gift button
constexpr const char* kClaimChapter1 = "tap 452 258";
constexpr const char* kClaimChapter3 = "tap 452 750";
constexpr const char* kGiftByGems = "tap 382 640";
constexpr const char* kGiftByAdvertisement = "tap 158 640";
constexpr const char* kCloseAdvertisement = "tap 450 52";

class RewardKillCli : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(test_support::GameBinary())) << "hero-trainer is not built";
    GameConfigProblems problems;
    config = ReadGameConfig(ShippedFile("config/game_config.json"), problems);
    ASSERT_NE(config, nullptr);
    // A first run makes the save; three chapters are then won.
    ASSERT_EQ(test_support::RunProgram({test_support::GameBinary().string(), "--data-dir", data.string(), "--headless",
                                        "--frames", "30"},
                                       logs.path() / "first.txt"),
              0);
    UserData record = Saved();
    record.SetCurrentStage(31);
    // A login stamp ahead of the machine's clock: no daily refill while the test runs, whatever
    // the hour.
    record.timeLogin = "01/01/2100 00:00:00";
    record.npcRewardReceived = 3;
    Store(record);
  }

  UserData Saved() {
    auto prefs = engine::ParseJson(test_support::ReadFileText(data.path() / "prefs.json"));
    if (!prefs || !prefs->contains("USER_DATA")) return UserData();
    UserDataReading reading = UserDataFromJson(engine::ReadString((*prefs)["USER_DATA"]).value_or(""));
    return reading.record ? *reading.record : UserData();
  }
  void Store(UserData record) {
    auto prefs = engine::ParseJson(test_support::ReadFileText(data.path() / "prefs.json"));
    ASSERT_TRUE(prefs);
    record.Character.SetConfig(config->CharacterConfig(), config->GearConfig());
    (*prefs)["USER_DATA"] = UserDataToJson(record, config->PowerConfig().attributeFactor);
    std::ofstream(data.path() / "prefs.json", std::ios::binary | std::ios::trunc) << prefs->dump();
  }

  // Plays the steps (one "at F step" line each), and kills the game with SIGKILL as soon as a
  // save of the store satisfies `done`. False when no such save came.
  bool PlayAndKillAfter(const std::vector<std::string>& steps, const std::function<bool(const UserData&)>& done) {
    const fs::path script = work.path() / "play.txt";
    {
      std::ofstream out(script);
      for (const std::string& step : steps) out << step << "\n";
    }
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, data.string().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) return false;
    const pid_t game = test_support::StartProgram({test_support::GameBinary().string(), "--data-dir", data.string(),
                                                   "--headless", "--frames", "100000", "--script", script.string()},
                                                  logs.path() / "run.txt", work.path());
    bool seen = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!seen && game > 0 && std::chrono::steady_clock::now() < deadline) {
      pollfd wait{watch, POLLIN, 0};
      if (poll(&wait, 1, 200) <= 0) continue;  // woken by the store's writes only
      char events[4096];
      if (read(watch, events, sizeof events) <= 0) continue;
      seen = done(Saved());
    }
    if (game > 0) kill(game, SIGKILL);
    close(watch);
    test_support::WaitForExit(game);
    return seen;
  }

  const ChapterConfig& Chapter(int n) const { return config->CampaignConfig().chapterConfigs.at(static_cast<size_t>(n - 1)); }

  std::shared_ptr<GameConfig> config;
  test_support::TempDir data{"ht-kill-data"};
  test_support::TempDir work{"ht-kill-work"};
  test_support::TempDir logs{"ht-kill-log"};
};

TEST_F(RewardKillCli, EachClaimKilledRightAfterIsPaidOnceWhenTheGameStartsAgain) {
  Wallet expected = Wallet::Of(Saved());
  const std::vector<GameItem>& gift = config->BonusGiftConfig().rewards;
  const GameItem price = config->BonusGiftConfig().price;
  // The kill comes right after the first save that pays something.
  auto paid = [&](const Wallet& before) { return [before](const UserData& r) { return Wallet::Of(r) != before; }; };
  auto log = [&] { return test_support::ReadFileText(logs.path() / "run.txt"); };

  // Chapter 3 first.
  ASSERT_TRUE(PlayAndKillAfter({std::string("at 150 ") + kOpenChapterRewards, std::string("at 240 ") + kClaimChapter3},
                               paid(expected)))
      << log();
  expected = expected.Plus(Chapter(3).standardRewards);
  EXPECT_EQ(Wallet::Of(Saved()), expected) << "chapter 3 paid once";
  EXPECT_TRUE(Saved().claimProcess.IsChapterRewardClaimed(3)) << "in the save that paid it";

  // Chapter 3 tapped again (its button is gone), then chapter 1: only chapter 1 pays.
  ASSERT_TRUE(PlayAndKillAfter({std::string("at 150 ") + kOpenChapterRewards, std::string("at 240 ") + kClaimChapter3,
                                std::string("at 300 ") + kClaimChapter1},
                               paid(expected)))
      << log();
  expected = expected.Plus(Chapter(1).standardRewards);
  EXPECT_EQ(Wallet::Of(Saved()), expected) << "chapter 1 paid once, chapter 3 not again";
  EXPECT_TRUE(Saved().claimProcess.IsChapterRewardClaimed(1));
  EXPECT_FALSE(Saved().claimProcess.IsChapterRewardClaimed(2)) << "still owed";

  // A daily gift for gems, then one for an advertisement watched to its end.
  ASSERT_TRUE(PlayAndKillAfter({std::string("at 150 ") + kOpenDailyGift, std::string("at 240 ") + kGiftByGems},
                               paid(expected)))
      << log();
  expected = expected.Plus(gift).Plus({price}, -1);
  EXPECT_EQ(Wallet::Of(Saved()), expected) << "a gift for its price, once";
  EXPECT_EQ(Saved().npcRewardReceived, 2) << "in the save that paid it";
  ASSERT_TRUE(PlayAndKillAfter({std::string("at 150 ") + kOpenDailyGift, std::string("at 400 ") + kGiftByAdvertisement,
                                std::string("at 800 ") + kCloseAdvertisement},
                               paid(expected)))
      << log();
  expected = expected.Plus(gift);
  EXPECT_EQ(Wallet::Of(Saved()), expected) << "a gift for the advertisement, once";
  EXPECT_EQ(Saved().npcRewardReceived, 1) << "in the save that paid it";
}

}  // namespace
