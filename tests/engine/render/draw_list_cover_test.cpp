// What a full-screen item hides, and when two items paint the same picture: the rules that let a
// frame leave out what nobody sees and a window skip a frame that shows nothing new.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/text_layout.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;
using namespace engine::render;

constexpr Vector2 kScreen{540.0f, 960.0f};

// Only the name is set, so the cases also rest on the defaults of a sprite: a square with an
// opaque fill, no rounding, label or picture. A changed default would show up in the solid square
// case.
Sprite SolidSquare() {
  Sprite s;
  s.name = "square";
  return s;
}

// An opaque rectangle without a sprite, exactly the size of the screen, in the normal layer and
// order. Tests start from it and change one thing at a time.
DrawItem FullScreen() {
  DrawItem item;
  item.rect = Rect(0, 0, kScreen.x, kScreen.y);
  item.color = Color::FromBytes(30, 40, 60);
  return item;
}

// The change gets both objects, but the sprite only counts when the change also points the item at
// it.
struct CoverCase {
  const char* name;
  std::function<void(DrawItem&, Sprite&)> change;
  bool covers;
};

// The rule errs towards not covering: a wrong no costs some needless painting, while a wrong yes
// would make visible items vanish. So an alpha of 0.99 or a turn of half a degree is refused, and
// so is a clip even when it spans the whole 540 x 960 screen.
TEST(CoversScreen, OnlyASolidUnturnedWholeRectangleOverTheScreen) {
  const CoverCase cases[] = {
      {"plain rectangle", [](DrawItem&, Sprite&) {}, true},
      {"larger than the screen", [](DrawItem& i, Sprite&) { i.rect = Rect(-10, -10, 600, 1000); }, true},
      {"solid square sprite", [](DrawItem& i, Sprite& s) { i.sprite = &s; }, true},
      {"a pixel short", [](DrawItem& i, Sprite&) { i.rect.width = kScreen.x - 1; }, false},
      {"moved down", [](DrawItem& i, Sprite&) { i.rect.y = 1; }, false},
      {"translucent tint", [](DrawItem& i, Sprite&) { i.color.a = 0.99f; }, false},
      {"turned", [](DrawItem& i, Sprite&) { i.rotationDeg = 0.5f; }, false},
      {"clipped", [](DrawItem& i, Sprite&) { i.clipped = true; i.clip = Rect(0, 0, 540, 960); }, false},
      {"partly filled", [](DrawItem& i, Sprite&) { i.fill = FillMethod::Horizontal; i.fillAmount = 0.5f; }, false},
      {"text", [](DrawItem& i, Sprite&) { i.kind = DrawKind::Text; }, false},
      {"rounded corners", [](DrawItem& i, Sprite& s) { i.sprite = &s; s.cornerRadius = 8; }, false},
      {"circle", [](DrawItem& i, Sprite& s) { i.sprite = &s; s.shape = SpriteShape::Circle; }, false},
      {"translucent fill", [](DrawItem& i, Sprite& s) { i.sprite = &s; s.fill.a = 0.5f; }, false},
      {"a picture", [](DrawItem& i, Sprite& s) { i.sprite = &s; s.picture = PictureKind::Emoji; }, false},
      {"a label", [](DrawItem& i, Sprite& s) { i.sprite = &s; s.label.push_back('A'); }, false},
      {"translucent outline", [](DrawItem& i, Sprite& s) { i.sprite = &s; s.outline = Color(1, 1, 1, 0.5f); }, false},
  };
  for (const CoverCase& c : cases) {
    // Both are built anew for each case so that no change leaks into the next. The item may hold a
    // plain pointer to the sprite, which has to live until the check is done.
    DrawItem item = FullScreen();
    Sprite sprite = SolidSquare();
    c.change(item, sprite);
    EXPECT_EQ(CoversScreen(item, kScreen), c.covers) << c.name;
  }
}

TEST(DrawListDropCovered, DropsWhatIsPaintedBeforeTheLastCoverAndKeepsTheOrderOfTheRest) {
  DrawList list;
  // A drop that went by the order of adding would lose this badge, as both covers come after it.
  DrawItem overlayBadge;  // added first, but painted over everything
  overlayBadge.overlay = true;
  overlayBadge.rect = Rect(10, 10, 20, 20);
  list.Add(overlayBadge);
  DrawItem home;
  home.rect = Rect(0, 0, 100, 100);
  list.Add(home);
  DrawItem firstCover = FullScreen();
  list.Add(firstCover);
  // Stopping at the first cover would drop only the home item and leave this one in the list.
  DrawItem under;  // above the first cover, below the second
  under.orderInLayer = 1;
  under.rect = Rect(5, 5, 5, 5);
  list.Add(under);
  DrawItem game = FullScreen();
  game.orderInLayer = 2;
  list.Add(game);
  DrawItem button;
  button.orderInLayer = 2;
  button.rect = Rect(1, 2, 3, 4);
  list.Add(button);

  // The paint order is home, first cover, under, game, button, badge. The game is the last cover,
  // so the three before it go and it stays itself.
  EXPECT_EQ(list.DropCovered(kScreen), 3u);
  const auto sorted = list.Sorted();
  ASSERT_EQ(sorted.size(), 3u);
  // Both covers have the same rectangle, so the order in the layer is what tells the game from the
  // first one.
  EXPECT_EQ(sorted[0]->orderInLayer, 2);
  EXPECT_EQ(sorted[0]->rect, game.rect);
  EXPECT_EQ(sorted[1]->rect, button.rect);
  EXPECT_TRUE(sorted[2]->overlay);

  DrawList uncovered;
  uncovered.Add(home);
  uncovered.Add(button);
  EXPECT_EQ(uncovered.DropCovered(kScreen), 0u);
  EXPECT_EQ(uncovered.Items().size(), 2u);
}

// Each call makes a new layout, so two labels with equal text have different pointers. The width
// is a fixed 40, not measured, so that labels differ in their text alone.
std::shared_ptr<TextLayout> Label(const std::string& text) {
  auto layout = std::make_shared<TextLayout>();
  layout->runs.push_back(TextRun{text, nullptr, Color::White(), {0, 0}, 16, false, 40});
  return layout;
}

TEST(SamePicture, AnyFieldThatReachesTheScreenMakesItANewPicture) {
  DrawItem base = FullScreen();
  base.kind = DrawKind::Text;
  base.text = Label("Gold 100");
  EXPECT_TRUE(SamePicture(base, base));
  DrawItem relaid = base;
  relaid.text = Label("Gold 100");
  EXPECT_TRUE(SamePicture(base, relaid)) << "a layout made again with the same runs shows the same";

  // Copies of the base item share its layout through the pointer. The text cases therefore put in
  // a new layout; editing the shared one would change the base as well, and the two would still
  // compare equal.
  const std::pair<const char*, std::function<void(DrawItem&)>> changes[] = {
      {"label text", [](DrawItem& i) { i.text = Label("Gold 101"); }},
      {"run colour", [](DrawItem& i) { auto l = Label("Gold 100"); l->runs[0].color = Color::Red(); i.text = l; }},
      {"no label", [](DrawItem& i) { i.text.reset(); }},
      {"place", [](DrawItem& i) { i.rect.x += 0.5f; }},
      {"tint alpha", [](DrawItem& i) { i.color.a = 0.5f; }},
      {"turn", [](DrawItem& i) { i.rotationDeg = 3; }},
      {"order", [](DrawItem& i) { i.orderInLayer = 4; }},
      {"clip", [](DrawItem& i) { i.clipped = true; }},
      {"fill", [](DrawItem& i) { i.fillAmount = 0.3f; }},
      {"flip", [](DrawItem& i) { i.flipX = true; }},
      {"points", [](DrawItem& i) { i.points.push_back({1, 2}); }},
      {"vertex colours", [](DrawItem& i) { i.colors.push_back(Color::Red()); }},
  };
  for (const auto& [name, change] : changes) {
    DrawItem changed = base;
    change(changed);
    EXPECT_FALSE(SamePicture(base, changed)) << name;
  }
}

}  // namespace
