// Pointer rules as a player meets them: what is on top gets the press, blockers and switched-off
// widgets stop clicks, drags and enters come in a fixed order, the up goes to what was pressed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using namespace ui_test;
using Log = std::vector<std::string>;

// All logging components of a test are handed the same list, so the relative order of events on
// different objects can be checked, not just the events of each one.
class PointerRulesTest : public ::testing::Test {
 protected:
  test_support::GameDriver driver;
  Scene& scene = driver.scene();
  std::shared_ptr<Log> log = std::make_shared<Log>();
  // Canvas-plane point to screen pixels for the default 540 x 960 overlay canvas.
  static Vector2 Screen(Vector2 canvas) { return {270.0f + canvas.x, 480.0f - canvas.y}; }
  // Entries read as object name, dot, event, so objects in one test need distinct names.
  EventLog& Logged(GameObject& go) { return go.AddComponent<EventLog>(log); }
};

TEST_F(PointerRulesTest, TheTargetDrawnLastGetsThePressAndAChildBubblesToItsButton) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  int clicksA = 0, clicksB = 0;
  MakeButton(scene, canvas, "A", {0, 0}).onClick.Subscribe([&] { ++clicksA; });
  ui::Button& b = MakeButton(scene, canvas, "B", {30, 0});  // overlaps A, later sibling: on top
  b.onClick.Subscribe([&] { ++clicksB; });
  MakeLabel(scene, b.gameObject(), "Label", "B", {40, 20});  // the label is a raycast target too

  // The point is 10 right of A's centre and 20 left of B's, inside both. Only one button may
  // react, which is why both counters are checked.
  driver.ClickAt(Screen({10, 0}));  // inside both
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 1);
  // The topmost hit is the label, a child of B. It does not handle the click itself, so the click
  // climbs to the nearest parent that does.
  EXPECT_EQ(driver.TopObjectAt(Screen({30, 0}))->name(), "Label");
  EXPECT_TRUE(driver.Click("Canvas/B/Label"));
  EXPECT_EQ(clicksB, 2) << "a click on the label reaches its button";
  driver.ClickAt(Screen({-45, 0}));  // only A is there
  EXPECT_EQ(clicksA, 1);

  // Reordering siblings changes what is on top.
  b.transform().SetAsFirstSibling();
  driver.ClickAt(Screen({10, 0}));
  EXPECT_EQ(clicksA, 2);
}

TEST_F(PointerRulesTest, CanvasesStackByModeAndSortingOrder) {
  GameObject& high = MakeCanvas(scene, "High", 5);
  GameObject& low = MakeCanvas(scene, "Low", 1);
  // The order of 100 is far above both overlays on purpose: if order alone decided, this canvas
  // would win the first click.
  GameObject& world = MakeCanvas(scene, "CameraCanvas", 100);
  // A camera canvas without a camera acts as an overlay; give it one so it sorts with the world.
  GameObject& camObject = scene.CreateObject("Main Camera");
  auto& cam = camObject.AddComponent<engine::render::Camera>();
  cam.isMain = true;
  camObject.transform().SetPosition({0, 0, -10});
  auto& worldCanvas = *world.GetComponent<ui::Canvas>();
  worldCanvas.SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
  worldCanvas.SetWorldCamera(&cam);
  worldCanvas.SetPlaneDistance(1);
  // One counter per canvas, with all three buttons at the same spot. Hiding the winner after each
  // click uncovers the next canvas in the stack.
  int hits[3] = {};
  MakeButton(scene, high, "H", {0, 0}).onClick.Subscribe([&] { ++hits[0]; });
  MakeButton(scene, low, "L", {0, 0}).onClick.Subscribe([&] { ++hits[1]; });
  MakeButton(scene, world, "W", {0, 0}).onClick.Subscribe([&] { ++hits[2]; });

  driver.ClickAt(Screen({0, 0}));
  EXPECT_EQ(hits[0], 1) << "the overlay with the higher order is on top, though made first";
  high.SetActive(false);
  driver.ClickAt(Screen({0, 0}));
  EXPECT_EQ(hits[1], 1) << "any overlay is above a camera canvas, whatever its order";
  low.SetActive(false);
  driver.ClickAt(Screen({0, 0}));
  EXPECT_EQ(hits[2], 1);
  EXPECT_EQ(driver.ScreenCenter("CameraCanvas/W"), Screen({0, 0})) << "a camera canvas fills the screen too";
}

TEST_F(PointerRulesTest, BlockersSwitchedOffWidgetsAndGroupsDecideWhatAClickReaches) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  int clicks = 0;
  ui::Button& button = MakeButton(scene, canvas, "Button", {0, 0});
  button.onClick.Subscribe([&] { ++clicks; });
  // Added after the button, so it lies above it, and it covers the whole 540 x 960 screen.
  GameObject& popup = MakeRect(scene, canvas, "Popup", {0, 0}, {540, 960});
  GameObject& blocker = MakeImage(scene, popup, "Blocker", {0, 0}, {540, 960});
  blocker.GetComponent<ui::Image>()->SetColor(engine::Color::Clear());  // invisible, still blocks

  // Click reports whether the pointer reached the named object, not whether a handler ran. It is
  // false here because the blocker was hit, and true further down for a button that is switched
  // off.
  EXPECT_FALSE(driver.Click("Canvas/Button"));
  EXPECT_EQ(clicks, 0) << "a modal blocker over the button takes the press";

  // The group is on the popup while the image that blocks is its child, so the setting has to
  // reach down the hierarchy.
  auto& group = popup.AddComponent<ui::CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_TRUE(driver.Click("Canvas/Button"));
  EXPECT_EQ(clicks, 1) << "a group that does not block lets the pointer through to what is below";

  // With the popup gone, the remaining checks depend on the button's own state alone.
  popup.SetActive(false);
  button.SetInteractable(false);
  EXPECT_FALSE(driver.IsInteractable("Canvas/Button"));
  EXPECT_TRUE(driver.Click("Canvas/Button")) << "a switched-off button is still hit";
  EXPECT_EQ(clicks, 1) << "but does nothing";

  // Under a non-interactable group the button is off too, whatever its own switch says.
  button.SetInteractable(true);
  // A group on the button's own object counts as well as one on a parent. Switching it back on
  // restores the button without touching the button's own flag.
  auto& buttonGroup = button.gameObject().AddComponent<ui::CanvasGroup>();
  buttonGroup.SetInteractable(false);
  EXPECT_FALSE(driver.IsInteractable("Canvas/Button"));
  driver.Click("Canvas/Button");
  EXPECT_EQ(clicks, 1);
  buttonGroup.SetInteractable(true);
  driver.Click("Canvas/Button");
  EXPECT_EQ(clicks, 2);

  // A faded-out group still catches pointers unless it stops blocking them.
  buttonGroup.SetAlpha(0);
  EXPECT_FALSE(driver.IsVisible("Canvas/Button"));
  driver.Click("Canvas/Button");
  EXPECT_EQ(clicks, 3);
}

TEST_F(PointerRulesTest, ADragSendsUpBeforeEndDragAndShortMovesStayClicks) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  GameObject& shape = MakeImage(scene, canvas, "Shape", {0, 0}, {100, 100});
  EventLog& events = Logged(shape);

  // Six steps of 10 pixels carry the pointer from the centre to x = 60, past the shape's edge at
  // 50. That places the Exit between two stretches of Drag.
  driver.Drag(Screen({0, 0}), Screen({60, 0}), 6);
  EXPECT_EQ(*log, (Log{"Shape.Enter", "Shape.Down", "Shape.BeginDrag", "Shape.Drag", "Shape.Exit", "Shape.Drag",
                       "Shape.Up", "Shape.EndDrag"}))
      << "the finger leaves the shape past x=50: the drag goes on, the up comes before the end, no click";
  // A run of Drag events shows as a single entry in the log, so the number of drags is checked on
  // the component instead.
  EXPECT_GE(events.drags, 5);

  log->clear();
  // The move is about 7 pixels long, sqrt(25 + 25), so no drag begins and the release counts as a
  // click.
  driver.Drag(Screen({0, 0}), Screen({5, 5}), 2);  // below the 10-pixel threshold
  EXPECT_EQ(*log, (Log{"Shape.Enter", "Shape.Down", "Shape.Up", "Shape.Click", "Shape.Exit"}));

  log->clear();
  // The 40-pixel path starts and ends inside the shape. The object dragged is also the one
  // pressed, so its click survives and comes between Up and EndDrag.
  driver.Drag(Screen({-20, 0}), Screen({20, 0}), 4);  // a drag released over the shape
  EXPECT_EQ(*log, (Log{"Shape.Enter", "Shape.Down", "Shape.BeginDrag", "Shape.Drag", "Shape.Up", "Shape.Click",
                       "Shape.EndDrag", "Shape.Exit"}));
}

TEST_F(PointerRulesTest, EnterAndExitComeWhilePressedAndTheUpGoesToThePressedObject) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // Centres are 100 apart and widths 80, so the dots never overlap and each move below lands in
  // the middle of exactly one.
  for (int i = 0; i < 3; ++i) Logged(MakeImage(scene, canvas, "Dot" + std::to_string(i), {i * 100.0f, 0}, {80, 80}));

  // The hover change is sent before the drag: Dot0 exits and Dot1 enters, and only then does Dot0
  // begin dragging. On release the order is Up for the pressed dot, Drop for the one underneath,
  // then EndDrag.
  driver.Press(Screen({0, 0}));
  driver.MoveTo(Screen({100, 0}));
  driver.MoveTo(Screen({200, 0}));
  driver.Release(Screen({200, 0}));
  EXPECT_EQ(*log, (Log{"Dot0.Enter", "Dot0.Down", "Dot0.Exit", "Dot1.Enter", "Dot0.BeginDrag", "Dot0.Drag",
                       "Dot1.Exit", "Dot2.Enter", "Dot0.Drag", "Dot0.Up", "Dot2.Drop", "Dot0.EndDrag", "Dot2.Exit"}))
      << "the dots under the finger see enter and exit; the drag and the up stay with the dot pressed; no click";

  // Dots that only take presses and enters (no drag handler) see the same enters and exits.
  log->clear();
  // This row sits 200 below the dots, which reach only 40 from their centres, so the earlier
  // objects cannot take these presses.
  GameObject& a = MakeImage(scene, canvas, "A", {0, -200}, {80, 80});
  a.AddComponent<PressLog>(log);
  GameObject& b = MakeImage(scene, canvas, "B", {100, -200}, {80, 80});
  b.AddComponent<PressLog>(log);
  driver.Press(Screen({0, -200}));
  driver.MoveTo(Screen({100, -200}));
  driver.Release(Screen({100, -200}));
  EXPECT_EQ(*log, (Log{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(PointerRulesTest, EnterAndExitFollowTheHierarchyUpToTheCommonParent) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // Left and Right are children of this panel and lie fully inside it, so the pointer never leaves
  // the panel while it moves between them.
  GameObject& panel = MakeImage(scene, canvas, "Panel", {0, 0}, {400, 200});
  Logged(panel);
  GameObject& left = MakeImage(scene, panel, "Left", {-100, 0}, {100, 100});
  Logged(left);
  GameObject& right = MakeImage(scene, panel, "Right", {100, 0}, {100, 100});
  Logged(right);
  driver.Press(Screen({-100, 0}));
  driver.MoveTo(Screen({100, 0}));
  driver.Release(Screen({100, 0}));
  // Enters run from the innermost object outward, Left before Panel, and so do the exits at the
  // end. The move from Left to Right stops at their common parent, so Panel gets nothing then.
  EXPECT_EQ(*log, (Log{"Left.Enter", "Panel.Enter", "Left.Down", "Left.Exit", "Right.Enter", "Left.BeginDrag",
                       "Left.Drag", "Left.Up", "Right.Drop", "Left.EndDrag", "Right.Exit", "Panel.Exit"}))
      << "the panel holds both: it sees one enter and one exit";
}

TEST_F(PointerRulesTest, DraggingAScrollListCancelsTheClickOfTheButtonPressed) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  GameObject& view = MakeImage(scene, canvas, "List", {0, 0}, {300, 200});
  view.AddComponent<ui::RectMask2D>();
  auto& scroll = view.AddComponent<ui::ScrollRect>();
  GameObject& content = MakeRect(scene, view, "Content", {0, 0}, {300, 600});
  auto& contentRect = *content.GetComponent<ui::RectTransform>();
  // Stretched along the view's top edge, the content takes the view's width of 300 and hangs down
  // 600. That leaves 600 - 200 = 400 of scroll range.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 600});
  contentRect.SetAnchoredPosition({0, 0});
  scroll.SetContent(&contentRect);
  int clicks = 0;
  ui::Button& row = MakeButton(scene, content, "Row", {0, -50}, {300, 100});
  // The position is set again after the anchors because it is measured from them. The row's centre
  // then sits 50 below the content's top, which is canvas y 100 - 50 = 50.
  row.GetComponent<ui::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  row.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, -50});
  row.onClick.Subscribe([&] { ++clicks; });
  // Records presses but handles no drags, so the drag goes up to the list. The row then loses its
  // press, unlike a shape that handles its own drag.
  row.gameObject().AddComponent<PressLog>(log);

  const Vector2 onRow = driver.ScreenCenter("Canvas/List/Content/Row");
  EXPECT_EQ(onRow, Screen({0, 50}));
  driver.ClickAt(onRow);
  EXPECT_EQ(clicks, 1);

  log->clear();
  // Five steps of 30 pixels. The first passes the drag threshold and becomes the starting point,
  // so the content moves 150 - 30 = 120. The normalized position is 1 at the top, hence 1 - 120 /
  // 400 = 0.7.
  driver.Drag(onRow, onRow + Vector2{0, -150}, 5);  // finger moves up the screen: content scrolls up
  EXPECT_EQ(clicks, 1) << "a drag is not a click";
  EXPECT_EQ((*log)[1], "Row.Down");
  EXPECT_EQ((*log)[2], "Row.Up") << "the row is released as soon as the list starts to move";
  EXPECT_NEAR(contentRect.anchoredPosition().y, 120.0f, 0.01f) << "the list follows from where the drag began (30 px in)";
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.7f, 1e-4f);
  // The row's centre has moved to canvas y 50 + 120 = 170, so it spans 120 to 220 and would cover
  // this point. The view ends at 100, which shows that the mask limits hits as well as drawing.
  EXPECT_EQ(driver.TopObjectAt(Screen({0, 200})), nullptr) << "the row, now above the view, is clipped away";

  // The row has scrolled away from this start point, so the press lands on the list's own image.
  // The pull goes far beyond the 400 units of range and has to stop there.
  driver.Drag(onRow, onRow + Vector2{0, -1000}, 5);
  EXPECT_NEAR(contentRect.anchoredPosition().y, 400.0f, 0.01f) << "clamped at the list's end";
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
}

// Ignores the point and returns whatever the test has set, so a hit on the world needs no
// geometry. A null target means nothing is picked, and the picker does not own the object.
class FixedPicker : public ui::WorldPicker {
 public:
  GameObject* target = nullptr;
  GameObject* Pick(Vector2) override { return target; }
};

TEST_F(PointerRulesTest, WorldObjectsArePickedOnlyWhereNoWidgetIs) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // The crate has no rectangle or graphic, so the picker is the only way for the pointer to find
  // it. The canvas is there from the start, and while it is empty it does not block the world.
  GameObject& crate = scene.CreateObject("Crate");
  Logged(crate);
  FixedPicker picker;
  picker.target = &crate;
  auto& events = driver.engine().Get<ui::EventSystem>();
  events.AddWorldPicker(&picker);

  driver.ClickAt(Screen({0, 0}));
  EXPECT_EQ(*log, (Log{"Crate.Enter", "Crate.Down", "Crate.Up", "Crate.Click", "Crate.Exit"}));
  log->clear();
  MakeImage(scene, canvas, "Panel", {0, 0}, {200, 200});
  driver.ClickAt(Screen({0, 0}));
  EXPECT_TRUE(log->empty()) << "a widget over the world takes the pointer";
  EXPECT_TRUE(events.IsPointerOverUi(Screen({0, 0})));
  // The event system was given a pointer to a local object and outlives this function, so the
  // picker must be unregistered before it goes out of scope. The checks above do not return early,
  // so this line is reached even when one of them fails.
  events.RemoveWorldPicker(&picker);
}

}  // namespace
