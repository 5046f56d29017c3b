#pragma once
// Runs every tween of the game, once per frame after the routines (engine.Get<TweenManager>()).
// A tween made during a frame first moves in the next frame's update. Tweens follow scaled time
// unless set to ignore the time scale; a tween bound to a target stops silently when the target
// is destroyed. The start value is read when the tween starts, after its delay.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/property_tween.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"

namespace engine {

class Transform;

template <typename V>
concept TweenableValue = requires(V a, V b, float t) {
  { detail::TweenLerp(a, b, t) } -> std::same_as<V>;
  { detail::TweenAdd(a, b) } -> std::same_as<V>;
};

// Something a tween can be bound to: an object, a component or a transform.
template <typename T>
concept TweenBindable = std::constructible_from<TweenTarget, T&>;

// The widget shapes the type-specific helpers work on.
template <typename T>
concept AnchoredPositionTweenable = TweenBindable<T> && requires(T& t, Vector2 v) {
  { t.anchoredPosition() } -> std::convertible_to<Vector2>;
  t.SetAnchoredPosition(v);
};
template <typename T>
concept AlphaTweenable = TweenBindable<T> && requires(T& t, float v) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(v);
};
template <typename T>
concept FillAmountTweenable = TweenBindable<T> && requires(T& t, float v) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(v);
};
template <typename T>
concept ColorTweenable = TweenBindable<T> && requires(T& t, Color v) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(v);
};
template <typename T>
concept ValueTweenable = TweenBindable<T> && requires(T& t, float v) {
  { t.value() } -> std::convertible_to<float>;
  t.SetValue(v);
};

class TweenManager : public EngineSystem {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  void OnAfterRoutines() override;

  // A tween of any value read by `getter` and written by `setter`, bound to `target` (pass {}
  // for none; then the getter and setter must stay valid until the tween ends).
  template <typename Getter, typename Setter, typename V = std::decay_t<std::invoke_result_t<Getter&>>>
    requires TweenableValue<V> && std::invocable<Setter&, V>
  Tween To(TweenTarget target, Getter getter, Setter setter, std::type_identity_t<V> endValue, float duration) {
    auto state = std::make_shared<detail::PropertyTween<V, Getter, Setter>>(std::move(getter), std::move(setter),
                                                                            endValue, duration);
    return Register(std::move(state), std::move(target));
  }

  // Transform helpers, bound to the transform's object. Moves are in world space unless "Local";
  // the single-axis ones leave the other axes to whatever else moves them.
  Tween DOMove(Transform& transform, Vector3 endValue, float duration);
  Tween DOMoveX(Transform& transform, float endValue, float duration);
  Tween DOMoveY(Transform& transform, float endValue, float duration);
  Tween DOMoveZ(Transform& transform, float endValue, float duration);
  Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
  Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
  Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
  Tween DOScale(Transform& transform, Vector3 endValue, float duration);
  Tween DOScale(Transform& transform, float endValue, float duration);
  // Euler degrees; each axis turns the short way round (a relative rotation turns as given).
  Tween DORotate(Transform& transform, Vector3 endValue, float duration);
  Tween DOLocalRotate(Transform& transform, Vector3 endValue, float duration);

  // Widget helpers, bound to the widget.
  template <AnchoredPositionTweenable T>
  Tween DOAnchorPos(T& widget, Vector2 endValue, float duration) {
    return To(
        TweenTarget(widget), [w = &widget] { return Vector2(w->anchoredPosition()); },
        [w = &widget](Vector2 v) { w->SetAnchoredPosition(v); }, endValue, duration);
  }
  template <AnchoredPositionTweenable T>
  Tween DOAnchorPosX(T& widget, float endValue, float duration) {
    return AnchorPosAxis(widget, &Vector2::x, endValue, duration);
  }
  template <AnchoredPositionTweenable T>
  Tween DOAnchorPosY(T& widget, float endValue, float duration) {
    return AnchorPosAxis(widget, &Vector2::y, endValue, duration);
  }
  template <AlphaTweenable T>
  Tween DOFade(T& widget, float endAlpha, float duration) {
    return To(
        TweenTarget(widget), [w = &widget] { return static_cast<float>(w->alpha()); },
        [w = &widget](float a) { w->SetAlpha(a); }, endAlpha, duration);
  }
  template <FillAmountTweenable T>
  Tween DOFillAmount(T& widget, float endValue, float duration) {
    return To(
        TweenTarget(widget), [w = &widget] { return static_cast<float>(w->fillAmount()); },
        [w = &widget](float f) { w->SetFillAmount(f); }, endValue, duration);
  }
  template <ColorTweenable T>
  Tween DOColor(T& widget, Color endValue, float duration) {
    return To(
        TweenTarget(widget), [w = &widget] { return Color(w->color()); },
        [w = &widget](Color c) { w->SetColor(c); }, endValue, duration);
  }
  template <ValueTweenable T>
  Tween DOValue(T& widget, float endValue, float duration) {
    return To(
        TweenTarget(widget), [w = &widget] { return static_cast<float>(w->value()); },
        [w = &widget](float v) { w->SetValue(v); }, endValue, duration);
  }

  Sequence CreateSequence();
  // Calls `callback` after `delay` seconds, of real time unless ignoreTimeScale is false.
  Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

  // Kills (without completing) every tween bound to `target`, those inside sequences too;
  // returns how many. Their OnKill callbacks run; nothing else of them does.
  int KillTweensOf(const TweenTarget& target);
  int KillAll();

  // Tweens the manager drives itself (not counting those inside sequences).
  size_t ActiveCount() const;

 private:
  template <AnchoredPositionTweenable T>
  Tween AnchorPosAxis(T& widget, float Vector2::*axis, float endValue, float duration) {
    return To(
        TweenTarget(widget), [w = &widget, axis] { return Vector2(w->anchoredPosition()).*axis; },
        [w = &widget, axis](float v) {
          Vector2 p = w->anchoredPosition();
          p.*axis = v;
          w->SetAnchoredPosition(p);
        },
        endValue, duration);
  }
  Tween Register(std::shared_ptr<detail::TweenState> state, TweenTarget target) {
    Track(state, std::move(target));
    return Tween(std::move(state));
  }
  void Track(const std::shared_ptr<detail::TweenState>& state, TweenTarget target);
  void DropDead();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace engine
