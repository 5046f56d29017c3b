#pragma once
// The short message banner: shown at the centre at full opacity, it floats up 400 units over
// 4.5 s, fades towards 0.2 from 0.2 s on, and hides itself 1.9 s of real time after it was shown
// (with the click of every close). A new message restarts it. Open it through the popup manager:
//
//   Singleton<UIManager>::Instance().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti("Not enough Food!"); });
//
// Only the toast's own tweens are restarted: the animations of the screens behind it go on.
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "foundation/ui/popup.h"

namespace engine {
class Scene;
struct Template;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

class Toast : public Popup {
 public:
  static constexpr float kRiseHeight = 400.0f;
  static constexpr float kRiseSeconds = 4.5f;
  static constexpr float kFadeStart = 0.2f;
  static constexpr float kFadeSeconds = 1.5f;
  static constexpr float kFadedAlpha = 0.2f;
  static constexpr float kHideSeconds = 1.9f;  // unscaled: a paused game still clears its banner
  static constexpr float kBannerWidth = 480.0f;
  static constexpr float kBannerHeight = 88.0f;  // the least; a longer message makes it taller
  static constexpr float kTextMargin = 8.0f;

  // The template registered as "Toast": a banner "Content" with the text "Noti"; it takes no
  // touches, so the screen behind stays usable while it floats.
  static engine::Template MakeTemplate();

  void ShowNoti(const std::string& content);
  void HidePopup();

  bool ClosesOnBack() const override { return false; }  // a banner, not a window

  // The template's widgets.
  void Bind(engine::ui::Text& noti, engine::ui::RectTransform& banner, engine::ui::CanvasGroup& group);

  bool isShow = false;  // set on show; read by nothing
  float timer = 2.0f;
  float timeAppear = 2.0f;

  const engine::Sequence& sequence() const { return mySequence; }

 private:
  engine::Ref<engine::ui::Text> noti;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::CanvasGroup> toastContent;
  engine::Sequence mySequence;
  engine::Tween hideCall_;
};
