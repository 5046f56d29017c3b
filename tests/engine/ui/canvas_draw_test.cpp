// What canvases hand the renderer: items in widget-tree order with the canvas's sort keys, and
// nothing for what is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using namespace ui_test;
using engine::Color;
using engine::Rect;
using engine::render::DrawItem;

// The driver is declared first because members initialise in declaration order and both references
// are taken from it. Tests change widgets, step the driver for one frame, then read what the
// renderer collected.
class CanvasDrawTest : public ::testing::Test {
 protected:
  test_support::GameDriver driver;
  Scene& scene = driver.scene();
  engine::render::Renderer& renderer = driver.engine().Get<engine::render::Renderer>();

  // Sprite items of the last frame, identified by their tint's red channel (x 100).
  std::vector<int> DrawnIds() {
    // Stepping here makes the result include every change made so far. Some tests call this just
    // for that side effect and then inspect the frame directly.
    driver.Step();
    std::vector<int> ids;
    // Sorted() gives paint order. Items() keeps the order in which items were collected, which can
    // differ when several canvases draw.
    for (const DrawItem* item : renderer.lastFrame().Sorted())
      if (item->kind == engine::render::DrawKind::Sprite) ids.push_back(static_cast<int>(item->color.r * 100.0f + 0.5f));
    return ids;
  }
  // The id travels in the red channel, so a drawn item can be traced back to its widget without
  // names: id 3 becomes 0.03 and reads back as 3. The added 0.5 in DrawnIds matters because a
  // float product just under 3 would otherwise truncate to 2.
  ui::Image& Tagged(GameObject& parent, const std::string& name, int id, Vector2 pos = {0, 0}) {
    auto& image = *MakeImage(scene, parent, name, pos, {50, 50}).GetComponent<ui::Image>();
    image.SetColor({id / 100.0f, 0, 0, 1});
    return image;
  }
  // Does not step a frame itself, so call DrawnIds() first or it reads the previous frame. With no
  // sprite in the frame it throws, which fails the test instead of returning a reference to
  // nothing.
  const DrawItem& FirstSprite() {
    for (const DrawItem& item : renderer.lastFrame().Items())
      if (item.kind == engine::render::DrawKind::Sprite) return item;
    throw std::runtime_error("nothing drawn");
  }
};

TEST_F(CanvasDrawTest, WidgetsDrawInTreeOrderAndHiddenOnesDrawNothing) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  ui::Image& panel = Tagged(canvas, "Panel", 1);
  ui::Image& child = Tagged(panel.gameObject(), "Child", 2);
  Tagged(child.gameObject(), "Grandchild", 3);
  ui::Image& sibling = Tagged(canvas, "Sibling", 4);
  EXPECT_EQ(DrawnIds(), (std::vector<int>{1, 2, 3, 4}));

  // The move carries no other widget with it: Panel's subtree keeps its inner order 1, 2, 3 and is
  // painted after 4.
  sibling.transform().SetAsFirstSibling();
  EXPECT_EQ(DrawnIds(), (std::vector<int>{4, 1, 2, 3}));

  panel.SetEnabled(false);  // a disabled graphic draws nothing, its children still do
  EXPECT_EQ(DrawnIds(), (std::vector<int>{4, 2, 3}));
  panel.SetEnabled(true);
  child.gameObject().SetActive(false);  // an inactive object hides its subtree
  EXPECT_EQ(DrawnIds(), (std::vector<int>{4, 1}));
  child.gameObject().SetActive(true);

  // From here the collected order is Sibling, Panel, Child, Grandchild, so index 1 is Panel and
  // index 2 is Child in the alpha checks.
  auto& group = panel.gameObject().AddComponent<ui::CanvasGroup>();
  group.SetAlpha(0.5f);
  DrawnIds();
  EXPECT_FLOAT_EQ(renderer.lastFrame().Items()[1].color.a, 0.5f) << "a group's alpha multiplies in";
  auto& inner = child.gameObject().AddComponent<ui::CanvasGroup>();
  inner.SetAlpha(0.5f);
  DrawnIds();
  EXPECT_FLOAT_EQ(renderer.lastFrame().Items()[2].color.a, 0.25f) << "nested groups multiply";
  // Zero multiplies down the tree: Panel gets 0 and Child 0 x 0.5 = 0, so both they and Grandchild
  // leave the frame. Sibling is outside the group and stays.
  group.SetAlpha(0.0f);
  EXPECT_EQ(DrawnIds(), (std::vector<int>{4})) << "a faded-out group draws nothing";
  // Child and Grandchild return at the inner group's 0.5 while Panel stays hidden. With Panel
  // missing from the frame, index 1 now means Child.
  inner.SetIgnoreParentGroups(true);
  EXPECT_EQ(DrawnIds(), (std::vector<int>{4, 2, 3})) << "a group that ignores its parents shows at its own alpha";
  EXPECT_FLOAT_EQ(renderer.lastFrame().Items()[1].color.a, 0.5f);
}

TEST_F(CanvasDrawTest, CanvasesCarryTheirSortKeys) {
  GameObject& camObject = scene.CreateObject("Main Camera");
  auto& cam = camObject.AddComponent<engine::render::Camera>();
  cam.isMain = true;
  // The camera's z of -10 and the plane distance of 1 below together give the z of -9 expected for
  // the widget.
  camObject.transform().SetPosition({0, 0, -10});
  GameObject& overlay = MakeCanvas(scene, "Overlay", 7);
  Tagged(overlay, "A", 1);
  GameObject& mini = MakeCanvas(scene, "MiniGame", 3);
  Tagged(mini, "B", 2);
  auto& miniCanvas = *mini.GetComponent<ui::Canvas>();
  miniCanvas.SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
  miniCanvas.SetWorldCamera(&cam);
  miniCanvas.SetSortingLayerName("MiniGame");
  miniCanvas.SetPlaneDistance(1);
  // The ids come in paint order, but the checks below read Items(), where the overlay made first
  // is at index 0 and the camera canvas's widget at index 1.
  EXPECT_EQ(DrawnIds(), (std::vector<int>{2, 1})) << "the overlay paints last though made first";
  const auto& items = renderer.lastFrame().Items();
  EXPECT_TRUE(items[0].overlay);
  EXPECT_EQ(items[0].orderInLayer, 7);
  EXPECT_FALSE(items[1].overlay);
  EXPECT_EQ(items[1].sortingLayer, renderer.SortingLayerIndex("MiniGame"));
  EXPECT_EQ(items[1].orderInLayer, 3);

  // The camera canvas's widgets sit in the world on the plane in front of the camera, where the
  // camera shows them.
  auto& b = *driver.Find("MiniGame/B")->GetComponent<ui::RectTransform>();
  // On the 540 x 960 screen the canvas centre is pixel (270, 480), and canvas y points up while
  // screen y points down. So (100, 200) should appear at (270 + 100, 480 - 200) = (370, 280).
  b.SetAnchoredPosition({100, 200});
  driver.Step();
  const engine::Vector3 world = b.transform().position();
  EXPECT_NEAR(world.z, -9.0f, 1e-4f);
  const engine::Vector3 onScreen = cam.WorldToScreenPoint(world);
  EXPECT_NEAR(onScreen.x, 370.0f, 0.01f);
  EXPECT_NEAR(onScreen.y, 280.0f, 0.01f);
  EXPECT_EQ(items.size(), 2u);
}

TEST_F(CanvasDrawTest, ItemsCarryScreenRectsRotationFillAndClip) {
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // Centred on the screen, this view covers x 220 to 320 and y 430 to 530, which is the clip
  // rectangle its masked child must carry.
  GameObject& view = MakeRect(scene, canvas, "View", {0, 0}, {100, 100});
  view.AddComponent<ui::RectMask2D>();
  ui::Image& bar = Tagged(view, "Bar", 5, {10, 20});
  bar.SetFilled(ui::Image::FillMethod::Horizontal, 0, 0.25f);
  DrawnIds();
  // The bar's centre is (270 + 10, 480 - 20) = (280, 460), so its 50-pixel square starts at (255,
  // 435). The rectangle stays full size at a quarter fill; the fill amount travels beside it.
  const DrawItem& item = FirstSprite();
  EXPECT_EQ(item.rect, Rect(255, 435, 50, 50)) << "screen pixels, top-left origin, y down";
  EXPECT_EQ(item.fill, engine::render::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(item.fillAmount, 0.25f);
  EXPECT_TRUE(item.clipped);
  EXPECT_EQ(item.clip, Rect(220, 430, 100, 100));

  bar.SetFillAmount(0);
  EXPECT_TRUE(DrawnIds().empty()) << "an empty fill draws nothing";
  // The fill must be above zero again, or the next FirstSprite() would find no item and throw.
  bar.SetFillAmount(1);
  bar.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
  // Scale enters the rectangle, 50 x 2 = 100 wide, while rotation is carried as a separate angle
  // about the pivot. The pivot therefore stays at (280, 460), and width and height are those
  // before turning.
  bar.transform().SetLocalScale({2, 1, 1});
  DrawnIds();
  EXPECT_NEAR(FirstSprite().rotationDeg, -90.0f, 1e-3f) << "drawn angles are clockwise on screen";
  EXPECT_NEAR(FirstSprite().rect.width, 100.0f, 1e-3f);
  EXPECT_NEAR(FirstSprite().rect.height, 50.0f, 1e-3f);
  EXPECT_NEAR(FirstSprite().pivot.x, 280.0f, 1e-3f);
  EXPECT_NEAR(FirstSprite().pivot.y, 460.0f, 1e-3f);
  // Turning back to zero leaves the negative x scale as the one thing that can set the flip.
  bar.transform().SetLocalEulerAngles({0, 0, 0});
  bar.transform().SetLocalScale({-1, 1, 1});
  DrawnIds();
  EXPECT_TRUE(FirstSprite().flipX) << "a negative scale mirrors";
}

TEST_F(CanvasDrawTest, ImagesTakeSpritesByNameAndTheirNativeSize) {
  auto& sprites = driver.engine().Get<engine::render::SpriteLibrary>();
  engine::render::Sprite coin;
  coin.name = "test_coin";
  coin.size = {48, 32};
  // The test keeps the reference Add returns, since the image must point at the library's own
  // entry and not at the local coin.
  const engine::render::Sprite& added = sprites.Add(coin);
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  ui::Image& icon = Tagged(canvas, "Icon", 9);
  icon.SetSprite("test_coin");
  // Replaces the 50 x 50 size given by Tagged with the sprite's 48 x 32. Around the screen centre
  // that starts at (270 - 24, 480 - 16) = (246, 464).
  icon.SetNativeSize();
  DrawnIds();
  EXPECT_EQ(FirstSprite().sprite, &added);
  EXPECT_EQ(FirstSprite().rect, Rect(246, 464, 48, 32));

  // The capture has to exist before the failing call. No frame is stepped afterwards, so both the
  // error and the placeholder must come from SetSprite itself.
  engine::LogCapture log;
  icon.SetSprite("no_such_sprite");
  EXPECT_TRUE(log.ContainsError("no_such_sprite"));
  EXPECT_EQ(icon.sprite(), &sprites.Placeholder()) << "a missing picture shows as the placeholder";
}

}  // namespace
