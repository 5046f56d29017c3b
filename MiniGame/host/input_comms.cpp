/*
 * Passes a level on to loadLevel's subscribers; without any, nothing happens.
 */
#include "MiniGame/host/input_comms.h"

namespace Communication {

void InputComms::LoadLevel(int32_t level) {
  if (!loadLevel.Empty()) loadLevel.Invoke(level);
}

}  // namespace Communication
