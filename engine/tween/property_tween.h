#pragma once
// A tween of one value read and written through a getter and a setter (stored inline, so the
// per-frame path makes no allocation and no std::function call). The value types it knows:
// float, int, Vector2, Vector3 and Color.
#include <cstdint>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_state.h"

namespace engine::detail {

// Unclamped: Back and Elastic overshoot, Incremental loops go past 1.
inline float TweenLerp(float a, float b, float t) { return mathf::LerpUnclamped(a, b, t); }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline int TweenLerp(int a, int b, float t) {
  return mathf::RoundToInt(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t);
}

// For relative tweens: the end is the start plus the given amount.
inline float TweenAdd(float a, float b) { return a + b; }
inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline int TweenAdd(int a, int b) { return mathf::ClampCast<int>(static_cast<int64_t>(a) + b); }

// Leaves an absolute end as it was given.
struct KeepEnd {
  template <typename V>
  V operator()(V /*start*/, V end) const {
    return end;
  }
};

template <typename V, typename Getter, typename Setter, typename AdjustEnd = KeepEnd>
class PropertyTween final : public TweenState {
 public:
  PropertyTween(Getter getter, Setter setter, V end, float duration)
      : TweenState(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Startup() override {
    start_ = getter_();
    end_ = relative_ ? TweenAdd(start_, end_) : AdjustEnd{}(start_, end_);
  }

  void Render(int64_t loop, double pos, bool /*fireCallbacks*/) override {
    float t = EasedProgress(loop, pos);
    if (loopType_ == LoopType::Incremental) t += static_cast<float>(loop);
    setter_(t == 1.0f ? end_ : t == 0.0f ? start_ : TweenLerp(start_, end_, t));
  }

 private:
  Getter getter_;
  Setter setter_;
  V start_{};
  V end_;  // as given until Startup, then absolute
};

}  // namespace engine::detail
