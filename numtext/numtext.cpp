#include "numtext/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include "numtext/numtext_internal.h"
#include "numtext/utf8.h"

namespace zub {

using internal::Conversions;

namespace {

// ---------------------------------------------------------------------------------------------
// Characters

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters LeadingNumber skips wherever they stand.
bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The blanks StrictNumber allows around its number.
bool IsStrictBlank(char c) { return c == ' ' || c == '\t'; }

bool IsExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

using utf8::CharBytes;

// ---------------------------------------------------------------------------------------------
// Reading numbers

// A decimal number taken apart: value = digits * 10^(exponent - fraction_digits), where digits
// holds the significant digits from the first non-zero one on.
struct DecimalText {
  bool negative = false;
  std::string digits;
  long long fraction_digits = 0;  // digits read after the point, leading zeros included
  long long exponent = 0;         // the exponent written after E or D
};

// Exponents are read saturating at this size; anything near it is far outside the double range.
constexpr long long kExponentLimit = 1'000'000'000'000LL;

// Adds one mantissa digit. after_point tells whether the point has been passed.
void AddMantissaDigit(DecimalText& number, char c, bool after_point) {
  if (after_point) ++number.fraction_digits;
  if (c == '0' && number.digits.empty()) return;  // a leading zero adds nothing
  number.digits.push_back(c);
}

void AddExponentDigit(long long& exponent, char c) {
  if (exponent < kExponentLimit) exponent = exponent * 10 + (c - '0');
}

// The double nearest to the number, correctly rounded. Beyond the double range is a failure; a
// number too small for a double is 0.
double ToDouble(const DecimalText& number, Conversions conversions) {
  if (number.digits.empty()) return 0.0;
  const long long scale = number.exponent - number.fraction_digits;
  // Decimal exponent of the leading digit.
  const long long magnitude = static_cast<long long>(number.digits.size()) - 1 + scale;
  if (magnitude > 400) throw CalcError("number beyond the double range");
  if (magnitude < -400) return 0.0;
  const double value = internal::ScaledDigitsValue(number.digits, scale, conversions);
  if (std::isinf(value)) throw CalcError("number beyond the double range");
  return number.negative ? -value : value;
}

// "&H" and "&O" numbers: whole, not negative, read while the digits fit in 64 bits and in
// double precision after that.
double LeadingBasedNumber(std::string_view text, std::size_t i) {
  const std::size_t n = text.size();
  while (i < n && IsSkipped(text[i])) ++i;
  if (i >= n) return 0.0;
  unsigned base = 0;
  if (text[i] == 'H' || text[i] == 'h') base = 16;
  if (text[i] == 'O' || text[i] == 'o') base = 8;
  if (base == 0) return 0.0;
  ++i;

  std::uint64_t whole = 0;
  double wide = 0.0;
  bool is_wide = false;
  for (; i < n; ++i) {
    char c = text[i];
    if (IsSkipped(c)) continue;
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else {
      break;
    }
    if (digit >= base) break;
    if (!is_wide && whole > (UINT64_MAX - digit) / base) {
      is_wide = true;
      wide = static_cast<double>(whole);
    }
    if (is_wide) {
      wide = wide * base + digit;
      if (!std::isfinite(wide)) throw CalcError("number beyond the double range");
    } else {
      whole = whole * base + digit;
    }
  }
  return is_wide ? wide : static_cast<double>(whole);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing numbers

namespace internal {

namespace {

void StripTrailingZeros(Digits& d) {
  while (d.count > 0 && d.digit[d.count - 1] == '0') --d.count;
}

// Adds one unit in the place of the last kept digit (the first d.count digits), carrying through
// nines: 1.29 -> 1.3, 9.99 -> 10. With no digit kept, the unit is that of the place before the
// first digit.
void CarryUp(Digits& d) {
  int i = d.count - 1;
  while (i >= 0 && d.digit[i] == '9') --i;
  if (i < 0) {
    d.digit[0] = '1';
    d.count = 1;
    d.exponent += 1;
    return;
  }
  d.digit[i] += 1;
  d.count = i + 1;
}

// Reads the digits and the exponent of a scientific text "d.ddde+XX" from to_chars or printf's
// "%e". Whatever stands between the digits before the 'e' is the decimal point, which printf takes
// from the locale (',' in many, more than one byte in some): it is skipped, whatever it is.
void ReadScientific(const char* p, const char* end, Digits& d) {
  for (; p < end && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digit[d.count++] = *p;
  }
  ++p;  // 'e'
  const bool negative = p < end && *p == '-';
  int exponent = 0;
  for (++p; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  d.exponent = negative ? -exponent : exponent;
}

// Cuts exact or shortest digits to `significant` digits, rounding on the dropped ones. A dropped
// part of exactly one half ("5", "50", "500", ...) is left undecided: false, digits untouched.
bool RoundDigitsTo(Digits& d, int significant) {
  if (d.count <= significant) return true;
  bool up = d.digit[significant] > '5';
  if (d.digit[significant] == '5') {
    for (int i = significant + 1; i < d.count && !up; ++i) up = d.digit[i] != '0';
    if (!up) return false;
  }
  d.count = significant;
  if (up) CarryUp(d);
  return true;
}

// Whole numbers up to 2^53 are written exactly by the integer conversion.
constexpr double kExactWholeLimit = 9007199254740992.0;

// The powers of ten a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// Writes a whole number's digits; the first stands for 10^(count - 1 + shift).
void WriteWhole(std::uint64_t whole, int shift, Digits& d) {
  auto written = std::to_chars(d.digit, d.digit + sizeof d.digit, whole);
  d.count = static_cast<int>(written.ptr - d.digit);
  d.exponent = d.count - 1 + shift;
}

// The digits by one scaling: magnitude × 10^scale brought between 10^(significant - 1) and
// 10^significant and rounded to a whole number. With 10^scale exact, the product is correctly
// rounded, and below 2^50 (10^15 < 2^50) it is within 1/16 of the exact product. So its whole
// number rounds like the exact product's unless its fraction lies within 1/16 of a half, or the
// product lies within 1/16 of either end of the range: then false, and another way decides.
bool ScaledDigits(double magnitude, int significant, Digits& d) {
  constexpr double kError = 0.0625;
  const double low = kPowersOfTen[significant - 1];
  const double high = kPowersOfTen[significant];
  // A first guess of the decimal exponent from the binary one, log10(2) ≈ 315653 / 2^20. (The
  // bits by memcpy: Emscripten's libc++ has no std::bit_cast.)
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int binary_exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  int exponent = (binary_exponent * 315653) >> 20;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = significant - 1 - exponent;
    if (scale < 0 || scale > kLargestExactPower) return false;
    const double scaled = magnitude * kPowersOfTen[scale];
    if (scaled < low) {
      --exponent;
      continue;
    }
    if (scaled >= high) {
      ++exponent;
      continue;
    }
    if (scaled < low + kError || scaled >= high - kError) return false;
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);  // exact
    if (std::fabs(fraction - 0.5) <= kError) return false;
    WriteWhole(fraction > 0.5 ? whole + 1 : whole, -scale, d);
    return true;
  }
  return false;
}

// The shortest digits that read back as the same double, cut to `significant` digits (see
// SignificantDigits). False when the cut is undecided, or without <charconv>'s conversion.
bool RoundedShortestDigits([[maybe_unused]] double magnitude, [[maybe_unused]] int significant,
                           [[maybe_unused]] Conversions conversions, [[maybe_unused]] Digits& d) {
#if ZUB_NUMTEXT_HAS_CHARCONV
  if (conversions == Conversions::kCharconv) {
    char text[40];
    auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    ReadScientific(text, written.ptr, d);
    return RoundDigitsTo(d, significant);
  }
#endif
  return false;
}

}  // namespace

Digits PreciseSignificantDigits(double value, int significant,
                                [[maybe_unused]] Conversions conversions) {
  Digits d;
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return d;
  // d.ddddde+XX; a locale's decimal point may be longer than '.'.
  char text[64];
  const char* end = text;
#if ZUB_NUMTEXT_HAS_CHARCONV
  if (conversions == Conversions::kCharconv) {
    end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                        significant - 1)
              .ptr;
  }
#endif
  if (end == text) {
    // printf rounds the exact binary value correctly, ties to even, like to_chars.
    const int length = std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
    if (length > 0)
      end = text + std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 1);
  }
  ReadScientific(text, end, d);
  StripTrailingZeros(d);
  return d;
}

// The fixed-precision conversion works on the exact binary value and is slow. Up to 15 digits of
// a normal double three quicker ways give the same digits, tried in turn:
// - a whole number below 2^53: its exact digits, rounded unless the dropped part is one half;
// - one scaling by an exact power of ten (ScaledDigits), where its error cannot matter;
// - the shortest conversion, the shortest digits that read back as the same double. They lie
//   within half a unit in the last place of the exact value, and no other decimal of that length
//   or shorter lies nearer. Two decimals of 15 digits or fewer lie more than a unit in the last
//   place apart, so shortest digits no longer than `significant` are the one such decimal within
//   half a unit, and so the nearest to the exact value: the correctly rounded digits. Longer
//   shortest digits round to the same digits as the exact value unless a rounding boundary (the
//   kept digits and a 5) lay between the two; such a boundary would be a decimal as short as the
//   shortest digits or shorter and nearer to the exact value, which the shortest conversion would
//   have given instead, except when it is the shortest digits themselves. That one case, a
//   dropped part of exactly one half, is left to the exact value. (Only <charconv> has the
//   shortest conversion; without it these values take the slow way.)
// Subnormals, whose units in the last place are wider, and more than 15 digits take the slow way.
Digits SignificantDigits(double value, int significant, Conversions conversions) {
  Digits d;
  const double magnitude = std::fabs(value);
  if (magnitude == 0.0) return d;
  bool decided = true;
  if (significant > 15 || magnitude < std::numeric_limits<double>::min()) {
    decided = false;
  } else if (magnitude < kExactWholeLimit &&
             static_cast<double>(static_cast<std::uint64_t>(magnitude)) == magnitude) {
    WriteWhole(static_cast<std::uint64_t>(magnitude), 0, d);
    decided = RoundDigitsTo(d, significant);
  } else if (!ScaledDigits(magnitude, significant, d)) {  // d untouched when it cannot decide
    decided = RoundedShortestDigits(magnitude, significant, conversions, d);
  }
  if (!decided) return PreciseSignificantDigits(value, significant, conversions);
  StripTrailingZeros(d);
  return d;
}

double ScaledDigitsValue(std::string_view digits, long long scale,
                         [[maybe_unused]] Conversions conversions) {
  // "<digits>e<scale>": no point and no blanks, so that no locale setting changes the reading.
  std::string text;
  text.reserve(digits.size() + 24);
  text += digits;
  text.push_back('e');
  char exponent[24];
  auto written = std::to_chars(exponent, exponent + sizeof exponent, scale);
  text.append(exponent, written.ptr);
#if ZUB_NUMTEXT_HAS_CHARCONV
  if (conversions == Conversions::kCharconv) {
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
      // Decimal exponent of the leading digit: above 0 the number is too large, else too small.
      const long long magnitude = static_cast<long long>(digits.size()) - 1 + scale;
      return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
  }
#endif
  // strtod rounds correctly, gives infinity beyond the range and 0 (or a subnormal) below it.
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace internal

namespace {

using internal::CarryUp;
using internal::Digits;
using internal::SignificantDigits;
using internal::StripTrailingZeros;

// Rounds to `decimals` places after the point, halves away from zero (on the decimal digits).
void RoundToDecimals(Digits& d, int decimals) {
  const long long kept = static_cast<long long>(d.exponent) + 1 + decimals;
  if (kept >= d.count) return;
  if (kept < 0) {  // even the first digit lies below half a unit of the last place
    d.count = 0;
    return;
  }
  const bool up = d.digit[kept] >= '5';
  d.count = static_cast<int>(kept);
  if (up) {
    CarryUp(d);  // nothing kept and a first digit of 5 or more gives 1 in the place before it
  } else {
    StripTrailingZeros(d);
  }
}

// A FormatNumber pattern taken apart.
struct Pattern {
  int min_integer_digits = 0;  // placeholders from the leftmost '0' of the integer part to its end
  bool grouped = false;        // ',' in the integer part
  bool has_point = false;
  int decimals = 0;      // decimal placeholders
  int min_decimals = 0;  // decimals up to the last '0' of the decimal part
  std::string_view tail;
};

Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  std::size_t i = 0;
  const std::size_t n = text.size();
  int placeholders = 0;
  int first_zero = -1;
  for (; i < n && (text[i] == '#' || text[i] == '0' || text[i] == ','); ++i) {
    if (text[i] == ',') {
      pattern.grouped = true;
      continue;
    }
    if (text[i] == '0' && first_zero < 0) first_zero = placeholders;
    ++placeholders;
  }
  if (first_zero >= 0) pattern.min_integer_digits = placeholders - first_zero;
  if (i < n && text[i] == '.') {
    pattern.has_point = true;
    for (++i; i < n && (text[i] == '#' || text[i] == '0'); ++i) {
      ++pattern.decimals;
      if (text[i] == '0') pattern.min_decimals = pattern.decimals;
    }
  }
  pattern.tail = text.substr(i);
  return pattern;
}

void AppendNotFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else {
    out += value < 0 ? "-Infinity" : "Infinity";
  }
}

void AppendPatterned(std::string& out, double value, std::string_view pattern_text, int significant,
                     Conversions conversions) {
  const Pattern pattern = ParsePattern(pattern_text);
  if (!std::isfinite(value)) {
    AppendNotFinite(out, value);
    out += pattern.tail;
    return;
  }
  Digits d = SignificantDigits(value, significant, conversions);
  RoundToDecimals(d, pattern.decimals);

  if (value < 0) out.push_back('-');

  // Integer part: the digits standing for 10^exponent down to 10^0, then zeros on the left.
  const long long integer_digits = (d.count > 0 && d.exponent >= 0) ? d.exponent + 1LL : 0LL;
  const long long padding =
      integer_digits < pattern.min_integer_digits ? pattern.min_integer_digits - integer_digits : 0;
  const long long total = padding + integer_digits;
  for (long long p = 0; p < total; ++p) {
    if (pattern.grouped && p > 0 && (total - p) % 3 == 0) out.push_back(',');
    const long long k = p - padding;
    out.push_back(k >= 0 && k < d.count ? d.digit[k] : '0');
  }

  if (pattern.has_point) {
    out.push_back('.');
    // The last non-zero decimal: the last digit, when it stands after the point.
    long long shown = d.count > 0 ? static_cast<long long>(d.count) - 1 - d.exponent : 0;
    if (shown < pattern.min_decimals) shown = pattern.min_decimals;
    for (long long place = 1; place <= shown; ++place) {
      const long long k = d.exponent + place;
      out.push_back(k >= 0 && k < d.count ? d.digit[k] : '0');
    }
  }
  out += pattern.tail;
}

}  // namespace

namespace internal {

// The shortest decimal form at `significant` digits; plain from 10^-5 up to the largest value
// that still has a digit in the units place, exponent form ('1E+15', '1.5E-07') beyond.
std::string ShortText(double value, int significant, Conversions conversions) {
  std::string out;
  if (!std::isfinite(value)) {
    AppendNotFinite(out, value);
    return out;
  }
  const Digits d = SignificantDigits(value, significant, conversions);
  if (d.count == 0) return "0";
  if (value < 0) out.push_back('-');
  if (d.exponent >= significant || d.exponent < -5) {
    out.push_back(d.digit[0]);
    if (d.count > 1) {
      out.push_back('.');
      out.append(d.digit + 1, static_cast<std::size_t>(d.count - 1));
    }
    out.push_back('E');
    out.push_back(d.exponent < 0 ? '-' : '+');
    const int exponent = d.exponent < 0 ? -d.exponent : d.exponent;
    if (exponent < 10) out.push_back('0');
    out += std::to_string(exponent);
    return out;
  }
  if (d.exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out.append(d.digit, static_cast<std::size_t>(d.count));
    return out;
  }
  for (int k = 0; k <= d.exponent; ++k) out.push_back(k < d.count ? d.digit[k] : '0');
  if (d.count > d.exponent + 1) {
    out.push_back('.');
    out.append(d.digit + d.exponent + 1, static_cast<std::size_t>(d.count - d.exponent - 1));
  }
  return out;
}

double LeadingNumber(std::string_view text, Conversions conversions) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && IsSkipped(text[i])) ++i;
  if (i < n && text[i] == '&') return LeadingBasedNumber(text, i + 1);

  DecimalText number;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    number.negative = text[i] == '-';
    ++i;
  }
  bool after_point = false;
  bool any_digit = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsSkipped(c)) continue;
    if (IsDigit(c)) {
      AddMantissaDigit(number, c, after_point);
      any_digit = true;
    } else if (c == '.' && !after_point) {
      after_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return 0.0;

  // The exponent counts only when at least one digit follows its mark and sign.
  if (i < n && IsExponentMark(text[i])) {
    std::size_t j = i + 1;
    while (j < n && IsSkipped(text[j])) ++j;
    bool negative_exponent = false;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      negative_exponent = text[j] == '-';
      ++j;
    }
    long long exponent = 0;
    bool exponent_digit = false;
    for (; j < n; ++j) {
      if (IsSkipped(text[j])) continue;
      if (!IsDigit(text[j])) break;
      AddExponentDigit(exponent, text[j]);
      exponent_digit = true;
    }
    if (exponent_digit) number.exponent = negative_exponent ? -exponent : exponent;
  }
  return ToDouble(number, conversions);
}

double StrictNumber(std::string_view text, Conversions conversions) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsStrictBlank(text[begin])) ++begin;
  while (end > begin && IsStrictBlank(text[end - 1])) --end;
  const std::string_view body = text.substr(begin, end - begin);
  const std::size_t n = body.size();

  DecimalText number;
  std::size_t i = 0;
  if (i < n && (body[i] == '+' || body[i] == '-')) {
    number.negative = body[i] == '-';
    ++i;
  }
  bool any_digit = false;
  // Integer digits; a ',' may stand anywhere after the first of them.
  for (; i < n; ++i) {
    if (IsDigit(body[i])) {
      AddMantissaDigit(number, body[i], false);
      any_digit = true;
    } else if (body[i] != ',' || !any_digit) {
      break;
    }
  }
  if (i < n && body[i] == '.') {
    for (++i; i < n && IsDigit(body[i]); ++i) {
      AddMantissaDigit(number, body[i], true);
      any_digit = true;
    }
  }
  if (!any_digit) throw CalcError("not a number");
  if (i < n && IsExponentMark(body[i])) {
    ++i;
    bool negative_exponent = false;
    if (i < n && (body[i] == '+' || body[i] == '-')) {
      negative_exponent = body[i] == '-';
      ++i;
    }
    if (i >= n || !IsDigit(body[i])) throw CalcError("not a number");
    long long exponent = 0;
    for (; i < n && IsDigit(body[i]); ++i) AddExponentDigit(exponent, body[i]);
    number.exponent = negative_exponent ? -exponent : exponent;
  }
  if (i != n) throw CalcError("not a number");
  return ToDouble(number, conversions);
}

void AppendFormatNumber(std::string& out, double value, std::string_view pattern, int significant,
                        Conversions conversions) {
  if (pattern.empty()) {
    out += ShortText(value, significant, conversions);
  } else {
    AppendPatterned(out, value, pattern, significant, conversions);
  }
}

}  // namespace internal

double LeadingNumber(std::string_view text) {
  return internal::LeadingNumber(text, internal::kConversions);
}

double StrictNumber(std::string_view text) {
  return internal::StrictNumber(text, internal::kConversions);
}

void AppendFormatNumber(std::string& out, double value, std::string_view pattern) {
  internal::AppendFormatNumber(out, value, pattern, 15, internal::kConversions);
}

std::string FormatNumber(double value, std::string_view pattern) {
  std::string out;
  AppendFormatNumber(out, value, pattern);
  return out;
}

std::string FormatNumber(float value, std::string_view pattern) {
  std::string out;
  internal::AppendFormatNumber(out, static_cast<double>(value), pattern, 7, internal::kConversions);
  return out;
}

std::string FormatText(std::string_view text, std::string_view pattern) {
  std::size_t width = 0;
  for (char c : pattern) {
    if (c == '@') ++width;
  }
  const std::size_t length = CharCount(text);
  std::string out;
  if (length < width) out.append(width - length, ' ');
  out += text;
  return out;
}

std::string SingleText(float value) {
  return internal::ShortText(static_cast<double>(value), 7, internal::kConversions);
}

std::string DoubleText(double value) {
  return internal::ShortText(value, 15, internal::kConversions);
}

std::string IntegerText(long long value) {
  char text[24];
  auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string RightChars(std::string_view text, std::size_t n) {
  const std::size_t length = CharCount(text);
  if (n >= length) return std::string(text);
  std::size_t i = 0;
  for (std::size_t skipped = 0; skipped < length - n; ++skipped) i += CharBytes(text, i);
  return std::string(text.substr(i));
}

std::size_t CharCount(std::string_view text) { return utf8::Count(text); }

}  // namespace zub
