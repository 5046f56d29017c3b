/*
 * Checks what the tracking and purchase managers report to the outside: analytics events read back
 * through an event capture, and messages read back through a log capture. The event names are
 * tested by calling the singleton directly. The other tests build an engine with a headless host,
 * add the manager as a component and step frames, because the answers they look for come later
 * than the request. A capture has to exist before the calls it is to observe, so it is made ahead
 * of them.
 */
#include "foundation/services/tracking_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/services/analytics_service.h"
#include "foundation/services/purchase_manager.h"

namespace {

using Event = engine::AnalyticsEvent;

TEST(FoundationTracking, EventNamesParametersAndValues) {
  engine::Engine engine;
  engine::AnalyticsCapture sent(engine);
  auto& tracking = Singleton<TrackingManager>::Instance();
  struct Case {
    std::function<void()> call;
    Event expected;
  };
  // The Gold amount is 2^53 + 1, the first whole number a double cannot hold: passed through
  // floating point it would come out as 9007199254740992.
  const Case cases[] = {
      {[&] { tracking.SpentItem(GameItem(ItemKey::Gem, 15)); }, {"SpentItem", "Gem", "15"}},
      {[&] { tracking.CollectItem(GameItem(ItemKey::ArenaTicket, 3)); }, {"CollectItem", "ArenaTicket", "3"}},
      {[&] { tracking.CollectItem(GameItem(ItemKey::Gold, 9007199254740993)); },
       {"CollectItem", "Gold", "9007199254740993"}},
      {[&] { tracking.PassMiniGame(MiniGameType::BLOCK_PUZZLE, 5); }, {"Minigame_BLOCK_PUZZLE", "Level", "5"}},
      {[&] { tracking.PassMiniGame(MiniGameType::PIN_GAME, 1); }, {"Minigame_PIN_GAME", "Level", "1"}},
      {[&] { tracking.PassMiniGame(MiniGameType::ZEMBRIO, 12); }, {"Minigame_ZEMBRIO", "Level", "12"}},
      {[&] { tracking.UpGradeCharacter(7); }, {"Upgrade_Char_7", "", ""}},
      {[&] { tracking.EvoleCharacter(2); }, {"Evolve_Char_2", "", ""}},
      {[&] { tracking.UpGradeGear(); }, {"Upgrade_Gear", "", ""}},
      {[&] { tracking.RefreshGear(); }, {"RefreshGear", "", ""}},
      {[&] { tracking.Tower(4); }, {"TowerIndex", "Floor", "4"}},
      {[&] { tracking.Stage(31); }, {"Stage", "Stage", "31"}},
  };
  for (const auto& c : cases) {
    // Without the clear, the second row would find two events and fail on the first row's
    // leftovers.
    sent.Clear();
    c.call();
    // Fatal on purpose: the next line reads element 0, which must exist.
    ASSERT_EQ(sent.events().size(), 1u) << c.expected.name;
    EXPECT_EQ(sent.events()[0], c.expected);
  }
}

TEST(FoundationTracking, TheDependencyCheckReportsOnTheMainThreadWithoutHoldingEvents) {
  // Engine, host and captures live inside the loop body, so a log line from the first status
  // cannot satisfy the second.
  for (auto status : {engine::DependencyStatus::Available, engine::DependencyStatus::UnavailableMissing}) {
    engine::Engine engine;
    engine::HeadlessHost host(engine);
    engine::LogCapture log;
    // Set before the manager exists, so its check reads the chosen status in whichever frame it
    // runs.
    engine.Get<engine::AnalyticsService>().SetDependencyStatusForTesting(status);
    engine::AnalyticsCapture sent(engine);
    auto& tracking = engine.scene().CreateObject("TrackingManager").AddComponent<TrackingManager>();
    tracking.SpentItem(GameItem(ItemKey::Gold, 1));  // before the check: sent at once
    EXPECT_EQ(sent.events().size(), 1u);
    host.Step(2);
    if (status == engine::DependencyStatus::Available)
      EXPECT_TRUE(log.Contains("Analytics: dependencies resolved"));
    else
      EXPECT_TRUE(log.ContainsError("could not resolve all dependencies: UnavailableMissing"));
  }
}

TEST(FoundationPurchase, TheStoreAnswersPolitelyAndItsAbsenceIsSaidOnceAsInformation) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  engine::LogCapture log;
  auto& purchases = engine.scene().CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
  host.Step(3);
  EXPECT_TRUE(log.Contains("this build has no in-app store"));
  EXPECT_TRUE(log.Contains("OnInitializeFailed: PurchasingUnavailable"));
  EXPECT_EQ(purchases.m_StoreController, nullptr);

  engine::Product product{{"gems_100", engine::ProductType::Consumable}};
  EXPECT_EQ(purchases.ProcessPurchase(engine::PurchaseEventArgs{product}), engine::PurchaseProcessingResult::Complete);
  purchases.OnPurchaseFailed(product, engine::PurchaseFailureReason::UserCancelled);
  // Both texts looked for above must sit in this single record, and neither the processed purchase
  // nor the failed one may add another.
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 1u) << "said once for the run, whatever the store answers next";
  EXPECT_EQ(records[0].level, engine::LogLevel::Info) << "an expected answer, not a warning on the terminal";
  host.Step();  // the game goes on
}

TEST(FoundationPurchase, AManagerGoneBeforeTheAnswerIsNotCalled) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  engine::LogCapture log;
  auto& purchases = engine.scene().CreateObject("PurchaseManager").AddComponent<PurchaseManager>();
  host.Step();  // started: initialisation asked for
  // The destroy falls between the request and its answer. The three frames after it are enough for
  // the answer to arrive, as the previous test shows.
  engine.scene().Destroy(purchases.gameObject());
  host.Step(3);
  EXPECT_FALSE(log.Contains("OnInitializeFailed"));
}

}  // namespace
