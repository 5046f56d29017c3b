/*
 * Hands out the current engine's random source, looking the engine up on each call instead of
 * keeping a reference.
 */
#include "foundation/core/shared_random.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/log/log.h"

engine::Random& SharedRandom() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) {
    engine::LogError("SharedRandom: a random draw was asked for with no engine running");
    throw std::logic_error("no engine running: no random source");
  }
  return engine->random();
}
