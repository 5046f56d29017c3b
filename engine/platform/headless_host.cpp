#include "engine/platform/headless_host.h"

#include "engine/log/log.h"
#include "engine/services/ad_network.h"

namespace engine {

void HeadlessHost::Frame() {
  engine_.Tick(frameSeconds_);
  if (!settle_) return;
  if (AdNetwork* network = engine_.Find<AdNetwork>(); network && !network->WaitUntilIdle())
    LogWarning("HeadlessHost: the advertising network's worker did not settle within its timeout");
}

void HeadlessHost::Step(int frames) {
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) Frame();
}

void HeadlessHost::AdvanceSeconds(float seconds) {
  const double end = engine_.time().unscaledTime() + static_cast<double>(seconds) - 1e-6;
  while (engine_.time().unscaledTime() < end && !engine_.quitRequested()) Frame();
}

int HeadlessHost::Run(int frames, const FrameHooks& hooks) {
  int ran = 0;
  while ((frames <= 0 || ran < frames) && !engine_.quitRequested()) {
    if (hooks.beforeFrame) hooks.beforeFrame(ran);
    Frame();
    if (hooks.afterFrame) hooks.afterFrame(ran);
    ++ran;
  }
  return ran;
}

}  // namespace engine
