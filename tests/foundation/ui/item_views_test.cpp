/*
 * Checks two small item views on engine objects: one shows the amount of a single item kind and
 * passes on presses of its add button, the other shows a price with its icon. The tests wire the
 * button, texts and image by hand before using a view. The amount view needs a frame before its
 * button is bound, while the price view takes its icon from the game data manager's catalogue,
 * which therefore has to be created first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"
#include "engine/render/sprite_library.h"
#include "foundation/core/game_data_manager.h"
#include "foundation/ui/item_amount_ui.h"
#include "foundation/ui/price_ui.h"

namespace {

TEST(FoundationItemViews, AmountViewShowsItsKindAndAsksForMore) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  auto& row = engine.scene().CreateObject("GemRow");
  auto& view = row.AddComponent<ItemAmountUI>();
  view.btnAdd = row.AddComponent<engine::ui::Button>().RefAs<engine::ui::Button>();
  view.txtAmount = engine.scene().CreateObject("Amount").AddComponent<engine::ui::Text>().RefAs<engine::ui::Text>();
  view.itemKey = ItemKey::Gem;
  std::vector<ItemKey> asked;
  view.OnAddItem.Subscribe([&](ItemKey key) { asked.push_back(key); });

  view.btnAdd->onClick.Invoke();  // before the first enable step: not bound yet
  host.Step();
  view.btnAdd->onClick.Invoke();
  // A single entry shows that the press before the step was dropped and not kept for later.
  EXPECT_EQ(asked, (std::vector<ItemKey>{ItemKey::Gem}));

  view.txtAmount->SetText("-");
  // A change of another kind must leave the dash in place.
  view.OnItemChange(GameItem(ItemKey::Gold, 500));
  EXPECT_EQ(view.txtAmount->text(), "-");
  view.OnItemChange(GameItem(ItemKey::Gem, 9000000000));
  EXPECT_EQ(view.txtAmount->text(), "9000000000");
}

TEST(FoundationItemViews, PriceShowsTheCatalogueIconAndTheAmount) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  // The catalogue holds Gem only, which makes Ruby the missing entry at the end.
  engine.scene().CreateObject("GameDataManager").AddComponent<GameDataManager>(GameDataManagerData{
      {}, Inventory({{GameItem(ItemKey::Gem, 0), "icon_gem"}}), {}, {}, {}, ""});
  auto& object = engine.scene().CreateObject("Price");
  auto& price = object.AddComponent<PriceUI>();
  price.icon = object.AddComponent<engine::ui::Image>().RefAs<engine::ui::Image>();
  price.txtAmount = engine.scene().CreateObject("Amount").AddComponent<engine::ui::Text>().RefAs<engine::ui::Text>();

  price.UpdateValue(GameItem(ItemKey::Gem, 20));
  ASSERT_NE(price.icon->sprite(), nullptr);
  EXPECT_EQ(price.icon->sprite()->name, "icon_gem");
  EXPECT_EQ(price.txtAmount->text(), "20");
  // Prices stop at the largest 32-bit value, unlike the amount view, which shows 9000000000 in
  // full.
  price.UpdateValue(GameItem(ItemKey::Gem, 5000000000));
  EXPECT_EQ(price.txtAmount->text(), "2147483647");

  engine::LogCapture log;
  // A missing entry must also clear the gem icon set earlier, so that no wrong picture stays
  // beside the price.
  price.Init(ItemKey::Ruby);
  EXPECT_EQ(price.icon->sprite(), nullptr);
  EXPECT_TRUE(log.ContainsError("PriceUI: the item catalogue has no entry for Ruby"));
}

}  // namespace
