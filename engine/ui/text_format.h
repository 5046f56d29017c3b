#pragma once
// Culture-free composite formatting for labels: "{0}", "{1:D2}", "{0:00}", "{0:F2}", with "{{" and
// "}}" for literal braces. Numbers always use '.' and no group separators.
//
// Format codes:
//   (none)  integers in decimal; float with 7 significant digits, double with 15, trailing zeros
//           dropped, exponent form ("1E+07") for very large or small values; bool as True/False.
//   Dn      integers padded with zeros to n digits (the sign goes first: "-05").
//   Fn      fixed n decimals; halves go away from zero, judged on the number's shortest decimal
//           form (2.675f shows "2.68", as a player's device shows it).
//   0, 00, 0.00, #.##   custom patterns of '0' (digit always shown) and '#' (digit if not zero).
// An index with no argument or an unknown format code is logged and left as typed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::ui {

class FormatArg {
 public:
  enum class Kind { Int, UInt, Float, Double, Bool, String };

  template <typename T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : kind_(Kind::Int), i_(v) {}
  template <typename T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : kind_(Kind::UInt), u_(v) {}
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
  FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::String), s_(v) {}
  FormatArg(const char* v) : kind_(Kind::String), s_(v ? v : "") {}

  // Appends this argument formatted with `code` (the text after ':'); false for a bad code.
  bool AppendTo(std::string& out, std::string_view code) const;

 private:
  Kind kind_;
  int64_t i_ = 0;
  uint64_t u_ = 0;
  double d_ = 0.0;
  bool b_ = false;
  std::string_view s_;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

// One value with one format code ("F2", "D2", "00", ...).
std::string FormatNumber(const FormatArg& value, std::string_view code);

}  // namespace engine::ui
