#include "foundation/data/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string FormatFixed(float value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (decimals < 0) decimals = 0;
  if (decimals > 6) decimals = 6;
  // A float has 24 significant bits and 10^6 needs 20, so the scaled value is exact in a long
  // double's 64 bits and roundl decides halves on the true value.
  long double scale = 1.0L;
  for (int i = 0; i < decimals; ++i) scale *= 10.0L;
  const long double scaled = std::roundl(static_cast<long double>(value) * scale);
  char digits[64];
  const int length = std::snprintf(digits, sizeof digits, "%.0Lf", std::fabs(scaled));
  if (length <= 0 || length >= static_cast<int>(sizeof digits)) return "NaN";
  // Pad so that there is a digit before the point, then split.
  std::string padded(static_cast<size_t>(length < decimals + 1 ? decimals + 1 - length : 0), '0');
  padded.append(digits, static_cast<size_t>(length));
  std::string out = scaled < 0 ? "-" : "";  // a value that rounds to zero shows no sign
  out.append(padded, 0, padded.size() - static_cast<size_t>(decimals));
  if (decimals > 0) {
    out.push_back('.');
    out.append(padded, padded.size() - static_cast<size_t>(decimals), std::string::npos);
  }
  return out;
}

std::string FormatInt(int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
