/*
 * Formats values by working on decimal digit strings, so rounding acts on the digits a reader
 * would see and no locale takes part. FormatList scans the pattern and passes each item to
 * AppendTo, which turns a number into a Decimal and picks a printer from the code. A bad code
 * returns false up that path, and the outermost function logs it and gives back the item as text.
 * The printers rely on digits being trimmed, with an empty string for zero.
 */
#include "engine/ui/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/log/log.h"

namespace engine::ui {

namespace {

// A non-negative decimal number: value = 0.<digits> x 10^pointPos, digits without leading or
// trailing zeros (empty for zero).
struct Decimal {
  // May be set for zero too, as with -0.0; the printers then leave the sign out.
  bool negative = false;
  std::string digits;
  // 12.5 is "125" with pointPos 2, and 0.005 is "5" with pointPos -2.
  int pointPos = 0;
};

// Restores the form the other helpers expect. Dropping a leading zero shifts the point, dropping a
// trailing one does not: "0050" with pointPos 4 becomes "5" with pointPos 2, still 50.
void TrimDigits(Decimal& d) {
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.pointPos = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.pointPos -= static_cast<int>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromUnsigned(uint64_t v, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(v);
  d.pointPos = static_cast<int>(d.digits.size());
  TrimDigits(d);
  return d;
}

Decimal FromSigned(int64_t v) {
  // The magnitude of the smallest int64 does not fit in int64; go through uint64.
  uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  return FromUnsigned(magnitude, v < 0);
}

// The shortest decimal that reads back as the same value.
template <typename F>
Decimal FromFloating(F v) {
  Decimal d;
  d.negative = std::signbit(v);
  // Zero has no digits to extract, so it leaves with the empty string that stands for it.
  if (v == 0) return d;
  char buf[64];
  // The value must be finite, since the parsing below relies on an exponent being present. F
  // matters as well: the shortest form of 2.675f is 2.675, while the same value as a double needs
  // many more digits.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = text.find('e');
  std::string_view mantissa = text.substr(0, e);
  int exponent = 0;
  // from_chars refuses a leading '+', so it is stepped over; a '-' is left for it to read.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  for (char c : mantissa)
    if (c != '.') d.digits.push_back(c);
  // Scientific form has one digit before the point, a Decimal has none, hence the extra one.
  d.pointPos = exponent + 1;
  TrimDigits(d);
  return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The cut lies more than one place before the first digit, so the value rounds to zero: 0.004 at
  // one decimal has keep -2 + 1 = -1.
  if (keep < 0) {
    d.digits.clear();
    d.pointPos = 0;
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    // Carries through nines. 9.99 kept to two digits goes from "99" to "00", then gains a leading
    // 1 and a shifted point, giving 10. With keep 0 the loop is skipped, so 0.6 becomes 1.
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      d.digits[static_cast<size_t>(i)]++;
    } else {
      d.digits.insert(d.digits.begin(), '1');
      d.pointPos += 1;
    }
  }
  TrimDigits(d);
}

// Positions outside the stored digits read as zero, which supplies both the zeros after the point
// in 0.005 and the padding behind short numbers.
char DigitAt(const Decimal& d, int position) {  // position 0 is the first digit after 0.
  if (position < 0 || position >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<size_t>(position)];
}

// Integer part with at least minInt digits, then `decimals` fraction digits, of which digits
// past minDecimals are dropped when they are trailing zeros.
std::string FixedText(Decimal d, int minInt, int decimals, int minDecimals) {
  // Point position plus decimals is the number of digits to keep: 2.675 at two decimals keeps 1 +
  // 2 = 3, and the 5 that follows rounds it to 2.68.
  RoundDigits(d, d.pointPos + decimals);
  std::string intPart;
  for (int i = 0; i < d.pointPos; ++i) intPart.push_back(DigitAt(d, i));
  // Below 1 the integer part is empty, so minInt supplies the "0" before the point; with minInt 0,
  // one half prints as ".5".
  if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
  std::string frac;
  for (int i = 0; i < decimals; ++i) frac.push_back(DigitAt(d, d.pointPos + i));
  while (static_cast<int>(frac.size()) > minDecimals && frac.back() == '0') frac.pop_back();
  std::string out;
  // Checked after rounding, so -0.001 at two decimals prints "0.00" without a sign. Adding the
  // sign after the padding gives "-05".
  if (d.negative && !d.digits.empty()) out.push_back('-');
  out += intPart;
  if (!frac.empty()) {
    out.push_back('.');
    out += frac;
  }
  return out;
}

std::string GeneralText(Decimal d, int precision) {
  // Rounds before choosing the form, as rounding can raise the exponent: the double 9999999.6 at
  // precision 7 becomes 1E+07.
  RoundDigits(d, precision);
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? "-" : "";
  int exponent = d.pointPos - 1;
  // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes "1E-05".
  if (exponent > -5 && exponent < precision) {
    int decimals = static_cast<int>(d.digits.size()) - d.pointPos;
    // The sign is already in out, so the copy is passed as positive to avoid a second one.
    return out + FixedText(Decimal{false, d.digits, d.pointPos}, 1, decimals > 0 ? decimals : 0, 0);
  }
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back('.');
    out.append(d.digits, 1, std::string::npos);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return out + exp;
}

// Empty means no number was given, so the caller uses its default; -1 means a bad one. The whole
// rest must be digits, so "F2x" is refused.
std::optional<int> ParsePrecision(std::string_view s) {
  if (s.empty()) return std::nullopt;
  int value = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), value);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size() || value < 0 || value > 99) return -1;
  return value;
}

// '0' and '#' with at most one '.'.
bool FormatCustom(const Decimal& d, std::string_view code, std::string& out) {
  size_t dot = code.find('.');
  std::string_view intPattern = code.substr(0, dot);
  std::string_view fracPattern = dot == std::string_view::npos ? std::string_view{} : code.substr(dot + 1);
  int minInt = 0, minFrac = 0, maxFrac = 0;
  for (char c : intPattern) {
    if (c == '0') ++minInt;
    else if (c != '#') return false;
  }
  // Once a '#' is seen, a later '0' is refused, because FixedText takes the required decimals as
  // one leading count. A second '.' is refused here as well.
  bool optionalSeen = false;
  for (char c : fracPattern) {
    if (c == '0' && !optionalSeen) ++minFrac;
    else if (c == '#') optionalSeen = true;
    else return false;
    ++maxFrac;
  }
  std::string text = FixedText(d, minInt, maxFrac, minFrac);
  if (text == "0" && minInt == 0) text.clear();
  out += text;
  return true;
}

bool FormatDecimal(const Decimal& d, bool isInteger, std::string_view code, std::string& out) {
  if (code.empty()) return false;  // the caller handles the general form
  const char kind = code[0];
  // Only letter codes carry a precision; patterns such as "00" go to FormatCustom whole.
  const bool letter = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
  std::optional<int> precision = letter ? ParsePrecision(code.substr(1)) : std::nullopt;
  if (precision && *precision < 0) return false;
  switch (kind) {
    case 'D':
    case 'd': {
      if (!isInteger) return false;
      out += FixedText(d, precision.value_or(1), 0, 0);
      return true;
    }
    case 'F':
    case 'f': {
      int decimals = precision.value_or(2);
      out += FixedText(d, 1, decimals, decimals);
      return true;
    }
    case 'G':
    case 'g':
      // Prints every digit of an integer; GeneralText would switch to an exponent for long ones.
      if (isInteger && !precision) {
        out += FixedText(d, 1, 0, 0);
      } else {
        out += GeneralText(d, precision.value_or(15));
      }
      return true;
    default:
      return FormatCustom(d, code, out);
  }
}

}  // namespace

// Whenever this returns false, out is unchanged.
bool FormatArg::AppendTo(std::string& out, std::string_view code) const {
  switch (kind_) {
    case Kind::String:
      out += s_;  // texts take no format
      return true;
    case Kind::Bool:
      out += b_ ? "True" : "False";
      return true;
    case Kind::Int:
    case Kind::UInt: {
      Decimal d = kind_ == Kind::Int ? FromSigned(i_) : FromUnsigned(u_, false);
      if (code.empty()) {
        out += FixedText(d, 1, 0, 0);
        return true;
      }
      return FormatDecimal(d, true, code, out);
    }
    case Kind::Float:
    case Kind::Double: {
      // NaN and infinity are answered here, whatever the code, because FromFloating cannot take
      // them.
      if (std::isnan(d_)) {
        out += "NaN";
        return true;
      }
      if (std::isinf(d_)) {
        out += d_ > 0 ? "Infinity" : "-Infinity";
        return true;
      }
      // A float was widened to double when stored. Casting it back loses nothing and gives the
      // float's own short digits, so 0.1f yields 0.1.
      Decimal d = kind_ == Kind::Float ? FromFloating(static_cast<float>(d_)) : FromFloating(d_);
      if (code.empty()) {
        out += GeneralText(d, kind_ == Kind::Float ? 7 : 15);
        return true;
      }
      return FormatDecimal(d, false, code, out);
    }
  }
  return false;
}

std::string FormatNumber(const FormatArg& value, std::string_view code) {
  std::string out;
  if (!value.AppendTo(out, code)) {
    LogError("Format: unknown number format \"" + std::string(code) + "\"");
    return std::string("{0:") + std::string(code) + "}";
  }
  return out;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      // A doubled '}' is skipped over to print one; a single '}' is printed as it is.
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
      out.push_back('}');
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      LogError("Format: unclosed '{' in \"" + std::string(pattern) + "\"");
      out.append(pattern.substr(i));
      break;
    }
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    // "0:F2" splits into index "0" and code "F2"; without a colon the whole item is the index and
    // the code is empty.
    std::string_view indexText = item.substr(0, item.find(':'));
    std::string_view code = indexText.size() < item.size() ? item.substr(indexText.size() + 1) : std::string_view{};
    size_t index = 0;
    auto res = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must use up all its text, so "{}" and "{0 }" fail along with an index past the
    // arguments.
    bool ok = res.ec == std::errc() && res.ptr == indexText.data() + indexText.size() && !indexText.empty() &&
              index < args.size();
    if (ok) {
      std::string piece;
      ok = (args.begin() + index)->AppendTo(piece, code);
      if (ok) out += piece;
    }
    if (!ok) {
      LogError("Format: cannot fill \"{" + std::string(item) + "}\" in \"" + std::string(pattern) + "\" with " +
               std::to_string(args.size()) + " argument(s)");
      out.append(pattern.substr(i, close - i + 1));
    }
    // Jumps to the closing brace, and the loop's own step moves past it.
    i = close;
  }
  return out;
}

}  // namespace engine::ui
