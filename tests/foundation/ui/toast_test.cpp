// The toast: where the banner is and how opaque it is while it floats up, when it hides (1.9 s of
// real time, with one click), how a new message restarts it, and that it leaves every other
// tween of the game alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/ui/toast.h"
#include "tests/foundation/services/foundation_services_scene.h"

namespace {

float OutQuad(float t) {
  t = std::fmin(std::fmax(t, 0.0f), 1.0f);
  return 1.0f - (1.0f - t) * (1.0f - t);
}

class ToastTest : public FoundationServicesTest {
 protected:
  void SetUp() override {
    Boot();
    LoadRecord();
    // The click is loaded once, so that the hide's click plays in the frame of the hide.
    sounds().PlaySound(SoundName::UI_Button_Click, 1.0f);
    driver.Step(3);
    audio().ClearCalls();
  }

  // Opens the toast with the message; returns once it is shown, noting the time it was shown.
  void Show(const std::string& message) {
    bool shown = false;
    ui().ShowPopup<Toast>([&, message](Toast& toast) {
      toast.ShowNoti(message);
      shownAt = driver.engine().time().unscaledTime();
      shown = true;
    });
    ASSERT_TRUE(driver.StepUntil([&] { return shown; }, 30));
  }
  double SinceShown() { return driver.engine().time().unscaledTime() - shownAt; }
  Toast& toast() { return *ui().GetOpened<Toast>(); }
  engine::Vector2 Position() { return driver.GetComponent<engine::ui::RectTransform>("Toast/Content").anchoredPosition(); }
  float Alpha() { return driver.GetComponent<engine::ui::CanvasGroup>("Toast/Content").alpha(); }

  double shownAt = 0.0;
};

TEST_F(ToastTest, FloatsUpAndFadesThenHidesAfterOnePointNineSecondsWithOneClick) {
  Show("Not enough Gem!");
  EXPECT_EQ(driver.LabelText("Toast/Content/Noti"), "Not enough Gem!");
  EXPECT_EQ(Position(), engine::Vector2(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);

  // Two frames of slack: the tweens start moving in the frame after the show.
  const float frame = driver.host().frameSeconds();
  for (int frames = 0; frames < 600 && SinceShown() < 1.88; ++frames) {
    driver.Step();
    const float t = static_cast<float>(SinceShown());
    ASSERT_TRUE(driver.IsVisible("Toast/Content")) << "at " << t << " s";
    const float y = Position().y;
    EXPECT_LE(y, 400.0f * OutQuad(t / 4.5f) + 0.01f);
    EXPECT_GE(y, 400.0f * OutQuad((t - 2 * frame) / 4.5f) - 0.01f) << "at " << t << " s";
    const float alpha = Alpha();
    EXPECT_GE(alpha, 1.0f - 0.8f * OutQuad((t - 0.2f) / 1.5f) - 0.001f) << "at " << t << " s";
    EXPECT_LE(alpha, 1.0f - 0.8f * OutQuad((t - 0.2f - 2 * frame) / 1.5f) + 0.001f) << "at " << t << " s";
  }
  ASSERT_GE(SinceShown(), 1.88) << "the clock stood still";
  EXPECT_EQ(Plays("UI_Button_Click"), 0);
  ASSERT_TRUE(driver.StepUntil([&] { return !driver.IsVisible("Toast/Content"); }, 30));
  EXPECT_NEAR(SinceShown(), 1.9, 1.5 * frame);
  EXPECT_EQ(Plays("UI_Button_Click"), 1);
  EXPECT_FALSE(toast().sequence().IsPlaying()) << "the banner's animation stops with it";
  EXPECT_GT(Position().y, 200.0f) << "it hid part of the way up";
  EXPECT_LT(Position().y, 400.0f);
  driver.AdvanceSeconds(4.0f);
  EXPECT_EQ(Plays("UI_Button_Click"), 1);
}

TEST_F(ToastTest, ALongMessageGrowsTheBannerToHoldEveryLine) {
  auto banner = [&](const char* path) -> engine::ui::RectTransform& {
    return driver.GetComponent<engine::ui::RectTransform>(path);
  };
  Show("Not enough Gem!");
  const float oneLine = banner("Toast/Content").rect().height;
  EXPECT_FLOAT_EQ(oneLine, Toast::kBannerHeight);

  // Three lines at the banner's width: the last one says what is missing and must not be cut.
  Show("Please complete all Upgrade missions and obtain enough exp before!");
  driver.Step();
  auto& label = driver.GetComponent<engine::ui::Text>("Toast/Content/Noti");
  EXPECT_GT(banner("Toast/Content").rect().height, oneLine);
  EXPECT_LE(label.PreferredSize().y, banner("Toast/Content/Noti").rect().height) << "every line fits";

  Show("Not enough Gem!");
  EXPECT_FLOAT_EQ(banner("Toast/Content").rect().height, oneLine) << "a short message shrinks it back";
}

TEST_F(ToastTest, HidesOnRealTimeWhileTheGameIsPaused) {
  driver.engine().time().SetTimeScale(0.0f);
  Show("Paused");
  driver.AdvanceSeconds(1.0f);
  EXPECT_EQ(Position(), engine::Vector2(0.0f, 0.0f)) << "the float follows the game's time";
  EXPECT_TRUE(driver.IsVisible("Toast/Content"));
  driver.AdvanceSeconds(1.0f);
  EXPECT_FALSE(driver.IsVisible("Toast/Content")) << "the hide does not";
  EXPECT_EQ(Plays("UI_Button_Click"), 1);
}

TEST_F(ToastTest, ANewMessageRestartsTheBannerAndOnlyTheBannersTweens) {
  auto& tweens = driver.engine().Get<engine::TweenManager>();
  engine::GameObject& other = driver.scene().CreateObject("OtherScreen");
  bool otherDone = false;
  tweens.DOMove(other.transform(), {10.0f, 0.0f, 0.0f}, 3.0f).OnComplete([&] { otherDone = true; });

  Show("first");
  driver.AdvanceSeconds(1.0f);
  ASSERT_GT(Position().y, 100.0f);
  ASSERT_LT(Alpha(), 0.6f);

  bool shownAgain = false;
  ui().ShowPopup<Toast>([&](Toast& t) {
    t.ShowNoti("second");
    EXPECT_EQ(Position(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    shownAgain = true;
  });
  ASSERT_TRUE(shownAgain) << "the toast exists: it is shown at once";
  shownAt = driver.engine().time().unscaledTime();
  EXPECT_EQ(driver.LabelText("Toast/Content/Noti"), "second");

  driver.AdvanceSeconds(1.5f);
  EXPECT_TRUE(driver.IsVisible("Toast/Content")) << "the first message's hide went with it";
  EXPECT_EQ(Plays("UI_Button_Click"), 0);
  driver.AdvanceSeconds(0.5f);
  EXPECT_FALSE(driver.IsVisible("Toast/Content"));
  EXPECT_EQ(Plays("UI_Button_Click"), 1);

  EXPECT_TRUE(driver.StepUntil([&] { return otherDone; }, 120)) << "another screen's tween ran on to its end";
  EXPECT_FLOAT_EQ(other.transform().position().x, 10.0f);
}

}  // namespace
