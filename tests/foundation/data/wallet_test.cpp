/*
 * Checks a wallet of item amounts by writing its change events and its analytics events into one
 * ordered list and comparing that list with the expected sequence. The fixture starts with 10 Gold
 * and 25 Gem, and both subscriptions append to the same list, so a test sees which report came
 * first as well as what it carried. Collecting reports the change before the analytics, spending
 * does the reverse, and a refused spend reports nothing. A separate test covers the item
 * catalogue, which answers with the first entry of a kind or null.
 */
#include "foundation/data/user_inventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/analytics_service.h"
#include "foundation/data/inventory.h"
#include "foundation/data/number_text.h"

namespace {

// A wallet whose change events and analytics are written into one sequence.
class FoundationWallet : public ::testing::Test {
 protected:
  FoundationWallet() {
    wallet.items = {GameItem(ItemKey::Gold, 10), GameItem(ItemKey::Gem, 25)};
    wallet.OnItemChange.Subscribe([this](const GameItem& item) {
      calls.push_back("change " + ItemKeyName(item.key) + " " + FormatInt(item.amount));
    });
    engine.Get<engine::AnalyticsService>().AddSink([this](const engine::AnalyticsEvent& e) {
      calls.push_back("analytics " + e.name + " " + e.parameter + " " + e.value);
    });
  }

  engine::Engine engine;
  UserInventory wallet;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(FoundationWallet, CollectRaisesTheChangeThenSendsTheCollect) {
  // Two collects of 5 on top of the initial 10 give 15 and then 20. The events carry the total
  // held afterwards, not the amount added.
  wallet.CollectItem(GameItem(ItemKey::Gold, 5));
  wallet.CollectItem(GameItem(ItemKey::Gold, 5));
  EXPECT_EQ(wallet.GetValue(ItemKey::Gold), 20);
  EXPECT_EQ(calls, (Calls{"change Gold 15", "analytics CollectItem Gold 15", "change Gold 20",
                          "analytics CollectItem Gold 20"}));

  // A kind not held gets its own entry, not the caller's object.
  calls.clear();
  GameItem reward(ItemKey::Food, 30);
  wallet.CollectItem(reward);
  reward.amount = 999;
  EXPECT_EQ(wallet.GetValue(ItemKey::Food), 30);
  EXPECT_EQ(wallet.items.back(), GameItem(ItemKey::Food, 30));
  EXPECT_EQ(calls, (Calls{"change Food 30", "analytics CollectItem Food 30"}));

  // A list is collected one element at a time.
  calls.clear();
  // Gem is already held, so 25 + 1 = 26. Ruby is not, so its entry starts at 2.
  wallet.CollectItem(std::vector<GameItem>{GameItem(ItemKey::Gem, 1), GameItem(ItemKey::Ruby, 2)});
  EXPECT_EQ(calls, (Calls{"change Gem 26", "analytics CollectItem Gem 26", "change Ruby 2",
                          "analytics CollectItem Ruby 2"}));

  // A negative collect lowers what is held.
  wallet.CollectItem(GameItem(ItemKey::Gold, -25));
  EXPECT_EQ(wallet.GetValue(ItemKey::Gold), -5);
}

TEST_F(FoundationWallet, SpendSendsTheSpendThenRaisesTheChange) {
  struct Case {
    GameItem spend;
    bool ok;
    int64_t gemsAfter;
    Calls calls;
  };
  // The rows share one wallet and depend on their order: 25 - 10 leaves 15, 15 - 15 leaves 0, and
  // the later rows start from 0 Gem.
  const Case cases[] = {
      {GameItem(ItemKey::Gem, 10), true, 15, {"analytics SpentItem Gem 15", "change Gem 15"}},
      {GameItem(ItemKey::Gem, 15), true, 0, {"analytics SpentItem Gem 0", "change Gem 0"}},  // exactly all
      {GameItem(ItemKey::Gem, 1), false, 0, {}},                                             // one more
      {GameItem(ItemKey::Stone, 1), false, 0, {}},                                           // not held
      {GameItem(ItemKey::Gem, std::numeric_limits<int32_t>::min()), false, 0, {}},  // a price gone negative pays nothing
  };
  for (const auto& c : cases) {
    calls.clear();
    EXPECT_EQ(wallet.SpentItem(c.spend), c.ok) << ItemKeyName(c.spend.key) << " " << c.spend.amount;
    EXPECT_EQ(wallet.GetValue(ItemKey::Gem), c.gemsAfter);
    EXPECT_EQ(calls, c.calls);
  }
  // Neither the refused spend nor reading the value creates an entry: the value reads 0 while the
  // lookup still gives null.
  EXPECT_EQ(wallet.GetValue(ItemKey::Stone), 0);
  EXPECT_EQ(wallet.GetItemByKey(ItemKey::Stone), nullptr);
  EXPECT_TRUE(wallet.SpentItem(ItemKey::Gold, 10));
  EXPECT_FALSE(wallet.CheckingValue(ItemKey::Gold, 1));
  EXPECT_TRUE(wallet.CheckingValue(ItemKey::Gold, 0));
}

TEST_F(FoundationWallet, AmountsSaturateInsteadOfOverflowing) {
  wallet.CollectItem(GameItem(ItemKey::Gold, std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(wallet.GetValue(ItemKey::Gold), std::numeric_limits<int64_t>::max());
  // AddValue multiplies the amount: 5 with 3 gives 15, and half the maximum with 3 would pass the
  // maximum, so it stops there.
  EXPECT_EQ(GameItem(ItemKey::Stone, std::numeric_limits<int64_t>::max() / 2).AddValue(3).amount,
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(GameItem(ItemKey::Stone, 5).AddValue(3), GameItem(ItemKey::Stone, 15));
}

TEST_F(FoundationWallet, CopiesTakeTheItemsButNotTheListeners) {
  UserInventory copy = wallet;
  // The copy raises its own 10 to 11. No change line appears because the listener stayed with the
  // original, while the analytics sink hangs on the engine's service and hears both wallets.
  copy.CollectItem(GameItem(ItemKey::Gold, 1));
  EXPECT_EQ(copy.GetValue(ItemKey::Gold), 11);
  EXPECT_EQ(wallet.GetValue(ItemKey::Gold), 10);
  EXPECT_EQ(calls, (Calls{"analytics CollectItem Gold 11"}));
}

TEST(FoundationItemCatalogue, LooksUpTheFirstEntryOfAKind) {
  Inventory catalogue({{GameItem(ItemKey::Gold, 0), "icon_gold"}, {GameItem(ItemKey::Gold, 0), "second"}});
  ASSERT_NE(catalogue.GetInventoryItem(ItemKey::Gold), nullptr);
  EXPECT_EQ(catalogue.GetInventoryItem(ItemKey::Gold)->icon, "icon_gold");
  EXPECT_EQ(catalogue.GetInventoryItem(ItemKey::Gem), nullptr);
  catalogue.AddInventoryItem({GameItem(ItemKey::Gem, 0), "icon_gem"});
  EXPECT_EQ(catalogue.GetInventoryItem(ItemKey::Gem)->icon, "icon_gem");
}

}  // namespace
