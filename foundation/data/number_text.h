#pragma once
// Number texts of the stat lines and labels, culture-free ('.' as the decimal separator).
#include <cstdint>
#include <string>

// Fixed-point text with `decimals` digits (0 to 6), halves rounded away from zero, as the
// "F0"/"F2" formats show them. NaN and infinities read "NaN", "Infinity", "-Infinity".
std::string FormatFixed(float value, int decimals);
// Plain decimal.
std::string FormatInt(int64_t value);
