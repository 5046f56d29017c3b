// The Shop and Restore Purchases where the store lists nothing: both say so plainly.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "foundation/ui/popup_shop.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/settings_manager.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

class Shop : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test_support::BootGame(driver)); }

  // Clicks the button and waits up to 120 frames for a window of type T to be both open and shown.
  // A failed click returns false at once, without the wait.
  template <typename T>
  bool Opens(const char* button) {
    if (!driver.Click(button)) return false;
    return driver.StepUntil([] { T* p = Singleton<UIManager>::Instance().GetOpened<T>(); return p && p->IsShown(); }, 120);
  }

  test_support::GameDriver driver;
};

TEST_F(Shop, OpensWithAPictureAndSaysNoOffersAreAvailable) {
  ASSERT_TRUE(Opens<PopupShop>("HomeCanvas/HomeUI/BtnShop"));
  driver.Step(2);
  EXPECT_TRUE(driver.IsVisible("PopupShop/Content/Panel/Message"));
  EXPECT_EQ(driver.LabelText("PopupShop/Content/Panel/Message"), "No offers are available here.");
  const engine::render::Sprite* picture = driver.GetComponent<engine::ui::Image>("PopupShop/Content/Panel/Empty").sprite();
  ASSERT_NE(picture, nullptr);
  // A sprite that is not null can still be a placeholder, so the flag is checked as well as the
  // pointer.
  EXPECT_FALSE(picture->placeholder) << "its sprite exists";
  EXPECT_TRUE(driver.Click("PopupShop/Content/Panel/BtnClose"));
}

TEST_F(Shop, RestorePurchasesSaysTheSame) {
  ASSERT_TRUE(Opens<SettingManager>("HomeCanvas/HomeUI/TopBar/BtnSetting"));
  driver.Step(2);
  // No toast may be open beforehand, so the one found after the click is the answer to that click.
  EXPECT_EQ(Singleton<UIManager>::Instance().GetOpened<Toast>(), nullptr);
  ASSERT_TRUE(driver.Click("SettingManager/Content/Panel/BtnRestore"));
  driver.Step(2);
  Toast* toast = Singleton<UIManager>::Instance().GetOpened<Toast>();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->IsShown());
  // The wording is the same as the Shop's message in the test above; a change to either text has
  // to be made in both tests.
  EXPECT_EQ(driver.LabelText("Toast"), "No offers are available here.");
}

}  // namespace
