// Popups open by class: made once on the first request, then shown again; requests that come
// while the first instance is being made share it; every close plays one click.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "foundation/core/game_constants.h"
#include "foundation/ui/popup_frame.h"
#include "foundation/ui/popup_shop.h"
#include "foundation/ui/toast.h"
#include "tests/foundation/services/foundation_services_scene.h"

namespace {

// A shop window that notes its own first-enable step, put in place of the shipped template.
class NotingShop : public PopupShop {
 public:
  // Points at the fixture's list and is set by the template's builder. Start uses it without a
  // null check, so it must be set before the first-enable step.
  std::vector<std::string>* notes = nullptr;

 protected:
  // The base class's step is not called, so the note is all that happens here.
  void Start() override { notes->push_back("start"); }
};

// Not listed in any catalogue.
class UnlistedPopup : public Popup {};

// Puts a noting shop behind the name PopupShop and records in one list both the callbacks and the
// first-enable step, so that tests can compare their order. The counter tells how often the
// template was really built.
class PopupsTest : public FoundationServicesTest {
 protected:
  void SetUp() override {
    Boot();
    // Registered after Boot, which provides the engine, and before the record is loaded and any
    // popup is requested. Requests ask for PopupShop and receive the derived class through the
    // shared name.
    driver.engine().Get<engine::AssetLoader>().RegisterTemplate(
        "PopupShop", engine::Template{"PopupShop", [this](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                        PopupFrame frame = BuildPopupFrame(scene, parent, "PopupShop", {400, 600});
                                        auto& shop = frame.root.AddComponent<NotingShop>();
                                        shop.notes = &notes;
                                        LinkPopup(shop, frame);
                                        AddCloseButton(scene, frame.panel, shop);
                                        ++built;
                                        return frame.root;
                                      }});
    LoadRecord();
  }

  // A request whose callback notes its name and whether the popup was shown by then.
  void Request(const std::string& name) {
    // The name is captured by value because the callback may run frames later, when the argument
    // of Request is gone.
    ui().ShowPopup<PopupShop>([this, name](PopupShop& shop) {
      notes.push_back(name + (shop.IsShown() ? " (shown)" : " (hidden)"));
      requested.push_back(&shop);
    });
  }

  std::vector<std::string> notes;
  std::vector<PopupShop*> requested;
  int built = 0;
};

TEST_F(PopupsTest, APopupIsMadeOnItsFirstRequestAndShownAgainAfterwards) {
  Request("first");
  EXPECT_TRUE(notes.empty()) << "the template loads on a later frame";
  ASSERT_TRUE(driver.StepUntil([&] { return !requested.empty(); }, 30));
  // The callback comes before the popup's own Start, so one more frame is needed for the "start"
  // note.
  driver.Step();
  EXPECT_EQ(notes, (std::vector<std::string>{"first (shown)", "start"}))
      << "shown before its callback; its own first-enable step after the callback";
  EXPECT_TRUE(driver.IsVisible("PopupShop/Content/Panel"));

  EXPECT_TRUE(driver.Click("PopupShop/Content/Panel/BtnClose"));
  EXPECT_FALSE(driver.IsVisible("PopupShop/Content"));

  Request("second");
  EXPECT_EQ(notes.back(), "second (shown)") << "an existing popup is shown and called back at once";
  ASSERT_EQ(requested.size(), 2u);
  // The same address both times: closing only hid the popup, and the second request reused it.
  EXPECT_EQ(requested[0], requested[1]);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ui().opened().size(), 1u);
  EXPECT_EQ(ui().loadedTemplateCount(), 1u);
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "start"), 1) << "its first-enable step runs once";
}

TEST_F(PopupsTest, TheShownPopupComesToTheFrontOfTheOthers) {
  Request("shop");
  ui().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti("Not enough Gem!"); });
  // Waits for both popups to be made, because the order of children means nothing until they share
  // the parent.
  ASSERT_TRUE(driver.StepUntil([&] { return ui().opened().size() == 2; }, 30));
  PopupShop& shop = *requested.at(0);
  Toast& toast = *ui().GetOpened<Toast>();
  engine::Transform& root = *shop.transform().parent();
  EXPECT_EQ(&root, toast.transform().parent());
  EXPECT_EQ(root.children().back(), &toast.transform());
  // The shop already exists, so this request moves it to the end of the children at once, with no
  // frame in between.
  Request("shop again");
  EXPECT_EQ(root.children().back(), &shop.transform());
}

TEST_F(PopupsTest, RequestsMadeBeforeTheFirstInstanceExistsShareOneInstanceInRequestOrder) {
  Request("first");
  Request("second");
  // The step puts the third request in a later frame than the first two, while the template is
  // still loading.
  driver.Step();
  Request("third");
  ASSERT_TRUE(driver.StepUntil([&] { return requested.size() == 3; }, 30));
  driver.Step();
  // One "start" after three callbacks: all the waiting requests were answered, in order, before
  // the new popup's first-enable step.
  EXPECT_EQ(notes, (std::vector<std::string>{"first (shown)", "second (shown)", "third (shown)", "start"}));
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ui().opened().size(), 1u);
  EXPECT_EQ(requested[0], requested[1]);
  EXPECT_EQ(requested[1], requested[2]);
  EXPECT_EQ(driver.scene().FindObjectsOfType<PopupShop>(true).size(), 1u);
}

TEST_F(PopupsTest, AClassWithoutACatalogueEntryOpensNothingAndSaysSoEachTime) {
  engine::LogCapture log;
  int called = 0;
  ui().ShowPopup<UnlistedPopup>([&](UnlistedPopup&) { ++called; });
  // The frames let the first request fail completely, so the second one is a new attempt and does
  // not join a pending one.
  driver.Step(5);
  ui().ShowPopup<UnlistedPopup>([&](UnlistedPopup&) { ++called; });
  driver.Step(5);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(ui().opened().empty());
  int errors = 0;
  // A find result of 0 means that the message begins with the text; a mention further in is not
  // counted.
  for (const auto& record : log.Records())
    if (record.level == engine::LogLevel::Error && record.message.find("Cannot load Asset: UnlistedPopup") == 0) ++errors;
  EXPECT_EQ(errors, 2) << "a failed request is not left waiting: the next one tries again";
}

TEST_F(PopupsTest, DisappearHidesTheContentWithOneClickAtTheButtonVolume) {
  Request("shop");
  ASSERT_TRUE(driver.StepUntil([&] { return !requested.empty(); }, 30));
  // Drops the sounds played so far, so that only those of the closing are counted.
  audio().ClearCalls();
  requested[0]->Disappear();
  EXPECT_FALSE(requested[0]->IsShown());
  EXPECT_TRUE(audio().calls().empty()) << "the click's clip loads first";
  ASSERT_TRUE(driver.StepUntil([&] { return !audio().calls().empty(); }, 30));
  // Some more frames after the first click give a second, unwanted one time to show up.
  driver.Step(3);
  ASSERT_EQ(PlayCalls().size(), 1u);
  const engine::AudioCall click = PlayCalls()[0];
  EXPECT_EQ(click.clip, "UI_Button_Click");
  // 1.2 asks for more than full volume; the mixer gives full volume.
  static_assert(GameConstants::UI_BTN_CLICK_VOLUME == 1.2f);
  EXPECT_FLOAT_EQ(click.volume, 1.0f);

  // The popup is already hidden, yet the call plays its click again, which makes two in total.
  requested[0]->Disappear();
  EXPECT_EQ(Plays("UI_Button_Click"), 2) << "a loaded click plays at once";
}

}  // namespace

namespace {

TEST(PopupsPreload, ThePreloadPathListsAndLoadsEveryLabelledTemplateAndOpeningStillWorks) {
  ServicesGame game;
  game.Boot();
  // Set between Boot and LoadRecord, so that the flag is in place when loading the record sets the
  // popups going.
  game.ui().preLoad = true;
  engine::LogCapture log;
  game.LoadRecord();
  const char* const foundationPopups[] = {"Toast", "PopupConfirmYesNo", "PopupShop"};
  // Polled frame by frame: a popup without an item in the catalogue yet counts as not listed.
  auto allListed = [&] {
    for (const char* popup : foundationPopups)
      if (!game.ui().catalogue().GetItem(popup)) return false;
    return true;
  };
  ASSERT_TRUE(game.FramesUntil(allListed, 60));
  // Every labelled template is listed; the screens' own ones are registered by their screens.
  const size_t labelled = game.driver.engine().Get<engine::AssetLoader>().catalogue().AssetsWithLabel("Popup").size();
  // The expected number comes from the label query and not from a constant, so a new labelled
  // popup does not break the test.
  EXPECT_TRUE(log.Contains("UIManager: preloading " + std::to_string(labelled) + " popup template(s)"));
  for (const char* popup : foundationPopups) {
    EXPECT_TRUE(log.Contains(std::string("UIManager: loaded ") + popup));
    EXPECT_EQ(game.ui().catalogue().GetItem(popup)->path, popup);
  }
  // At least three, for the popups named above; other labelled templates may add to the count.
  EXPECT_GE(game.ui().loadedTemplateCount(), 3u);
  bool shown = false;
  game.ui().ShowPopup<Toast>([&](Toast& toast) {
    toast.ShowNoti("ready");
    shown = true;
  });
  ASSERT_TRUE(game.FramesUntil([&] { return shown; }, 30));
  EXPECT_EQ(game.driver.LabelText("Toast/Content/Noti"), "ready");
}

}  // namespace
