#pragma once
// Shuffling for the random selector: Fisher-Yates from the end, drawing from the game's one
// random source so that a seed replays the same choices.
#include <utility>

#include "engine/core/random.h"

namespace Utils {

template <typename List>
void Shuffle(List& list, engine::Random& random) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    const int k = random.Range(0, n);
    --n;
    std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
  }
}

}  // namespace Utils
