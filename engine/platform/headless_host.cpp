#include "engine/platform/headless_host.h"

namespace engine {

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.Tick(frameSeconds_);
}

void HeadlessHost::AdvanceSeconds(float seconds) {
  const double end = engine_.time().unscaledTime() + static_cast<double>(seconds) - 1e-6;
  while (engine_.time().unscaledTime() < end && !engine_.quitRequested()) engine_.Tick(frameSeconds_);
}

int HeadlessHost::Run(int frames, const FrameHooks& hooks) {
  int ran = 0;
  while ((frames <= 0 || ran < frames) && !engine_.quitRequested()) {
    if (hooks.beforeFrame) hooks.beforeFrame(ran);
    engine_.Tick(frameSeconds_);
    if (hooks.afterFrame) hooks.afterFrame(ran);
    ++ran;
  }
  return ran;
}

}  // namespace engine
