// The tween helpers work on the widgets' own members.
#include <gtest/gtest.h>

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_builders.h"
#include "tests/support/game_driver.h"

namespace {

using namespace ui_test;

// These are checked at compile time: if a widget loses or renames a member that a tween helper
// needs, the build stops here before any test runs.
static_assert(engine::AnchoredPositionTweenable<ui::RectTransform>);
static_assert(engine::AlphaTweenable<ui::CanvasGroup> && engine::AlphaTweenable<ui::Image> && engine::AlphaTweenable<ui::Text>);
static_assert(engine::FillAmountTweenable<ui::Image>);
static_assert(engine::ColorTweenable<ui::Image> && engine::ColorTweenable<ui::Text>);
static_assert(engine::ValueTweenable<ui::Slider>);

TEST(UiTweens, ToastMovesAndFadesThroughItsRectAndGroup) {
  test_support::GameDriver driver;
  GameObject& canvas = MakeCanvas(driver.scene(), "Canvas");
  GameObject& toast = MakeImage(driver.scene(), canvas, "Toast", {0, 0}, {300, 80});
  auto& group = toast.AddComponent<ui::CanvasGroup>();
  auto& tweens = driver.engine().Get<engine::TweenManager>();
  tweens.DOAnchorPos(*toast.GetComponent<ui::RectTransform>(), {0, 400}, 1.0f);
  tweens.DOFade(group, 0.2f, 1.0f);
  // Both tweens last one second, so 1.2 seconds carries them past their end and the checks see
  // final values.
  driver.AdvanceSeconds(1.2f);
  EXPECT_NEAR(toast.GetComponent<ui::RectTransform>()->anchoredPosition().y, 400.0f, 1e-3f);
  EXPECT_NEAR(toast.transform().localPosition().y, 400.0f, 1e-3f) << "the Transform moves with it";
  EXPECT_NEAR(group.alpha(), 0.2f, 1e-5f);
  // Canvas y points up and screen y points down from the centre at 480, so 400 units up is pixel
  // row 480 - 400 = 80.
  EXPECT_NEAR(driver.ScreenCenter("Canvas/Toast").y, 80.0f, 1e-3f);
}

}  // namespace
