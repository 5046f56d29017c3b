/*
 * Builds the message banner and runs its animation. The template's builder binds the three widgets
 * that ShowNoti needs. Each ShowNoti stops the two tweens of the previous message, resets the
 * banner, and starts a rise-and-fade sequence together with a separate delayed call that ends in
 * HidePopup. Both tweens are kept as members so that the next message can stop them.
 */
#include "foundation/ui/toast.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::Template Toast::MakeTemplate() {
  return engine::Template{"Toast", [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                            engine::GameObject& root = scene.CreateObject("Toast", parent);
                            root.AddComponent<engine::ui::RectTransform>().StretchToParent();
                            auto& toast = root.AddComponent<Toast>();

                            engine::GameObject& banner = scene.CreateObject("Content", &root.transform());
                            auto& bannerRect = banner.AddComponent<engine::ui::RectTransform>();
                            bannerRect.SetSizeDelta({kBannerWidth, kBannerHeight});
                            auto& image = banner.AddComponent<engine::ui::Image>();
                            image.SetSprite("ui_toast");
                            image.SetRaycastTarget(false);
                            auto& group = banner.AddComponent<engine::ui::CanvasGroup>();
                            group.SetBlocksRaycasts(false);

                            engine::GameObject& label = scene.CreateObject("Noti", &banner.transform());
                            auto& labelRect = label.AddComponent<engine::ui::RectTransform>();
                            labelRect.StretchToParent();
                            // The top and bottom margins set here are the ones ShowNoti adds back
                            // when it works out the banner's height.
                            labelRect.SetOffsetMin({16.0f, kTextMargin});
                            labelRect.SetOffsetMax({-16.0f, -kTextMargin});
                            auto& text = label.AddComponent<engine::ui::Text>();
                            text.SetFontSize(30.0f);
                            text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
                            text.SetRaycastTarget(false);

                            // The banner itself is the content that showing and hiding switch;
                            // there is no blocker around it as there is in a framed window.
                            toast.SetContent(banner);
                            toast.Bind(text, bannerRect, group);
                            return root;
                          }};
}

void Toast::Bind(engine::ui::Text& text, engine::ui::RectTransform& banner, engine::ui::CanvasGroup& group) {
  noti = text.RefAs<engine::ui::Text>();
  rectTransform = banner.RefAs<engine::ui::RectTransform>();
  toastContent = group.RefAs<engine::ui::CanvasGroup>();
}

void Toast::ShowNoti(const std::string& content) {
  engine::ui::RectTransform* banner = rectTransform.Get();
  engine::ui::CanvasGroup* group = toastContent.Get();
  engine::ui::Text* label = noti.Get();
  // Checked before anything is touched, so a toast without its widgets leaves its tweens and state
  // as they were.
  if (!banner || !group || !label) {
    engine::LogError("Toast: the banner, its group or its text is missing; \"" + content + "\" is not shown");
    return;
  }
  // The previous message leaves the banner raised and faded, so its position is reset here and its
  // opacity below, before the new tweens start from them.
  banner->SetAnchoredPosition({0.0f, 0.0f});
  // Only this banner's animation restarts; every other tween of the game goes on.
  mySequence.Kill();
  // A leftover call would cut the new message short: with messages at 0 s and 1.5 s, the first
  // call would hide the second message after only 0.4 s.
  hideCall_.Kill();
  group->SetAlpha(1.0f);
  // The text is set before the height is worked out, because PreferredSize measures the current
  // text. A text 100 units high gives 100 + 2 * 8 = 116, while one of up to 72 keeps the least
  // height of 88.
  label->SetText(content);
  // The banner grows to hold every line of the message: the last line often says what is missing.
  banner->SetSizeDelta({kBannerWidth, std::max(kBannerHeight, label->PreferredSize().y + 2.0f * kTextMargin)});
  isShow = true;

  auto& tweens = engine().Get<engine::TweenManager>();
  mySequence = tweens.CreateSequence();
  mySequence.SetTarget(*this);
  mySequence.Append(tweens.DOAnchorPos(*banner, {0.0f, kRiseHeight}, kRiseSeconds));
  // Insert places the fade at a fixed time alongside the rise, where Append would start it after
  // the rise. It ends at 0.2 + 1.5 = 1.7 s, just before the banner hides at 1.9 s.
  mySequence.Insert(kFadeStart, tweens.DOFade(*group, kFadedAlpha, kFadeSeconds));
  // The delayed call holds a Ref and tests it when it fires, so a toast destroyed in the meantime
  // is not touched.
  auto self = RefAs<Toast>();
  hideCall_ = tweens.DelayedCall(kHideSeconds, [self] {
    if (self) self->HidePopup();
  }, true);
  hideCall_.SetTarget(*this);
}

void Toast::HidePopup() {
  Disappear();
  // The rise lasts 4.5 s and is still running when the banner hides at 1.9 s, so it is paused
  // here; the next ShowNoti kills it.
  mySequence.Pause();
}
