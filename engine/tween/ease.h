#pragma once
// Easing curves: pure functions from normalised time (0 at the start, 1 at the end) to progress.
// The standard Penner set; Back overshoots by 1.70158, Elastic and Back leave [0, 1] on the way.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
};

// The tweens' default curve.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of `ease` at normalised time t (meant for t in [0, 1]).
float EaseValue(Ease ease, float t);

// "OutQuad" and so on; for log lines and test names.
const char* EaseName(Ease ease);

}  // namespace engine
