#pragma once
// The random source every game rule draws from: the running engine's.
namespace engine {
class Random;
}

// Throws std::logic_error (with an error log) when no engine is running.
engine::Random& SharedRandom();
