#pragma once
// The gear tier a dummy hit drops, drawn from the dummy level's tier weights.
#include <vector>

namespace engine {
class Random;
}

// Draws r in [0, totalRate] and walks the weights; returns the 0-based tier position. Zero
// weights are never chosen; a draw that float rounding carries past the end takes the last
// positive weight. A row with no positive weight logs "item tier generation failed!" and gives 0.
int RollTier(const std::vector<float>& rates, float totalRate, engine::Random& random);

float TotalRate(const std::vector<float>& rates);
