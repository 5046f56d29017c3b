// The home screen as a player uses it: the real game scene in the headless host.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/render/particle_burst.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/attribute_kind.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/compare_manager.h"
#include "home/gear_panel.h"
#include "home/home_scene_manager.h"
#include "home/settings_manager.h"
#include "tests/home/home_flow_fixture.h"

namespace {

using HomeFlow = HomeFlowFixture;

// The login has already run inside the fixture's SetUp, so the body only reads its results.
TEST_F(HomeFlow, FirstLoginRefillsStampsAndSavesAndTheScreenShowsTheRecord) {
  // The stamp puts the month first: this is 4 March.
  EXPECT_EQ(Record().timeLogin, "03/04/2026 10:00:00");
  EXPECT_EQ(Record().npcRewardReceived, Singleton<GameConfigManager>::Instance().BonusGiftConfig().numPerDay);
  // The stamp must be in the stored text too, not just in the record in memory.
  EXPECT_NE(Saved().find("\"timeLogin\":\"03/04/2026 10:00:00\""), std::string::npos);
  EXPECT_TRUE(driver.IsVisible("HomeCanvas/HomeUI"));
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/DummyLevel/Text"), "Lv. 1");
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/HeroCard/UserName"), "Guest 1");
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/TopBar/Food/Amount"), std::to_string(Food()));
  EXPECT_EQ(driver.Get("HomeCanvas/HomeUI/GearCard/Content").transform().children().size(), 9u);
}

// The stamp from the boot is 10:00 on 4 March. 23:59 is still that day, so neither gifts nor stamp
// may change; 00:01, two minutes later, is a new UTC day and both must.
TEST_F(HomeFlow, ASecondLoadOnANewUtcDayRefillsOnceAndTheSameDayChangesNothing) {
  // The boot has already filled the count, so it is set to zero to make a second refill visible.
  Record().npcRewardReceived = 0;
  driver.engine().SetClock(std::make_unique<engine::ManualClock>(
      engine::DateTime(2026, 3, 4, 23, 59, 0, engine::DateTimeKind::Utc)));
  Home().SaveTimeLogin();
  EXPECT_EQ(Record().npcRewardReceived, 0);
  EXPECT_EQ(Record().timeLogin, "03/04/2026 10:00:00");
  driver.engine().SetClock(std::make_unique<engine::ManualClock>(
      engine::DateTime(2026, 3, 5, 0, 1, 0, engine::DateTimeKind::Utc)));
  Home().SaveTimeLogin();
  EXPECT_GT(Record().npcRewardReceived, 0);
  EXPECT_EQ(Record().timeLogin, "03/05/2026 00:01:00");
  EXPECT_NE(Saved().find("\"timeLogin\":\"03/05/2026 00:01:00\""), std::string::npos);
  EXPECT_NE(Saved().find("\"npcRewardReceived\":" + std::to_string(Record().npcRewardReceived)), std::string::npos);
}

// With every slot filled, a hit must ask before it replaces anything. The first hit takes the new
// piece, the second keeps the old one, and both cost food.
TEST_F(HomeFlow, AManualHitOffersTheNewPieceAndKeepAndChangeBothWork) {
  EquipEverySlot();
  const int64_t food = Food();
  ASSERT_TRUE(driver.Click(kAttack));
  // The button is locked from the press until the comparison is shown, so a second press cannot
  // start another hit in between.
  EXPECT_FALSE(driver.IsInteractable(kAttack));
  auto* impact = driver.Get("Impact").GetComponent<engine::render::ParticleBurst>();
  ASSERT_NE(impact, nullptr);
  // The sparks come some frames after the press, hence the polling instead of a check straight
  // away.
  EXPECT_TRUE(driver.StepUntil([&] { return impact->particleCount() > 0; }, 60)) << "the strike throws sparks";
  EXPECT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 200));
  EXPECT_TRUE(driver.IsInteractable(kAttack));
  EXPECT_EQ(Food(), food - Cost());
  ASSERT_TRUE(ShownCompare()->offered().has_value());
  // A copy, because the piece is compared after the click, when the window has closed and need not
  // hold the offer any longer.
  const Gear offered = *ShownCompare()->offered();

  ASSERT_TRUE(driver.Click("CompareManager/Content/Panel/New/Change"));
  EXPECT_EQ(ShownCompare(), nullptr);
  bool equipped = false;
  // The drop is random, so the whole list is searched instead of one expected slot.
  for (const Gear& g : Record().Character.gears) equipped |= g == offered;
  EXPECT_TRUE(equipped);
  EXPECT_NE(Saved().find("\"tier\":" + std::to_string(offered.tier)), std::string::npos);

  const std::vector<Gear> before = Record().Character.gears;
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 200));
  // Exact is the button that keeps the equipped pieces: the list stays as it was, yet the food of
  // this hit is still spent, which makes two costs since the start.
  ASSERT_TRUE(driver.Click("CompareManager/Content/Panel/New/Exact"));
  EXPECT_EQ(ShownCompare(), nullptr);
  EXPECT_EQ(Record().Character.gears, before);
  EXPECT_EQ(Food(), food - 2 * Cost());
  EXPECT_NE(Saved().find("{\"key\":4,\"amount\":" + std::to_string(Food()) + "}"), std::string::npos);
}

TEST_F(HomeFlow, TheComparisonHeadsItsColumnsAndShowsEveryTitleWhole) {
  EquipEverySlot();
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 200));
  const std::string current = "CompareManager/Content/Panel/Current/Gear/";
  const std::string offered = "CompareManager/Content/Panel/New/Gear/";
  EXPECT_EQ(driver.LabelText(current + "Heading"), "Equipped");
  EXPECT_EQ(driver.LabelText(offered + "Heading"), "New");
  // The smaller x is further left, so the equipped piece stands before the new one.
  EXPECT_LT(driver.ScreenCenter(current + "Heading").x, driver.ScreenCenter(offered + "Heading").x);

  // Every attribute's title fits its row unwrapped (a wrapped title showed only its first word).
  auto& title = driver.GetComponent<engine::ui::Text>(offered + "Title3");
  const float room = title.rectTransform().rect().width;
  const std::string shown = title.text();
  for (int kind = 0; kind < kAttributeKindCount; ++kind) {
    const char* name = AttributeTitle(static_cast<IAttribute>(kind));
    title.SetText(name);
    EXPECT_LE(title.preferredWidth(), room) << name;
  }
  title.SetText(shown);
  // And the values shown fit theirs.
  for (int row = 0; row < kGearPanelRows; ++row) {
    auto& value = driver.GetComponent<engine::ui::Text>(offered + "Value" + std::to_string(row));
    EXPECT_LE(value.preferredWidth(), value.rectTransform().rect().width) << value.text();
  }
}

TEST_F(HomeFlow, EscClosesTheTopWindowFirstAndAtTheHomeDoesNothing) {
  EquipEverySlot();
  // The whole stored text is kept, so any change that Esc at the bare home made to the save would
  // show.
  const std::string saved = Saved();
  driver.PressKey(engine::Key::Escape);
  EXPECT_TRUE(driver.IsVisible("HomeCanvas/HomeUI"));
  EXPECT_EQ(Singleton<UIManager>::Instance().TopWindow(), nullptr);
  EXPECT_EQ(Saved(), saved);

  const std::vector<Gear> before = Record().Character.gears;
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 200));
  // A second window over the comparison: Esc takes the front one first.
  Singleton<UIManager>::Instance().ShowPopup<SettingManager>();
  // The pointer is tested first because no settings window exists until the popup has been
  // created.
  auto settingsShown = [] {
    auto* settings = Singleton<UIManager>::Instance().GetOpened<SettingManager>();
    return settings && settings->IsShown();
  };
  ASSERT_TRUE(driver.StepUntil(settingsShown, 120));
  driver.PressKey(engine::Key::Escape);
  EXPECT_FALSE(settingsShown());
  // One Esc may close only one window: the comparison behind the settings has to be still open.
  ASSERT_NE(ShownCompare(), nullptr);
  // Backing out of the comparison keeps the equipped piece, and the next hit is possible.
  CompareManager* compare = ShownCompare();
  driver.PressKey(engine::Key::Escape);
  EXPECT_EQ(ShownCompare(), nullptr);
  EXPECT_FALSE(compare->offered().has_value()) << "the offer is declined, not left to be taken later";
  EXPECT_EQ(Record().Character.gears, before);
  // Declining must also release the attack button, or the player could not hit again.
  EXPECT_TRUE(driver.StepUntil([&] { return driver.IsInteractable(kAttack); }, 120));
}

// Food, experience and gear belong to one hit, so no save made on the way may hold some of them
// without the others. Looking at the final record alone would miss a half-finished save, so each
// save during the hit is read back.
TEST_F(HomeFlow, AHitIntoAnEmptySlotSavesItsFoodExperienceAndGearTogether) {
  ASSERT_TRUE(Record().Character.gears.empty());  // a fresh hero: the drop goes on at once
  const int64_t food = Food();
  const int exp = Record().Character.exp;
  // What one save held of the three values that must change together.
  struct Written {
    int64_t food;
    int exp;
    size_t gears;
  };
  std::vector<Written> written;
  engine::PrefsStore& prefs = driver.engine().prefs();
  // The hook runs as a save is under way, so the list gets an entry for every readable record
  // stored during the hit, in order.
  prefs.SetBeforeRenameHook([&] {
    UserDataReading reading = UserDataFromJson(prefs.GetString(UserDataManager::USER_DATA));
    if (reading.record)
      written.push_back({reading.record->Inventory.GetValue(ItemKey::Food), reading.record->Character.exp,
                         reading.record->Character.gears.size()});
  });
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(driver.StepUntil([&] { return !Home().hitInProgress(); }, 200));
  // The hook refers to locals of this test, so it is removed before they go out of scope; a later
  // save would otherwise write into a destroyed vector.
  prefs.SetBeforeRenameHook({});
  ASSERT_EQ(Record().Character.gears.size(), 1u);

  // Without a single save the loop below would pass having checked nothing.
  ASSERT_FALSE(written.empty());
  for (const Written& w : written) {
    // The food tells which side of the hit a save is on. Once the cost is gone, experience must
    // have moved and one piece must be there; before that, experience is unchanged and there are
    // no gears.
    const bool paid = w.food == food - Cost();
    EXPECT_EQ(w.exp != exp, paid) << "food " << w.food << ", experience " << w.exp;
    EXPECT_EQ(w.gears, paid ? 1u : 0u) << "food " << w.food << ", gears " << w.gears;
  }
}

TEST_F(HomeFlow, TheLargestStoredLevelsShowWithoutOverflowAndAHitStillDrops) {
  Record().Character.level = INT32_MAX;
  // The label shows the stored dummy level plus one, so the largest 32-bit value must read
  // 2147483648; a sum made in 32 bits would overflow.
  Record().SetDummyLevel(INT32_MAX);
  // The levels were written straight into the record, so the labels are refreshed by hand.
  Home().SetUserLevelData();
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/DummyLevel/Text"), "Lv. 2147483648");
  ASSERT_TRUE(Home().levelTxt);
  EXPECT_EQ(Home().levelTxt->text(), "2147483647");
  Record().SetDummyLevel(0);  // a dummy level the configuration has, so the hit rolls a tier
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(driver.StepUntil([&] { return !Home().hitInProgress(); }, 200));
  ASSERT_EQ(Record().Character.gears.size(), 1u);
  EXPECT_EQ(Record().Character.gears[0].level, INT32_MAX - 1);  // one below the hero's, as at any level
}

TEST_F(HomeFlow, AnAutoRunOfThreeHitsSpendsExactlyThreeCostsAndEnds) {
  EquipEverySlot();
  const int64_t food = Food();
  Record().userDataSaveAuto.foodAmount = 3;
  Home().StartAuto();
  EXPECT_TRUE(Home().isAuto);
  // Both conditions are needed: the run can be flagged as over while its last hit is still
  // playing, and a pause between two hits is not the end of the run.
  ASSERT_TRUE(driver.StepUntil([&] { return !Home().isAuto && !Home().hitInProgress(); }, 2000));
  // Gives a surplus fourth hit time to start and spend food, which the next check would then
  // reveal.
  driver.AdvanceSeconds(3.0f);
  EXPECT_EQ(Food(), food - 3 * Cost());
  EXPECT_EQ(ShownCompare(), nullptr);  // automatic hits decide by themselves
  // The run is over, so the next press attacks at once.
  ASSERT_TRUE(driver.Click(kAttack));
  EXPECT_TRUE(Home().hitInProgress());
}

TEST_F(HomeFlow, FoodBelowACostAboveOneRefusesTheHitAndFoodAtTheCostPaysForIt) {
  // A cost above one separates "has some food" from "has enough": with 2 in stock and a cost of 3,
  // a test for more than zero would let the hit through.
  SetCost(3);
  for (int64_t food : {0, 2}) {
    SetFood(food);
    const int exp = Exp();
    ASSERT_TRUE(driver.Click(kAttack));
    driver.Step(2);
    EXPECT_TRUE(NotEnoughFoodShown()) << food;
    EXPECT_FALSE(Home().hitInProgress()) << food;
    // Time for anything the press might have started to finish, so that a late spend or drop would
    // be caught.
    driver.AdvanceSeconds(2.0f);
    EXPECT_EQ(Food(), food);
    EXPECT_EQ(Exp(), exp) << "a refused hit gives nothing";
    EXPECT_TRUE(Record().Character.gears.empty());
  }

  // Exactly the cost must be enough, so the comparison includes equality: 3 - 3 leaves 0.
  SetFood(3);
  const int exp = Exp();
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(SettleHits());
  EXPECT_EQ(Food(), 0);
  EXPECT_EQ(Exp(), exp + ExpGain());
  // A gain of zero would make the experience checks here and in the refused case pass whatever the
  // hit did.
  ASSERT_GT(ExpGain(), 0);
  // The spend saves the record, and the experience rides along.
  EXPECT_NE(Saved().find("\"exp\":" + std::to_string(exp + ExpGain())), std::string::npos);
  EXPECT_EQ(driver.LabelText("HomeCanvas/HomeUI/TopBar/Food/Amount"), "0");
}

TEST_F(HomeFlow, ACounterOfTheTopBarFollowsOnlyItsOwnItem) {
  const std::string bar = "HomeCanvas/HomeUI/TopBar/";
  const std::string gold = driver.LabelText(bar + "Gold/Amount"), food = driver.LabelText(bar + "Food/Amount");
  // The labels are read straight after the collect with no frame stepped, so a counter has to
  // update within the call.
  Record().Inventory.CollectItem(GameItem(ItemKey::Gem, 7));
  EXPECT_EQ(driver.LabelText(bar + "Gem/Amount"), std::to_string(Record().Inventory.GetValue(ItemKey::Gem)));
  EXPECT_EQ(driver.LabelText(bar + "Gold/Amount"), gold);
  EXPECT_EQ(driver.LabelText(bar + "Food/Amount"), food);
  // Still the gold counter: a change of gold shows there, and only there.
  Record().Inventory.CollectItem(GameItem(ItemKey::Gold, 11));
  EXPECT_EQ(driver.LabelText(bar + "Gold/Amount"), std::to_string(Record().Inventory.GetValue(ItemKey::Gold)));
  EXPECT_EQ(driver.LabelText(bar + "Gem/Amount"), std::to_string(Record().Inventory.GetValue(ItemKey::Gem)));
}

// The food counter's "+" sits beside the amount, never over its digits, for the amounts a player
// holds (the digits end at the label's right edge, the label being right-aligned).
TEST_F(HomeFlow, TheFoodCountersPlusLeavesEveryDigitOfTheAmountVisible) {
  const std::string food = "HomeCanvas/HomeUI/TopBar/Food/";
  for (int64_t amount : {int64_t{0}, int64_t{100}, int64_t{9999}}) {
    SCOPED_TRACE(amount);
    // Collects the difference, which may be negative, to land on the exact amount: with 100 in
    // stock, reaching 9999 collects 9899.
    Record().Inventory.CollectItem(GameItem(ItemKey::Food, amount - Food()));
    driver.Step();
    auto& label = driver.GetComponent<engine::ui::Text>(food + "Amount");
    ASSERT_EQ(label.text(), std::to_string(amount));
    engine::ui::RectTransform& box = label.rectTransform();
    const engine::Rect onScreen = box.ScreenRect();
    // Screen pixels per layout unit, needed because the preferred sizes are in layout units while
    // the rectangles compared are on screen.
    const float scale = onScreen.width / box.rect().width;
    const float digitsWidth = label.preferredWidth() * scale, digitsHeight = label.preferredHeight() * scale;
    // The box the digits fill, not the whole label: flush with the right edge and centred
    // vertically. For a label at x 100 with width 80 and digits 30 wide, it starts at 150.
    const engine::Rect digits{onScreen.x + onScreen.width - digitsWidth, onScreen.y + (onScreen.height - digitsHeight) / 2.0f,
                              digitsWidth, digitsHeight};
    const engine::Rect plus = driver.GetComponent<engine::ui::RectTransform>(food + "BtnAdd").ScreenRect();
    // Two boxes are apart if one lies wholly to one side of the other on either axis; edges that
    // just touch count as apart.
    const bool apart = plus.x >= digits.x + digits.width || plus.x + plus.width <= digits.x ||
                       plus.y >= digits.y + digits.height || plus.y + plus.height <= digits.y;
    EXPECT_TRUE(apart) << "digits x " << digits.x << ".." << digits.x + digits.width << ", y " << digits.y << ".."
                       << digits.y + digits.height << "; plus x " << plus.x << ".." << plus.x + plus.width << ", y "
                       << plus.y << ".." << plus.y + plus.height;
  }
}

// A quit right after the first login's stamp is saved must not lose the day's gifts or the
// switched-on sound: the first stored record with the stamp already holds them.
TEST(HomeFirstLogin, TheStoredRecordThatFirstHoldsTheStampHoldsTheGiftsAndTheSoundSwitches) {
  std::string prefs;
  {
    // The first game lives in its own block so that it is destroyed before the second one boots;
    // only its stored text is carried over.
    test_support::GameDriver earlier;
    ASSERT_TRUE(test_support::BootGame(earlier));
    UserData& record = Singleton<UserDataManager>::Instance().GetUserData();
    // Without a stamp the next boot counts as a first login. Gifts and sound are set to the
    // opposite of what that login gives, so the right values can only come from it.
    record.timeLogin.reset();
    record.npcRewardReceived = 0;
    record.sound.music = false;
    record.sound.sound = false;
    // Quit comes before the text is taken, so that the edited record is what the second game
    // loads.
    earlier.engine().NotifyQuit();
    prefs = earlier.SavedPrefs();
  }
  test_support::GameDriver::Options stored;
  stored.prefsFile = prefs;
  test_support::GameDriver driver(stored);
  std::vector<std::string> saves;
  engine::PrefsStore& store = driver.engine().prefs();
  // Set before the boot, because the login and its saves happen during it.
  store.SetBeforeRenameHook([&] { saves.push_back(store.GetString(UserDataManager::USER_DATA)); });
  ASSERT_TRUE(test_support::BootGame(driver));

  std::optional<UserData> stamped;
  // The earliest save with the stamp is what a quit at that moment would leave behind. Later saves
  // could hide a gap, so the search stops at the first match.
  for (const std::string& text : saves) {
    UserDataReading reading = UserDataFromJson(text);
    if (reading.record && reading.record->timeLogin == "03/04/2026 10:00:00") {
      stamped = std::move(reading.record);
      break;
    }
  }
  ASSERT_TRUE(stamped.has_value()) << saves.size() << " saves, none with the stamp";
  EXPECT_EQ(stamped->npcRewardReceived, Singleton<GameConfigManager>::Instance().BonusGiftConfig().numPerDay);
  EXPECT_TRUE(stamped->sound.MusicStatus());
  EXPECT_TRUE(stamped->sound.SoundStatus());
}

// Every window the home opens can be closed with its corner button, which lies wholly on the
// canvas, however wide or tall the window's panel is.
TEST_F(HomeFlow, EveryWindowsCloseButtonLiesWhollyOnTheCanvasAndClosesWithOneClick) {
  // A home button and the object name of the window it opens.
  struct Case {
    const char* button;
    const char* window;
  };
  const Case cases[] = {
      {"BtnUpgradeDummy", "UpgradeManager"}, {"BtnChapterRewards", "PopupRewardPreview"},
      {"BtnAscend", "PopupAscend"},          {"BtnPvp", "PvPManager"},
      {"BtnDetailStat", "DetailManager"},    {"BtnNpcReward", "PopupNpcReward"},
      {"BtnPve", "PopupPvE"},                {"BtnAuto", "AutoManager"},
  };
  const engine::Vector2 screen = driver.engine().Get<engine::render::Renderer>().ScreenSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(driver.Click(std::string("HomeCanvas/HomeUI/") + c.button));
    const std::string close = std::string("UIManager/Popups/") + c.window + "/Content/Panel/BtnClose";
    // Find comes first because the window may not exist yet, and IsVisible is then not asked about
    // a missing object.
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Find(close) && driver.IsVisible(close); }, 120));
    driver.Step(30);  // the opening animation has ended
    const engine::Vector2 centre = driver.ScreenCenter(close);
    // On a screen 1080 pixels wide this is 56 pixels. Half the button is 32 units, so the points
    // tested lie 4 units inside its edges.
    const float reach = 28.0f * screen.x / 540.0f;  // most of the 64-unit button, in pixels
    for (engine::Vector2 corner : {engine::Vector2(centre.x - reach, centre.y - reach), engine::Vector2(centre.x + reach, centre.y + reach),
                                   engine::Vector2(centre.x + reach, centre.y - reach)}) {
      EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x < screen.x && corner.y < screen.y)
          << "(" << corner.x << ", " << corner.y << ") is off the canvas";
      const engine::GameObject* top = driver.TopObjectAt(corner);
      // Being on the canvas is not enough: nothing may cover the button there, and a point that
      // meets no object gives null.
      EXPECT_TRUE(top && top->name() == "BtnClose") << "the button is what a touch there meets";
    }
    engine::RecordingAudioBackend& audio = *driver.engine().Get<engine::AudioSystem>().recording();
    // Cleared after the window has opened, so the sound of the click that opened it is not
    // counted.
    audio.ClearCalls();
    ASSERT_TRUE(driver.Click(close));
    ASSERT_TRUE(driver.StepUntil([&] { return !driver.IsVisible(close); }, 120));
    driver.Step(5);
    // Each wired listener would play the sound, so a close wired twice would count 2.
    EXPECT_EQ(audio.CountCalls(engine::AudioCall::Kind::Play, "UI_Button_Click"), 1) << "the close is wired once";
    // A shortcut may have opened its window over another one: back to the bare home.
    for (int i = 0; i < 3; ++i) {
      driver.PressKey(engine::Key::Escape);
      driver.Step(30);
    }
  }
}

}  // namespace
