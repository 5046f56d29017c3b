// The auto-attack window and the run it starts, through the real home scene; the keep-or-drop
// rule and the typed hit count as tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/auto_gear_choice.h"
#include "home/auto_manager.h"
#include "home/compare_manager.h"
#include "home/home_scene_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

// The arguments after the text are the lowest value, the highest and the slider's present one.
// With 1, 20 and 4, "-5" is raised to 1 and "999" lowered to 20, and a number too long for an
// integer still ends at 20 instead of overflowing. Blanks around a number and a leading plus are
// accepted, but "4x" and "- 3" are no numbers as a whole and leave the 4.
TEST(AutoHits, ATypedNumberIsHeldInsideTheSlidersRangeAndAnythingElseKeepsTheSlider) {
  const struct {
    const char* typed;
    int stored;
  } cases[] = {{"7", 7},     {" 12 ", 12}, {"+3", 3},  {"999", 20}, {"99999999999999999999", 20},
               {"-5", 1},    {"0", 1},     {"abc", 4}, {"", 4},     {"4x", 4},
               {"- 3", 4}};
  for (const auto& c : cases) EXPECT_EQ(AutoManager::TypedHits(c.typed, 1, 20, 4), c.stored) << '"' << c.typed << '"';
}

// Builds a piece for slot 0 with no level set; callers that equip it fill in the slot and level
// themselves.
Gear Piece(int tier, std::vector<IAttributeItem> items) {
  Gear gear;
  gear.id = 0;
  gear.tier = tier;
  gear.itemAttribute = Attribute(std::move(items));
  return gear;
}

// A filter is complete when it has a rarity and both attributes. Then a piece below the rarity is
// dropped however strong, one with either wanted attribute is kept even at 50 against 100, and one
// without needs strictly more power: 100 against 100 is dropped, 101 is kept. With a part missing,
// power alone decides.
TEST(AutoGearChoice, TheFilterDecidesByRarityThenWantedAttributeThenPower) {
  UserDataSaveAuto complete;
  complete.rarityAuto = 2;  // epic
  complete.attributeAuto11 = IAttribute::CRIT_RATE;
  complete.attributeAuto12 = IAttribute::EVADE;
  UserDataSaveAuto rarityOnly = complete;
  // One attribute left at NONE is enough to make the whole filter incomplete, although the rarity
  // is still set.
  rarityOnly.attributeAuto12 = IAttribute::NONE;
  // A piece's tier is one above the filter's number for the same rarity: tier 3 satisfies a stored
  // 2, and the tier 2 piece below falls short of it.
  const Gear wantedEpic = Piece(3, {{IAttribute::ATK, 5.0f}, {IAttribute::CRIT_RATE, 0.01f}});
  const Gear plainEpic = Piece(3, {{IAttribute::ATK, 5.0f}, {IAttribute::HP, 40.0f}});
  const Gear wantedRare = Piece(2, {{IAttribute::EVADE, 0.01f}});
  const struct {
    const char* what;
    const UserDataSaveAuto& filter;
    const Gear& gear;
    int64_t current, offered;
    bool kept;
  } cases[] = {
      {"at the rarity with a wanted stat, weaker", complete, wantedEpic, 100, 50, true},
      {"at the rarity without one, weaker", complete, plainEpic, 100, 50, false},
      {"at the rarity without one, equal", complete, plainEpic, 100, 100, false},
      {"at the rarity without one, stronger", complete, plainEpic, 100, 101, true},
      {"below the rarity, wanted and stronger", complete, wantedRare, 10, 500, false},
      {"incomplete filter ignores rarity: stronger", rarityOnly, wantedRare, 10, 500, true},
      {"incomplete filter: equal keeps the old", rarityOnly, wantedEpic, 100, 100, false},
      {"incomplete filter: weaker", rarityOnly, wantedEpic, 100, 99, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AutoKeepsNewGear(c.filter, c.gear, c.current, c.offered), c.kept) << c.what;
}

constexpr const char* kPanel = "AutoManager/Content/Panel/";

// Hits are counted from outside the home scene, through the experience event, so the tests compare
// what really happened with what the window was asked for and with the food spent.
class AutoAttackFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
    // Each hit on the dummy raises the experience event once, which makes it a hit counter. A test
    // that changed the experience by hand would upset the count.
    Singleton<UserDataManager>::Instance().OnExpChange.Subscribe([this] { ++hits; });
  }

  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  HomeSceneManager& Home() { return driver.GetComponent<HomeSceneManager>("HomeCanvas"); }
  int64_t Food() { return Record().Inventory.GetValue(ItemKey::Food); }
  std::string Path(const char* part) { return std::string(kPanel) + part; }

  // Shown is not enough: the dropdown tests choose by position, so this also waits until the
  // window has its rarity names. As the function returns a reference, a window that is missing
  // ends the test by an exception.
  AutoManager& OpenAuto() {
    EXPECT_TRUE(driver.Click("HomeCanvas/HomeUI/BtnAuto"));
    AutoManager* window = nullptr;
    EXPECT_TRUE(driver.StepUntil([&] {
      window = Singleton<UIManager>::Instance().GetOpened<AutoManager>();
      return window && window->IsShown() && !window->rarityNames.empty();
    }, 60));
    if (!window) throw std::runtime_error("the auto window did not open");
    return *window;
  }

  // Clears the box and types the text as a player would.
  void TypeHits(const std::string& text) {
    auto& field = driver.GetComponent<engine::ui::InputField>(Path("InputAmount"));
    driver.Click(Path("InputAmount"));
    // The length is taken once, before the first key press, because the text shrinks with every
    // Backspace. The click before it puts the box in focus.
    for (size_t i = field.text().size(); i > 0; --i) driver.PressKey(engine::Key::Backspace);
    driver.Type(Path("InputAmount"), text);
  }

  // Every slot holds a piece worth nothing, so any new piece is stronger.
  void EquipWorthlessGear() {
    // Slot numbers run from 0 to kGearSlotCount - 1. An attack of 0 gives the piece no power, so
    // under an incomplete filter the first drop has to be kept whichever slot it belongs to.
    for (int id = 0; id < kGearSlotCount; ++id) {
      Gear gear = Piece(1, {{IAttribute::ATK, 0.0f}});
      gear.id = id;
      gear.level = 1;
      Record().Character.ChangeGear(gear);
    }
  }

  // Both parts are needed: a stopped run clears isAuto at once while its last hit is still being
  // played.
  bool RunOver() { return !Home().isAuto && !Home().hitInProgress(); }

  test_support::GameDriver driver;
  int hits = 0;
};

TEST_F(AutoAttackFlow, ARunStartedFromTheWindowMakesExactlyTheHitsAskedAndKeepsOrDropsByTheChosenFilter) {
  EquipWorthlessGear();
  // Food is paid per hit, so the food left at the end is a second count of the hits, independent
  // of the event.
  const int64_t cost = Singleton<GameConfigManager>::Instance().DummyConfig().consumeConfig.foodConsume.amount;
  OpenAuto();
  // The first opening clears the stored filter and shows it cleared.
  EXPECT_EQ(Record().userDataSaveAuto.rarityAuto, -1);
  EXPECT_EQ(Record().userDataSaveAuto.attributeAuto11, IAttribute::NONE);
  EXPECT_EQ(driver.LabelText(Path("Rarity/Dropdown/Label")), "none");
  auto& attack = driver.GetComponent<engine::ui::Dropdown>(Path("AttackStat/Dropdown"));
  // Guards the two fixed indexes read next.
  ASSERT_GE(attack.options.size(), 2u);
  EXPECT_EQ(attack.options[0].text, "NONE");
  EXPECT_EQ(attack.options[1].text, "ATK");

  // Option 0 is "none" and stored as -1, so option n is stored as n - 1: the third gives 2 and the
  // sixth gives 5.
  driver.ChooseDropdownOption(Path("Rarity/Dropdown"), 3);
  EXPECT_EQ(Record().userDataSaveAuto.rarityAuto, 2) << "epic";
  driver.ChooseDropdownOption(Path("Rarity/Dropdown"), 0);
  EXPECT_EQ(Record().userDataSaveAuto.rarityAuto, -1) << "none";
  driver.ChooseDropdownOption(Path("Rarity/Dropdown"), 6);
  EXPECT_EQ(Record().userDataSaveAuto.rarityAuto, 5) << "ultimate";
  // The two attribute lists fill separate fields, attack the first and defence the second. Each
  // has its own order after "NONE", so the same position means a different stat in each.
  driver.ChooseDropdownOption(Path("AttackStat/Dropdown"), 2);
  EXPECT_EQ(Record().userDataSaveAuto.attributeAuto11, IAttribute::CRIT_RATE);
  driver.ChooseDropdownOption(Path("DefenceStat/Dropdown"), 1);
  EXPECT_EQ(Record().userDataSaveAuto.attributeAuto12, IAttribute::HP);

  // Typed numbers outside the slider's range never reach the record.
  TypeHits("-5");
  // The box itself is rewritten to the value held, so the player sees 1 and not the -5 that was
  // typed.
  EXPECT_EQ(driver.LabelText(Path("InputAmount")), "1");
  EXPECT_EQ(Record().userDataSaveAuto.foodAmount, 1);
  TypeHits("99999");
  // The upper bound is the food owned, not a fixed number, and the slider has to move along with
  // the typed value.
  EXPECT_EQ(Record().userDataSaveAuto.foodAmount, Food());
  EXPECT_EQ(driver.GetComponent<engine::ui::Slider>(Path("Amount")).value(), static_cast<float>(Food()));
  TypeHits("3");
  EXPECT_EQ(Record().userDataSaveAuto.foodAmount, 3);
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/auto_window.png"));

  // A complete filter at "ultimate": nothing the first dummy drops is good enough.
  const std::vector<Gear> before = Record().Character.gears;
  const int64_t food = Food();
  const std::string caption = "HomeCanvas/HomeUI/BtnAuto";
  EXPECT_EQ(driver.LabelText(caption), HomeSceneManager::kAutoCaption);
  ASSERT_TRUE(driver.Click(Path("BtnStart")));
  // The window closes and the run begins within the press itself, while the caption is only read
  // after one more step.
  EXPECT_FALSE(Singleton<UIManager>::Instance().GetOpened<AutoManager>()->IsShown());
  EXPECT_TRUE(Home().isAuto);
  driver.Step(1);
  EXPECT_EQ(driver.LabelText(caption), HomeSceneManager::kAutoRunningCaption) << "a run under way shows on its button";
  ASSERT_TRUE(driver.StepUntil([&] { return RunOver(); }, 60 * 30));
  driver.Step(1);
  EXPECT_EQ(driver.LabelText(caption), HomeSceneManager::kAutoCaption) << "and goes when it is over";
  // Time beyond the end of the run, in which a surplus hit or a late change of gear would still
  // show up in the checks below.
  driver.AdvanceSeconds(3.0f);
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(Food(), food - 3 * cost);
  EXPECT_EQ(Record().Character.gears, before) << "every piece was below the rarity";
  // A run settles each piece by the filter and never asks the player, so the compare window was
  // not even created.
  EXPECT_EQ(Singleton<UIManager>::Instance().GetOpened<CompareManager>(), nullptr);

  // Back to "none": an incomplete filter keeps a piece only when it is stronger.
  OpenAuto();
  // The rarity alone is taken back; without it the filter is incomplete whatever attributes are
  // chosen, and only power counts.
  driver.ChooseDropdownOption(Path("Rarity/Dropdown"), 0);
  TypeHits("4");
  const Attribute& factor = Singleton<GameConfigManager>::Instance().PowerConfig().attributeFactor;
  std::vector<Gear> seen = Record().Character.gears;
  int kept = 0;
  Record().Character.OnValueChange.Subscribe([&] {
    // Pieces are matched by slot number and compared with the last snapshot, so a change in one
    // slot is never measured against another slot's piece.
    for (const Gear& now : Record().Character.gears)
      for (const Gear& old : seen)
        if (old.id == now.id && !(old == now)) {
          ++kept;
          EXPECT_LT(old.itemAttribute.GetPower(factor), now.itemAttribute.GetPower(factor)) << "slot " << now.id;
        }
    // Moves the snapshot forward, so a slot replaced twice is compared with the piece just before
    // and not with the worthless one from the start.
    seen = Record().Character.gears;
  });
  hits = 0;
  ASSERT_TRUE(driver.Click(Path("BtnStart")));
  ASSERT_TRUE(driver.StepUntil([&] { return RunOver(); }, 60 * 30));
  driver.AdvanceSeconds(3.0f);
  EXPECT_EQ(hits, 4);
  // Every slot starts worthless, so the first hit's piece must be kept; later ones may be weaker
  // than what they meet. One hit offers one piece, which limits the changes to four.
  EXPECT_GE(kept, 1) << "the first piece beats a worthless one";
  EXPECT_LE(kept, 4);
  // The starting amount was read before the first run, so the 3 hits of that run and the 4 of this
  // one are both in it.
  EXPECT_EQ(Food(), food - 7 * cost);
}

TEST_F(AutoAttackFlow, OpeningTheWindowStopsARunAndTheSliderFollowsTheFoodOwned) {
  OpenAuto();
  auto& slider = driver.GetComponent<engine::ui::Slider>(Path("Amount"));
  EXPECT_EQ(slider.maxValue(), static_cast<float>(Food()));
  driver.SetSlider(Path("Amount"), 30.0f);
  EXPECT_EQ(Record().userDataSaveAuto.foodAmount, static_cast<int>(slider.value()));
  EXPECT_EQ(driver.LabelText(Path("InputAmount")), std::to_string(static_cast<int>(slider.value())));
  // The slider has to stand above 12 before the food falls to 12, or the value would have no need
  // to be pulled down.
  ASSERT_GT(slider.value(), 12.0f);
  // Spends everything but 12: with 100 owned, 88 go. The slider's end, its value, the record and
  // the box must all follow without a step in between.
  Record().Inventory.SpentItem(ItemKey::Food, static_cast<int>(Food()) - 12);
  EXPECT_EQ(slider.maxValue(), 12.0f);
  EXPECT_EQ(slider.value(), 12.0f);
  EXPECT_EQ(Record().userDataSaveAuto.foodAmount, 12);
  EXPECT_EQ(driver.LabelText(Path("InputAmount")), "12");

  ASSERT_TRUE(driver.Click(Path("BtnStart")));
  ASSERT_TRUE(Home().isAuto);
  driver.AdvanceSeconds(2.0f);
  ASSERT_TRUE(driver.Click("HomeCanvas/HomeUI/BtnAuto"));
  // Only the run's flag drops at once. The hit being played is allowed to finish, so the count is
  // taken after it has.
  EXPECT_FALSE(Home().isAuto);
  ASSERT_TRUE(driver.StepUntil([&] { return !Home().hitInProgress(); }, 60 * 5));
  const int done = hits;
  driver.AdvanceSeconds(5.0f);
  EXPECT_EQ(hits, done) << "the hit under way completed and no other followed";
  // Twelve hits were asked for; fewer shows that the press ended the run and that it had not
  // simply finished.
  EXPECT_LT(hits, 12);
}

}  // namespace

namespace {

// AUTO then START while a hit is under way: the hit finishes and the run makes the N hits asked
// for after it, whether that hit was a hand hit or one of a run the AUTO button stopped.
TEST_F(AutoAttackFlow, AutoThenStartDuringAHitMakesTheHitsAskedAfterItWhateverKindThatHitWas) {
  EquipWorthlessGear();
  constexpr int kAsked = 3;
  for (const bool handHit : {true, false}) {
    SCOPED_TRACE(handHit ? "a hand hit under way" : "a run's hit under way");
    // The cases share one game, so the first must have ended completely or its hits would be
    // counted in the second.
    ASSERT_TRUE(RunOver());
    if (handHit) {
      ASSERT_TRUE(driver.Click("HomeCanvas/HomeUI/BtnAttack"));
    } else {
      OpenAuto();
      // Ten hits, so the run still has some to go when the AUTO button stops it; none of those
      // left over may be added to the new run.
      driver.SetSlider(Path("Amount"), 10.0f);
      ASSERT_TRUE(driver.Click(Path("BtnStart")));
    }
    // Long enough for the hit to begin and short enough for it not to have ended, which the next
    // line makes sure of.
    driver.AdvanceSeconds(0.3f);
    ASSERT_TRUE(Home().hitInProgress());
    // The hit under way has not been counted yet, so it adds one to the difference: 1 + 3 = 4 for
    // either kind of hit.
    const int before = hits;
    OpenAuto();
    driver.SetSlider(Path("Amount"), static_cast<float>(kAsked));
    // Makes sure the slider really took the number, since the run is checked against it.
    ASSERT_EQ(Record().userDataSaveAuto.foodAmount, kAsked);
    ASSERT_TRUE(Home().hitInProgress()) << "START is pressed while the hit is still under way";
    ASSERT_TRUE(driver.Click(Path("BtnStart")));
    ASSERT_TRUE(driver.StepUntil([&] { return RunOver(); }, 60 * 30));
    // The extra seconds would expose a run that went on past its number.
    driver.AdvanceSeconds(3.0f);
    EXPECT_EQ(hits - before, 1 + kAsked) << "the hit under way, then the run's " << kAsked;
    // A hand hit into a full set of worthless gear offers its piece; the next case starts clean.
    if (CompareManager* compare = Singleton<UIManager>::Instance().GetOpened<CompareManager>()) compare->Disappear();
    driver.Step(30);
  }
}

}  // namespace
