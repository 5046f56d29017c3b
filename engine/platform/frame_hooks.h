#pragma once
// What a host calls around each frame it runs, counting frames from 0: before the frame (input fed
// here is that frame's) and after it (the frame is drawn, and a quit asked for here ends the run
// before the next one).
#include <functional>

namespace engine {

struct FrameHooks {
  std::function<void(int frame)> beforeFrame;
  std::function<void(int frame)> afterFrame;
};

}  // namespace engine
