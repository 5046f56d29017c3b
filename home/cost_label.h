#pragma once
// The cost label of the home windows: owned over required, red when the player is short.
#include <cstdint>
#include <string>

// "<color=#FF0000>{owned}</color>/<color=#FFFFFF>{required}</color>" when owned < required,
// else "<color=#98FFFD>{owned}/{required}</color>".
std::string CostLabel(int64_t owned, int64_t required);
