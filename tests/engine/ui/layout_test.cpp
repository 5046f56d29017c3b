// Where elements land: scaler math, anchors and pivots, canvas modes, layout groups and fitters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using namespace ui_test;
using engine::Rect;
using Scaler = engine::ui::CanvasScaler;

// Compares within a hundredth of a pixel, because scaled layouts rarely give exact floats. The
// text names the failing step when one test checks several rectangles.
void ExpectRectNear(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// Every row shares a reference of 720 x 1080 and a fixed factor of 2, so the expected values
// follow from the mode, the weight and the screen size.
TEST(CanvasScalerMath, FactorsTable) {
  struct Case {
    Scaler::ScaleMode mode;
    Scaler::ScreenMatchMode match;
    float matchWeight;
    Vector2 screen;
    float expected;
  };
  using M = Scaler::ScreenMatchMode;
  // A 540 x 960 screen gives 540 / 720 = 0.75 by width and 960 / 1080 = 0.889 by height. Weight 0
  // takes the first, weight 1 the second, and 0.5 their geometric mean, sqrt(0.75 x 0.889) =
  // 0.816. Expand takes the smaller ratio and Shrink the larger. An empty screen must give 1, not
  // 0.
  const Case cases[] = {
      {Scaler::ScaleMode::ConstantPixelSize, M::MatchWidthOrHeight, 0, {540, 960}, 2.0f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0.5f, {540, 960}, 0.8164966f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0.0f, {540, 960}, 0.75f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 1.0f, {540, 960}, 0.8888889f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0.5f, {1440, 2160}, 2.0f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0.5f, {1080, 1080}, 1.2247449f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::Expand, 0, {540, 960}, 0.75f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::Shrink, 0, {540, 960}, 0.8888889f},
      {Scaler::ScaleMode::ScaleWithScreenSize, M::MatchWidthOrHeight, 0.5f, {0, 0}, 1.0f},
  };
  for (const Case& c : cases) {
    // The scaler needs no game object or canvas here: the result depends on its own fields and the
    // screen size passed in.
    Scaler scaler;
    scaler.uiScaleMode = c.mode;
    // Set for every row, though it shows up only in the ConstantPixelSize result; the other rows
    // prove that scaling with the screen ignores it.
    scaler.scaleFactor = 2.0f;
    scaler.referenceResolution = {720, 1080};
    scaler.screenMatchMode = c.match;
    scaler.matchWidthOrHeight = c.matchWeight;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
  }
}

// Each test starts with one empty overlay canvas on a 540 x 960 screen, centre at pixel (270,
// 480). Member order matters: the canvas is built in the scene, and the scene comes from the
// driver.
class LayoutTest : public ::testing::Test {
 protected:
  test_support::GameDriver driver;
  Scene& scene = driver.scene();
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // Dereferences the lookup directly, so it is meant for objects that have a rectangle, such as
  // those made by the builders.
  ui::RectTransform& Rt(GameObject& go) { return *go.GetComponent<ui::RectTransform>(); }
  // Runs a layout pass without stepping a whole frame, so a rectangle can be checked right after a
  // change. The result is in screen pixels with y down, while anchors, pivots and anchored
  // positions count y up.
  Rect ScreenRectOf(GameObject& go) {
    driver.engine().Get<ui::UiSystem>().UpdateLayout();
    return Rt(go).ScreenRect();
  }
};

TEST_F(LayoutTest, AScaledCanvasKeepsCornerAnchoredWidgetsAtTheScreenCorners) {
  canvas.AddComponent<Scaler>().SetScaleWithScreenSize({720, 1080}, 0.5f);
  GameObject& corner = MakeImage(scene, canvas, "Settings", {0, 0}, {100, 100});
  // Anchor and pivot both at (1, 1) tie the widget's own top-right corner to the canvas's. At
  // scale 0.816 its 100 units cover 81.65 pixels, so it starts at x = 540 - 81.65 = 458.35.
  Rt(corner).SetAnchors({1, 1}, {1, 1});
  Rt(corner).SetPivot({1, 1});
  Rt(corner).SetAnchoredPosition({0, 0});
  const float f = 0.8164966f;
  ExpectRectNear(ScreenRectOf(corner), Rect(540 - 100 * f, 0, 100 * f, 100 * f), "top-right corner");
  // The canvas itself is measured in its own units: 540 pixels / 0.816 is about 661.4 units.
  EXPECT_NEAR(Rt(canvas).rect().width, 540 / f, 0.01f);

  // The new screen gives ratios 1080 / 720 = 1.5 and 1080 / 1080 = 1, so the scale becomes
  // sqrt(1.5) = 1.2247 and the widget 122.47 pixels wide.
  driver.engine().Get<engine::render::Renderer>().SetHeadlessScreenSize({1080, 1080});
  ExpectRectNear(ScreenRectOf(corner), Rect(1080 - 122.47449f, 0, 122.47449f, 122.47449f), "after a resize");
}

TEST_F(LayoutTest, AnchoredPositionSurvivesAParentResizeAndFollowsDirectMoves) {
  GameObject& panel = MakeRect(scene, canvas, "Panel", {0, 0}, {400, 400});
  GameObject& badge = MakeRect(scene, panel, "Badge", {0, 0}, {50, 50});
  Rt(badge).SetAnchors({1, 1}, {1, 1});
  Rt(badge).SetPivot({1, 1});
  // The panel spans x 70 to 470 and y 280 to 680. Ten units in from its top-right corner puts the
  // badge's pivot at (460, 290), and the badge extends 50 to the left and down from there.
  Rt(badge).SetAnchoredPosition({-10, -10});
  ExpectRectNear(ScreenRectOf(badge), Rect(410, 290, 50, 50), "inside the top-right corner");

  // The panel shrinks around its centre to x 170 to 370 and y 380 to 580, so the pivot moves to
  // (360, 390).
  Rt(panel).SetSizeDelta({200, 200});
  ExpectRectNear(ScreenRectOf(badge), Rect(310, 390, 50, 50), "the corner moved, the offset stayed");
  EXPECT_EQ(Rt(badge).anchoredPosition(), (Vector2{-10, -10}));

  // Local position counts from the panel's pivot, its centre, while the anchored position counts
  // from the anchor at the top-right corner, 100 away on each axis. Local zero therefore reads
  // back as (-100, -100).
  badge.transform().SetLocalPosition({0, 0, 0});  // game code moving the Transform directly
  EXPECT_EQ(Rt(badge).anchoredPosition(), (Vector2{-100, -100}));
  ExpectRectNear(ScreenRectOf(badge), Rect(220, 480, 50, 50), "pivot at the panel's centre");

  GameObject& fill = MakeRect(scene, panel, "Fill", {0, 0}, {0, 0});
  // With the anchors on opposite corners the offsets act as margins: 10 on the left, 20 at the
  // bottom, 30 on the right, 40 at the top. In the 200-unit panel that leaves 200 - 40 = 160 by
  // 200 - 60 = 140.
  Rt(fill).SetAnchors({0, 0}, {1, 1});
  Rt(fill).SetOffsetMin({10, 20});
  Rt(fill).SetOffsetMax({-30, -40});
  ExpectRectNear(ScreenRectOf(fill), Rect(180, 420, 160, 140), "stretched with offsets");
}

TEST_F(LayoutTest, ARectangleAddedAfterTheWidgetReplacesTheOneTheWidgetMade) {
  GameObject& icon = scene.CreateObject("Icon", &canvas.transform());
  icon.AddComponent<ui::Image>();  // no rectangle yet: the image makes one
  // The image must already be there when this is added. The count of one and the image's own
  // rectTransform() then show that the image switched to the new rectangle instead of keeping the
  // one it made.
  auto& rt = icon.AddComponent<ui::RectTransform>();
  rt.SetSizeDelta({40, 40});
  rt.SetAnchoredPosition({100, 0});
  driver.Step();
  EXPECT_EQ(icon.GetComponents<ui::RectTransform>().size(), 1u);
  EXPECT_EQ(icon.GetComponent<ui::Image>()->rectTransform().sizeDelta(), (Vector2{40, 40}));
  ExpectRectNear(ScreenRectOf(icon), Rect(350, 460, 40, 40), "placed by the rectangle the builder added");
}

TEST_F(LayoutTest, ScreenPointsMapIntoTurnedAndScaledElements) {
  // The pivot lands at pixel (270 + 100, 480 - 50) = (370, 430), the point all the turned
  // coordinates below are measured from.
  GameObject& slot = MakeRect(scene, canvas, "Slot", {100, 50}, {80, 40});
  slot.transform().SetLocalEulerAngles({0, 0, 90});
  slot.transform().SetLocalScale({2, 2, 1});
  ui::RectTransform& rt = Rt(slot);
  const Vector2 screen = rt.LocalPointToScreen({10, 5});
  // Local (10, 5) turned a quarter counter-clockwise and doubled is (-10, 20) from the pivot.
  EXPECT_NEAR(screen.x, 270 + 100 - 10, 1e-3f);
  EXPECT_NEAR(screen.y, 480 - 50 - 20, 1e-3f);
  Vector2 back;
  // Checks that the two mappings are inverses. The return value is asserted first because the
  // coordinates mean nothing if the mapping failed.
  ASSERT_TRUE(rt.ScreenPointToLocal(screen, back));
  EXPECT_NEAR(back.x, 10, 1e-3f);
  EXPECT_NEAR(back.y, 5, 1e-3f);
  EXPECT_TRUE(rt.ContainsScreenPoint(screen));
  // After the quarter turn the 40-unit height lies across the screen, doubled to 80, so the slot
  // reaches 40 pixels to each side. A point 60 away misses, though it would be inside the unturned
  // slot's half width of 80.
  EXPECT_FALSE(rt.ContainsScreenPoint({270 + 100 + 60, 480 - 50}));  // beyond its turned width
}

TEST_F(LayoutTest, AWorldCanvasIsSeenThroughTheCamera) {
  GameObject& camObject = scene.CreateObject("Main Camera");
  auto& cam = camObject.AddComponent<engine::render::Camera>();
  cam.isMain = true;  // orthographic, half-height 5: 96 pixels per unit on a 960-pixel screen
  camObject.transform().SetPosition({0, 0, -10});
  GameObject& bar = MakeCanvas(scene, "HealthBar");
  bar.GetComponent<ui::Canvas>()->SetRenderMode(ui::RenderMode::WorldSpace);
  bar.transform().SetPosition({1, 2, 0});
  // A scale of 0.01 turns 200 x 100 canvas units into 2 x 1 world units, or 192 x 96 pixels. The
  // centre (1, 2) appears at (270 + 96, 480 - 192) = (366, 288).
  bar.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  Rt(bar).SetSizeDelta({200, 100});
  int clicks = 0;
  MakeButton(scene, bar, "Hit", {0, 0}, {100, 100}).onClick.Subscribe([&] { ++clicks; });
  ExpectRectNear(ScreenRectOf(bar), Rect(270 + 96 - 96, 480 - 192 - 48, 192, 96), "two units by one, centred at (1, 2)");
  // Clicking by path shows that pointer hits go through the same camera mapping as the drawn
  // rectangle.
  EXPECT_TRUE(driver.Click("HealthBar/Hit"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, RowsAndColumnsPlaceActiveChildrenWithPaddingSpacingAndAlignment) {
  GameObject& row = MakeRect(scene, canvas, "Row", {0, 0}, {400, 100});  // screen x 70..470, y 430..530
  auto& h = row.AddComponent<ui::HorizontalLayoutGroup>();
  // The order is left, right, top, bottom: the first cell starts 10 in from the left and 5 down,
  // at (80, 435).
  h.padding = {10, 0, 5, 0};
  h.spacing = 20;
  std::vector<GameObject*> cells;
  // The position (123, 45) is a decoy that the group must overwrite; the cells keep their own
  // sizes.
  for (float w : {50.0f, 60.0f, 70.0f}) cells.push_back(&MakeRect(scene, row, "Cell", {123, 45}, {w, 40}));
  // Without the middle cell the third follows the first directly, at 80 + 50 + 20 = 150. A hidden
  // cell uses up neither its width nor a second gap.
  cells[1]->SetActive(false);
  ExpectRectNear(ScreenRectOf(*cells[0]), Rect(80, 435, 50, 40), "first cell");
  ExpectRectNear(ScreenRectOf(*cells[2]), Rect(150, 435, 70, 40), "the hidden cell takes no room");

  // A plain field with no setter, so the next layout pass has to pick up the new value by itself.
  h.childAlignment = ui::TextAnchor::MiddleCenter;
  // Inner width 390, children 50 + 20 + 70 = 140: start at 10 + 125; inner height 95.
  ExpectRectNear(ScreenRectOf(*cells[0]), Rect(70 + 135, 430 + 5 + 27.5f, 50, 40), "centred");

  // Disabling comes first, since an active group would put the cell back in its place during the
  // step.
  h.SetEnabled(false);
  Rt(*cells[0]).SetAnchoredPosition({0, 0});
  driver.Step();
  EXPECT_EQ(Rt(*cells[0]).anchoredPosition(), (Vector2{0, 0})) << "a disabled group leaves children be";

  GameObject& column = MakeRect(scene, canvas, "Column", {0, 0}, {200, 400});  // x 170..370, y 280..680
  auto& v = column.AddComponent<ui::VerticalLayoutGroup>();
  v.spacing = 10;
  // Each row aligns by its own width against the right edge at 370: 370 - 80 = 290 and 370 - 120 =
  // 250. The second row starts at 280 + 30 + 10 = 320.
  v.childAlignment = ui::TextAnchor::UpperRight;
  GameObject& a = MakeRect(scene, column, "A", {0, 0}, {80, 30});
  GameObject& b = MakeRect(scene, column, "B", {0, 0}, {120, 50});
  ExpectRectNear(ScreenRectOf(a), Rect(290, 280, 80, 30), "first row at the top, right-aligned");
  ExpectRectNear(ScreenRectOf(b), Rect(250, 320, 120, 50), "second row below it");
}

TEST_F(LayoutTest, GridsFillCellsByConstraintAndStopWhenDisabled) {
  GameObject& grid = MakeRect(scene, canvas, "Gear", {0, 0}, {320, 320});  // x 110..430, y 320..640
  auto& g = grid.AddComponent<ui::GridLayoutGroup>();
  // Three cells and two gaps make 320, exactly the grid's width. A slot's column is its index
  // modulo 3 and its row the index divided by 3, so slot 5 is at (110 + 2 x 110, 320 + 110) =
  // (330, 430).
  g.cellSize = {100, 100};
  g.spacing = {10, 10};
  g.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
  g.constraintCount = 3;
  std::vector<GameObject*> slots;
  for (int i = 0; i < 9; ++i) slots.push_back(&MakeRect(scene, grid, "Slot" + std::to_string(i), {0, 0}, {10, 10}));
  ExpectRectNear(ScreenRectOf(*slots[0]), Rect(110, 320, 100, 100), "first slot top-left, sized to the cell");
  ExpectRectNear(ScreenRectOf(*slots[5]), Rect(330, 430, 100, 100), "row 1, column 2");
  ExpectRectNear(ScreenRectOf(*slots[8]), Rect(330, 540, 100, 100), "last slot");

  g.constraint = ui::GridLayoutGroup::Constraint::FixedRowCount;
  g.constraintCount = 2;
  g.childAlignment = ui::TextAnchor::MiddleCenter;
  // Leaves slots 0 to 4. Slots still fill along each row, so slot 3 opens the second row. The
  // 210-tall block leaves 110 of height, half of it above, giving y = 320 + 55 + 110 = 485.
  for (int i = 5; i < 9; ++i) slots[static_cast<size_t>(i)]->SetActive(false);
  // Five cells in two rows: three columns (320 wide: fills exactly), two rows (210 of 320 tall).
  ExpectRectNear(ScreenRectOf(*slots[3]), Rect(110, 320 + 55 + 110, 100, 100), "second row starts again at the left");
  ExpectRectNear(ScreenRectOf(*slots[4]), Rect(220, 485, 100, 100), "second row, second column");
  EXPECT_EQ(g.CellCounts(), (Vector2{3, 2}));

  g.SetEnabled(false);
  // Changed while the group is off, so the layout pass in the next check must leave the old 100.
  // Enabling the group again applies the waiting value.
  g.cellSize = {50, 50};
  EXPECT_EQ(ScreenRectOf(*slots[0]).width, 100.0f) << "switched off: nothing moves";
  g.SetEnabled(true);
  EXPECT_EQ(ScreenRectOf(*slots[0]).width, 50.0f);
}

TEST_F(LayoutTest, ASizeFitterGrowsAListToItsRows) {
  GameObject& content = MakeRect(scene, canvas, "Content", {0, 0}, {300, 10});
  // With the pivot on the top edge, growth extends the list downward and the first row stays where
  // it was.
  Rt(content).SetPivot({0.5f, 1});
  auto& v = content.AddComponent<ui::VerticalLayoutGroup>();
  v.padding = {0, 0, 5, 5};
  v.spacing = 10;
  // The fitter takes its height from the layout group on the same object: padding, rows and gaps.
  // Four rows give 5 + 400 + 30 + 5 = 440, and the starting height of 10 plays no part.
  auto& fitter = content.AddComponent<ui::ContentSizeFitter>();
  fitter.verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) MakeRect(scene, content, "Row" + std::to_string(i), {0, 0}, {300, 100});
  driver.Step();
  EXPECT_FLOAT_EQ(Rt(content).size().y, 5 + 100 * 3 + 10 * 2 + 5);
  MakeRect(scene, content, "Row3", {0, 0}, {300, 100});
  driver.Step();
  EXPECT_FLOAT_EQ(Rt(content).size().y, 440);
  EXPECT_FLOAT_EQ(Rt(content).size().x, 300) << "the unfitted axis keeps its size";

  // Here the label is the source of the preferred size, with no layout group involved. The check
  // is only a lower bound because the exact width depends on the font.
  auto& labelFit = MakeLabel(scene, canvas, "Caption", "A caption", {10, 10}).gameObject().AddComponent<ui::ContentSizeFitter>();
  labelFit.horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  driver.Step();
  EXPECT_GT(Rt(labelFit.gameObject()).size().x, 30.0f) << "a label's rectangle grows to its text";
}

}  // namespace
