/*
 * Checks the order in which a frame's items are painted and which sprites get into the frame at
 * all. The first test sorts a bare draw list; the others build sprites in a scene with a main
 * camera, let the renderer collect them and read the order back from its last frame. Draw items
 * carry no names, so each test needs a mark that survives into the item: the number of points in
 * the first, a colour of its own per sprite in the others.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/headless_host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/main_camera_scene.h"

namespace {

using engine::Vector3;
using engine::render::DrawItem;
using engine::render::DrawList;
using engine::render::Renderer;
using engine::render::SpriteRenderer;

TEST(DrawList, SortsByOverlayThenLayerThenOrderThenSequence) {
  struct ItemCase {
    const char* name;
    bool overlay;
    int layer, order;
  };
  // Added in this order; expected paint order below.
  const ItemCase cases[] = {
      {"overlay-first-added", true, 0, -5}, {"L1 o0 a", false, 1, 0}, {"L0 o3", false, 0, 3},
      {"L0 o-1", false, 0, -1},             {"L1 o0 b", false, 1, 0}, {"overlay-low-layer", true, -1, 9},
      {"L0 o3 later", false, 0, 3},
  };
  DrawList list;
  // The loop variable has to be a reference: the case index is worked out from its address within
  // the array.
  for (const ItemCase& s : cases) {
    DrawItem item;
    item.overlay = s.overlay;
    item.sortingLayer = s.layer;
    item.orderInLayer = s.order;
    item.points.resize(static_cast<size_t>(&s - cases));  // tags the item with its case index
    list.Add(item);
  }
  std::vector<std::string> order;
  for (const DrawItem* item : list.Sorted()) order.push_back(cases[item->points.size()].name);
  // The layer decides before the order among overlays too: layer -1 with order 9 comes before
  // layer 0 with order -5. Equal layer and order keep the order of adding.
  EXPECT_EQ(order, (std::vector<std::string>{"L0 o-1", "L0 o3", "L0 o3 later", "L1 o0 a", "L1 o0 b",
                                             "overlay-low-layer", "overlay-first-added"}));
}

class WorldOrderTest : public render_test::MainCameraScene {
 protected:
  SpriteRenderer& Sprite(const std::string& name, const std::string& layer, int order, float z = 0) {
    auto& go = engine.scene().CreateObject(name);
    go.transform().SetPosition({0, 0, z});
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite("square_white");
    sr.sortingLayerName = layer;
    sr.sortingOrder = order;
    names[&sr] = name;
    return sr;
  }
  // Names of the world items in paint order; a sprite is found by its colour's red channel.
  std::vector<std::string> PaintOrder() {
    // Relies on Tag having run before the frame was made. Sprites with the same colour would each
    // match the same item, and names would be listed more than once.
    std::vector<std::string> out;
    for (const DrawItem* item : engine.Get<Renderer>().lastFrame().Sorted()) {
      if (item->overlay) {
        out.push_back("overlay");
        continue;
      }
      for (auto& [sr, name] : names)
        if (item->color == sr->color) out.push_back(name);
    }
    return out;
  }
  // Call it after the last sprite is made and before the frame is drawn. Steps of 1/64 are exact
  // in a float, so comparing colours with == works; up to 64 sprites the red stays within 1.
  void Tag() {
    int i = 1;
    for (auto& [sr, name] : names) sr->color = engine::Color(static_cast<float>(i++) / 64.0f, 1, 1, 1);
  }

  std::map<SpriteRenderer*, std::string> names;
};

TEST_F(WorldOrderTest, LayersByDeclaredNameThenOrderThenDistanceThenOverlayLast) {
  engine.Get<Renderer>().SetSortingLayers({"Background", "Default", "MiniGame"});
  Sprite("mini", "MiniGame", -100);
  Sprite("default high", "Default", 5);
  Sprite("default low", "Default", -5);
  Sprite("back", "Background", 100);
  // Seen from the camera at z = -10, near is 9 units away and far is 13. Their orders are equal,
  // so distance decides and the farther one is painted first.
  Sprite("near", "Default", 0, -1.0f);
  Sprite("far", "Default", 0, 3.0f);
  Sprite("unknown layer", "Effects", 0);  // not declared: above all declared layers
  Tag();
  engine.Get<Renderer>().AddDrawSource([](DrawList& list) {
    DrawItem ui;
    ui.overlay = true;
    list.Add(ui);
  });
  host.Step();
  EXPECT_EQ(PaintOrder(), (std::vector<std::string>{"back", "default low", "far", "near", "default high", "mini",
                                                    "unknown layer", "overlay"}));
  EXPECT_EQ(engine.Get<Renderer>().SortingLayerIndex("Effects"), 3);
  // The new list replaces the old one, and Default takes index 0 ahead of the declared UI.
  engine.Get<Renderer>().SetSortingLayers({"UI"});
  EXPECT_EQ(engine.Get<Renderer>().SortingLayerIndex("Default"), 0) << "Default is there even when not declared";
  EXPECT_EQ(engine.Get<Renderer>().SortingLayerIndex("UI"), 1);
}

TEST_F(WorldOrderTest, OnlyActiveEnabledSpritesInTheCameraMaskDraw) {
  SpriteRenderer& shown = Sprite("shown", "Default", 0);
  SpriteRenderer& disabled = Sprite("disabled", "Default", 0);
  SpriteRenderer& inactive = Sprite("inactive", "Default", 0);
  SpriteRenderer& destroyed = Sprite("destroyed", "Default", 0);
  SpriteRenderer& culled = Sprite("culled", "Default", 0);
  Tag();
  disabled.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  culled.gameObject().SetLayer(5);
  // All bits set but bit 5, the layer just given to the culled sprite.
  camera->cullingMask = ~(1u << 5);
  host.Step();
  engine.scene().Destroy(destroyed.gameObject());  // reads as gone in the very frame it is destroyed
  // Collects the frame again without another step. The destroyed sprite is still in the names map
  // and PaintOrder reads its colour, so its object must not be flushed before that.
  engine.Get<Renderer>().OnDraw();
  EXPECT_EQ(PaintOrder(), std::vector<std::string>{"shown"});
  (void)shown;
}

TEST_F(WorldOrderTest, WithoutAMainCameraNoWorldItemsAreMade) {
  Sprite("lonely", "Default", 0);
  camera->SetEnabled(false);
  host.Step();
  // No draw source is added in this test, so the whole list is empty, not just its world part.
  EXPECT_TRUE(engine.Get<Renderer>().lastFrame().Items().empty());
}

}  // namespace
