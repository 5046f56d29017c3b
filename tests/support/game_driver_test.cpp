// The driver finds what a test names and cleans up after itself.
#include "tests/support/game_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/template.h"
#include "tests/engine/ui/ui_builders.h"

namespace {

using namespace ui_test;

TEST(GameDriver, FindsByRootPathPopupNameAndTemplateCopyIncludingHiddenObjects) {
  // Kept outside the inner block, so the path can still be checked once the driver has been
  // destroyed.
  std::string dir;
  {
    test_support::GameDriver driver;
    dir = driver.dataDir();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(driver.engine().config().saveDir, dir);
    Scene& scene = driver.scene();
    GameObject& canvas = MakeCanvas(scene, "Canvas");
    GameObject& popups = MakeRect(scene, canvas, "Popups", {0, 0}, {540, 960});
    // The builder names its root plainly; the copy made from it is the one called
    // "PopupPvE(Clone)", which the paths below reach both with and without the suffix.
    engine::Template popup{"PopupPvE", [](Scene& s, Transform* parent) -> GameObject& {
                             GameObject& root = s.CreateObject("PopupPvE", parent);
                             root.AddComponent<ui::RectTransform>();
                             GameObject& challenge = s.CreateObject("BtnChallenge", &root.transform());
                             challenge.AddComponent<ui::RectTransform>();
                             challenge.AddComponent<ui::Image>();
                             challenge.AddComponent<ui::Button>();
                             return root;
                           }};
    GameObject& copy = engine::Instantiate(scene, popup, &popups.transform());
    ASSERT_NE(copy.transform().Find("BtnChallenge"), nullptr);
    EXPECT_EQ(driver.Find("Canvas/Popups/PopupPvE/BtnChallenge"), &copy.transform().Find("BtnChallenge")->gameObject());
    // The left path has no root of that name and falls back to the search through the scene; the
    // right one descends from the Canvas root. Both must end at the same object.
    EXPECT_EQ(driver.Find("PopupPvE/BtnChallenge"), driver.Find("Canvas/Popups/PopupPvE(Clone)/BtnChallenge"))
        << "a popup is found by its root's name wherever it sits";
    copy.SetActive(false);
    ASSERT_NE(driver.Find("PopupPvE/BtnChallenge"), nullptr) << "hidden objects are found too";
    EXPECT_FALSE(driver.IsVisible("PopupPvE/BtnChallenge"));
    // The press and release are still sent; the result is false because the target is not active
    // in the hierarchy.
    EXPECT_FALSE(driver.Click("PopupPvE/BtnChallenge")) << "a hidden button cannot be hit";
    EXPECT_EQ(driver.Find("PopupPvE/Nothing"), nullptr);
    EXPECT_THROW(driver.Get("Nowhere/At/All"), std::runtime_error);
  }
  EXPECT_FALSE(std::filesystem::exists(dir)) << "the temporary data directory goes with the driver";
}

// Both drivers are alive at once with the same seed, so their first draws must agree. The options
// are given by position (seed, frame time, screen size, stored preferences), so reordering the
// struct's fields would change what these lines mean. One second at 0.02 s a frame makes the 50
// frames expected.
TEST(GameDriver, RunsWithAFixedSeedAndFrameTime) {
  test_support::GameDriver a({42, 0.02f, {540, 960}, {}});
  test_support::GameDriver b({42, 0.02f, {540, 960}, {}});
  EXPECT_EQ(a.engine().random().Range(0, 1000000), b.engine().random().Range(0, 1000000));
  a.AdvanceSeconds(1.0f);
  EXPECT_EQ(a.engine().time().frameCount(), 50);
}

}  // namespace
